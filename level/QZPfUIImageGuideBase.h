// What the build task needs of the pooled picture guide of the target
// figure, which the interface implements (QZPfUIImageGuide): the picture,
// showing it, and the action raised when the player closes it. Back in the
// pool the opener's action is dropped.
#pragma once

#include <memory>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "managers/IObjectPool.h"

class QZPfUIImageGuideBase : public tb::Component, public IObjectPool {
 public:
  virtual void SetImage(std::shared_ptr<tb::Sprite> /*sprite*/) {}
  virtual void ShowGuide(bool /*show*/) {}

  tb::Callback<> OnClose;

  void ObjectReturned() override { OnClose = {}; }
};
