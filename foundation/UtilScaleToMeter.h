// Scales its object by a size factor per axis, relative to the local scale it
// had at creation. Placed on templates; nothing in the code drives it.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/VectorTypes.h"

class UtilScaleToMeter : public tb::Component {
 public:
  tb::Vec3 _originalLocalScale{1.0f};
  tb::Vec3 _size{1.0f};

  const tb::Vec3& Size() const { return _size; }
  // Stores the factor and rescales at once.
  void SetSize(const tb::Vec3& value);

  void Awake() override;
  void Start() override { _UpdateUISize(); }
  void _UpdateUISize();

  static void Describe(tb::Fields<UtilScaleToMeter>& f) { f.Add("_size", &UtilScaleToMeter::_size); }
};
