/*
 * Finds a group's toggles by searching the engine's objects on each call, as membership is held
 * only in Toggle::group.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/core/Engine.h"
#include "engine/ui/Toggle.h"

namespace tb {

REGISTER_COMPONENT(ToggleGroup);

namespace {
std::vector<Toggle*> Members(const ToggleGroup& g) {
  std::vector<Toggle*> out;
  for (Toggle* t : Engine::Current().FindObjectsOfType<Toggle>(true))
    if (t->group.Get() == &g) out.push_back(t);
  return out;
}
}  // namespace

void ToggleGroup::NotifyToggleOn(Toggle& on) {
  // Handles, because each set_isOn(false) can raise onValueChanged, and a listener may destroy
  // toggles later in the list.
  std::vector<Handle<Toggle>> others;
  for (Toggle* t : Members(*this))
    if (t != &on) others.emplace_back(t);
  for (const Handle<Toggle>& t : others)
    if (t) t->set_isOn(false);
}

bool ToggleGroup::AnyTogglesOnBut(const Toggle& except) const {
  for (Toggle* t : Members(*this))
    if (t != &except && t->isOn()) return true;
  return false;
}

}  // namespace tb
