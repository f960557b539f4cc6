// Forwards the contacts of its own object (trigger enter and exit, collision
// enter and exit) to a receiver object, as if they had happened there: every
// component of the receiver gets the same call (disabled ones too, as with
// real contacts; an inactive receiver gets nothing). Placed on templates only.
#pragma once

#include "engine/core/SceneObject.h"

class UtilCollisionDetector : public tb::Component {
 public:
  tb::Handle<tb::SceneObject> _receiver;  // set on the template

  void OnTriggerEnter(tb::Collider& other) override;
  void OnTriggerExit(tb::Collider& other) override;
  void OnCollisionEnter(const tb::Collision& collision) override;
  void OnCollisionExit(const tb::Collision& collision) override;

  static void Describe(tb::Fields<UtilCollisionDetector>& f) { f.Add("_receiver", &UtilCollisionDetector::_receiver); }

 private:
  template <class Call>
  void _Forward(const char* what, Call call);
};
