// The marker of the point where collected pieces fly to and where the new
// draggable copies of the next part appear. The play field reads it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class QZPfSubSetDropPosition : public tb::Component {
 public:
  // The drop transform's world position, else the marker's own.
  tb::Vec3 GetSubSetDropPosition() const {
    const tb::Transform* drop = _dropPosition.Get();
    return drop ? drop->position() : transform()->position();
  }

  static void Describe(tb::Fields<QZPfSubSetDropPosition>& f) {
    f.Add("_dropPosition", &QZPfSubSetDropPosition::_dropPosition);
  }

 private:
  tb::Handle<tb::Transform> _dropPosition;
};
