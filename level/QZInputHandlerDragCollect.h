// Drag-to-collect gesture: begin, moving and end callbacks with the pointer,
// and on every held frame the object under the pointer (a physics ray from
// the main camera) when it carries the collecting tag. Part of the gesture
// family; no owner uses it.
#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/SceneObject.h"
#include "level/QZInputHandlerBase.h"

class QZInputHandlerDragCollect : public QZInputHandlerBase {
 public:
  tb::Callback<tb::Vec3> OnMouseBegin;
  tb::Callback<tb::Vec3> OnMouseMoving;
  tb::Callback<tb::Vec3> OnMouseEnd;
  tb::Callback<tb::SceneObject*> OnObjectCollecting;

  void SetCollectingObjectTag(std::string t) { _tagCollectingObject = std::move(t); }

  void _OnMoveStart(const tb::Vec3& mousePosition) override { OnMouseBegin(mousePosition); }
  void _OnMoving(float deltaTime, bool touched, const tb::Vec3& mousePosition, float xDeltaScreen,
                 float yDeltaScreen) override;
  void _OnMoveEnd(const tb::Vec3& mousePosition) override { OnMouseEnd(mousePosition); }

  static void Describe(tb::Fields<QZInputHandlerDragCollect>& f) {
    f.Inherit<QZInputHandlerBase>().Add("_tagCollectingObject", &QZInputHandlerDragCollect::_tagCollectingObject);
  }

 private:
  std::string _tagCollectingObject = "none";
};
