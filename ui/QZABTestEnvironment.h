// Picks one of two layout variants by the improved-interface switch when it
// is created: the improved one shown and the control one hidden, or the reverse.
#pragma once

#include "engine/core/SceneObject.h"

class QZABTestEnvironment : public tb::Component {
 public:
  void Awake() override;

  static void Describe(tb::Fields<QZABTestEnvironment>& f) {
    f.Add("_objControlVersion", &QZABTestEnvironment::_objControlVersion)
        .Required()
        .Add("_objImprovedUIVersion", &QZABTestEnvironment::_objImprovedUIVersion)
        .Required();
  }

 private:
  tb::Handle<tb::SceneObject> _objControlVersion;
  tb::Handle<tb::SceneObject> _objImprovedUIVersion;
};
