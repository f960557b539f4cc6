// Named actions that templates bind UI events to: a component type
// registers its handlers by name (from its Describe, which can reach
// private members):
//   UIActions::Register<QZPfUIMenuPlaying>("_OnButtonRetry", &QZPfUIMenuPlaying::_OnButtonRetry);
// and a template writes {"target": {"ref": "HUD"}, "method": "_OnButtonRetry"}
// in an event's list. Calling runs the handler on the first component of
// the target object that has it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace tb {

class SceneObject;

class UIActions {
 public:
  template <class T>
  static void Register(std::string name, void (T::*method)()) {
    Add(
        std::move(name), [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; },
        [method](Component& c) { (static_cast<T&>(c).*method)(); });
  }
  static bool Exists(std::string_view name);
  // False (and an error logged) when no component of `target` has it.
  static bool Call(SceneObject& target, std::string_view name);

 private:
  using Match = bool (*)(Component&);
  using Run = std::function<void(Component&)>;
  static void Add(std::string name, Match match, Run run);
};

}  // namespace tb
