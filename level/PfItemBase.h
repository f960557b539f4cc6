// A plain item marker on a runner course: who may pick it and whether once.
#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "foundation/DescriptorElement.h"

// Stores who may pick an item and whether it is used once; the rules are only kept here, so the
// code that handles a touch has to read them. The engine's Awake and Start lead to the _MyAwake
// and _MyStart hooks, which subclasses override.
class PfItemBase : public tb::Component {
 public:
  bool OneTimeUse() const { return _onetimeUse; }
  bool PickableByPlayer() const { return _pickableByPlayer; }
  bool PickablByNPC() const { return _pickableByNPC; }
  DescriptorElement::QZItemType ItemType() const { return _itemType; }
  void set_ItemType(DescriptorElement::QZItemType value) { _itemType = value; }
  void SetPickable(bool bPickable) {
    // Switches the collider, not the pick flags; an item without a collider stays as it is.
    if (tb::Collider* c = _collider.Get()) c->set_enabled(bPickable);
  }

  // _MyAwake only for an item whose collider is a trigger.
  void Awake() override {
    if (tb::Collider* c = _collider.Get(); c && c->isTrigger) _MyAwake();
  }
  // Unlike _MyAwake, this hook runs whether or not the collider is a trigger.
  void Start() override { _MyStart(); }
  virtual void _MyAwake() {}
  virtual void _MyStart() {}

  static void Describe(tb::Fields<PfItemBase>& f) {
    f.Add("_collider", &PfItemBase::_collider)
        .Add("_onetimeUse", &PfItemBase::_onetimeUse)
        .Add("_pickableByPlayer", &PfItemBase::_pickableByPlayer)
        .Add("_pickableByNPC", &PfItemBase::_pickableByNPC)
        .Add("_itemType", &PfItemBase::_itemType);
  }

 private:
  tb::Handle<tb::Collider> _collider;
  bool _onetimeUse = true;
  bool _pickableByPlayer = true;
  bool _pickableByNPC = false;
  DescriptorElement::QZItemType _itemType = DescriptorElement::QZItemType::None;
};
