// A plain pickable marker on a runner course: what kind of thing it is.
#pragma once

#include "engine/core/Component.h"

class PfPickableBase : public tb::Component {
 public:
  enum class PickableItemType : int { None = 0, Coin = 1, Water = 2 };

  PickableItemType PickableType() const { return _pickabletype; }
  void set_PickableType(PickableItemType value) { _pickabletype = value; }

  void Awake() override { _MyAwake(); }
  void Start() override { _MyStart(); }
  virtual void _MyAwake() {}
  virtual void _MyStart() {}

  static void Describe(tb::Fields<PfPickableBase>& f) { f.Add("_pickabletype", &PfPickableBase::_pickabletype); }

 private:
  PickableItemType _pickabletype = PickableItemType::None;
};
