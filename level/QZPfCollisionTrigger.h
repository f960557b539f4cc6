// A one-shot contact trigger on its object's collider: the first contact
// with an object of the detecting tag raises OnTriggered, once. It stays
// armed while nothing is attached. The finish line listens to it.
#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "foundation/TagName.h"

namespace tb {
class Collider;
}

class QZPfCollisionTrigger : public tb::Component {
 public:
  tb::Callback<tb::Collider*> OnTriggered;
  bool IsTriggered() const { return _triggered; }

  // Makes its collider a trigger when it detects a tag.
  void Awake() override;
  void OnTriggerEnter(tb::Collider& other) override { _OnContact(&other); }
  void OnCollisionEnter(const tb::Collision& collision) override;

  static void Describe(tb::Fields<QZPfCollisionTrigger>& f) {
    f.Add("_detectingObjectTag", &QZPfCollisionTrigger::_detectingObjectTag);
  }

 private:
  void _OnContact(tb::Collider* other);

  std::string _detectingObjectTag{TagName::TagPlayer};
  tb::Handle<tb::Collider> _collider;
  bool _triggered = false;
};
