// Scrolls the texture of one material of its renderer (flowing liquids,
// belts). Placed on templates; scrolls from creation unless told not to; the
// bear's finish action sets the speed factor to the player's tap speed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"
#include "managers/IMaterialAnimation.h"

class QZMaterialAnimation : public tb::Component, public IMaterialAnimation {
 public:
  void StartAnimation() { _animStarted = true; }
  // The offset stays where it is.
  void StopAnimation() { _animStarted = false; }
  bool IsAnimating() const { return _animStarted; }

  const tb::Vec2& MoveSpeed() const { return _moveSpeed; }
  void set_MoveSpeed(const tb::Vec2& speed) { _moveSpeed = speed; }
  void set_SpeedMultiplier(float multiplier) override { SpeedMultiplier = multiplier; }
  // In [0, 1) on each axis: the texture repeats, and a long scroll keeps its precision.
  const tb::Vec2& offset() const { return _moveOffetVector; }

  float SpeedMultiplier = 1.0f;

  void Awake() override;
  void Update() override;

  static void Describe(tb::Fields<QZMaterialAnimation>& f) {
    f.Add("_baseTextureName", &QZMaterialAnimation::_baseTextureName)
        .Add("_indexOfMaterial", &QZMaterialAnimation::_indexOfMaterial)
        .Add("_startAtAwake", &QZMaterialAnimation::_startAtAwake)
        .Add("_moveSpeed", &QZMaterialAnimation::_moveSpeed)
        .Add("SpeedMultiplier", &QZMaterialAnimation::SpeedMultiplier);
  }

 private:
  std::string _baseTextureName = "_BaseMap";
  int _indexOfMaterial = 0;
  bool _startAtAwake = true;
  tb::Vec2 _moveSpeed{0.0f, -0.7f};
  tb::Vec2 _moveOffetVector{0.0f};
  tb::Handle<tb::Renderer> _mesh;
  std::vector<std::shared_ptr<tb::Material>> _materials;
  bool _animStarted = false;
};
