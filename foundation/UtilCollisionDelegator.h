// Marks a child object (usually one with a collider) as standing for another
// object. Drag and drop, the swipe handler, runner obstacles and soldier
// targets find components through FindComponent after a contact or a touch.
#pragma once

#include "engine/core/SceneObject.h"

class UtilCollisionDelegator : public tb::Component {
 public:
  tb::Handle<tb::SceneObject> _delegator;  // set on the template

  tb::SceneObject* Delegator() const { return _delegator.Get(); }

  // The T of the object `o` stands for when it carries a delegator, else o's
  // own T. Null for a null `o`, and for a delegator that names no (live)
  // object, which is reported once per delegator.
  template <class T>
  static T* FindComponent(const tb::SceneObject* o) {
    if (!o) return nullptr;
    const tb::SceneObject* target = o;
    if (const UtilCollisionDelegator* mark = o->GetComponent<UtilCollisionDelegator>()) {
      target = mark->Delegator();
      if (!target) return mark->_ReportEmpty();
    }
    return target->GetComponent<T>();
  }

  static void Describe(tb::Fields<UtilCollisionDelegator>& f) {
    f.Add("_delegator", &UtilCollisionDelegator::_delegator);
  }

 private:
  std::nullptr_t _ReportEmpty() const;
  mutable bool _reported = false;
};
