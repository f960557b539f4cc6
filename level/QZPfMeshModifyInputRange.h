// Two end markers of an input range around the object: the X and Y ends, and
// their mirror images through the object's centre as the starts. Part of the
// input family; nothing in the game uses it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class QZPfMeshModifyInputRange : public tb::Component {
 public:
  tb::Vec3 GetCenterPosition() const { return transform()->position(); }
  tb::Vec3 GetXEndPosition() const { return _EndOf(_inputXEnd); }
  tb::Vec3 GetXStartPosition() const { return 2.0f * GetCenterPosition() - GetXEndPosition(); }
  tb::Vec3 GetYEndPosition() const { return _EndOf(_inputYEnd); }
  tb::Vec3 GetYStartPosition() const { return 2.0f * GetCenterPosition() - GetYEndPosition(); }

  static void Describe(tb::Fields<QZPfMeshModifyInputRange>& f) {
    f.Add("_inputXEnd", &QZPfMeshModifyInputRange::_inputXEnd).Add("_inputYEnd", &QZPfMeshModifyInputRange::_inputYEnd);
  }

 private:
  // A missing marker stands at the centre.
  tb::Vec3 _EndOf(const tb::Handle<tb::Transform>& end) const {
    const tb::Transform* t = end.Get();
    return t ? t->position() : GetCenterPosition();
  }

  tb::Handle<tb::Transform> _inputXEnd;
  tb::Handle<tb::Transform> _inputYEnd;
};
