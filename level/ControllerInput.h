// A pointer tracker of the play scene: while the game is playing it keeps
// whether the primary pointer is down, where it went down and where it was
// last. Nothing reads it.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "level/PointerFrame.h"

class ControllerInput : public tb::Component {
 public:
  void Awake() override { _camera = tb::Camera::main(); }
  void Update() override { _UpdateFrame(PointerFrame::Read()); }
  void _UpdateFrame(const PointerFrame& pointer);

  tb::Vec3 TouchDownPosition() const { return _touchDownPosition; }
  tb::Vec3 LastPosition() const { return _last; }

  bool touchDowned = false;

 private:
  tb::Handle<tb::Camera> _camera;
  tb::Vec3 _touchDownPosition{0.0f};
  float _ratioX = 1.0f;
  float _ratioY = 1.0f;
  tb::Vec3 _last{0.0f};
};
