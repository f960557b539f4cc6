/*
 * Keeps one process-wide table of named handlers and runs the one that fits both the name and a
 * component of the target. Exists checks the name alone, so Call can still fail for a known name.
 */
#include "engine/ui/UIActions.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/core/Callback.h"
#include "engine/core/SceneObject.h"

namespace tb {

namespace {
struct Entry {
  bool (*match)(Component&);
  std::function<void(Component&)> run;
};
// Filled during static initialisation, so built on first use.
std::multimap<std::string, Entry, std::less<>>& Table() {
  static std::multimap<std::string, Entry, std::less<>> table;
  return table;
}
}  // namespace

void UIActions::Add(std::string name, Match match, Run run) {
  Table().emplace(std::move(name), Entry{match, std::move(run)});
}

bool UIActions::Exists(std::string_view name) { return Table().find(name) != Table().end(); }

bool UIActions::Call(SceneObject& target, std::string_view name) {
  auto [first, last] = Table().equal_range(name);
  // Handles: the handler may destroy components of the target.
  std::vector<Handle<Component>> components;
  for (const auto& c : target.components())
    if (c->alive()) components.emplace_back(c.get());
  for (const Handle<Component>& h : components) {
    Component* c = h.Get();
    if (!c) continue;
    // Several types may share a name; match picks an entry whose type this component is or derives
    // from. Component order wins over the order of the entries.
    for (auto it = first; it != last; ++it) {
      if (!it->second.match(*c)) continue;
      Guarded(c->DebugName() + "." + std::string(name), [&] { it->second.run(*c); });
      // Only the first match runs; true means a handler was found, whatever it did.
      return true;
    }
  }
  LogError("UI action \"" + std::string(name) + "\": no component of " + target.Path() + " has it");
  return false;
}

}  // namespace tb
