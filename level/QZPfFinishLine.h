// The end of a runner course: its trigger's one contact, when it is an
// object of the accepted tag, is reported once to the runner task.
#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "foundation/TagName.h"
#include "level/QZPfCollisionTrigger.h"

class QZPfFinishLine : public tb::Component {
 public:
  tb::Callback<QZPfFinishLine*> OnFinishLine;
  QZPfCollisionTrigger* Trigger() const { return _trigger.Get(); }

  void Awake() override;

  static void Describe(tb::Fields<QZPfFinishLine>& f) {
    f.Add("_trigger", &QZPfFinishLine::_trigger).Add("_acceptTag", &QZPfFinishLine::_acceptTag);
  }

 private:
  void _OnTriggered(tb::Collider* other);

  tb::Handle<QZPfCollisionTrigger> _trigger;
  std::string _acceptTag{TagName::TagPlayer};
};
