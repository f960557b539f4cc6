// A pooled full-screen fade: closes to an opaque colour, holds, opens again
// and returns itself to its pool (1.1 s, scaled, with the defaults). Nothing
// pops it yet.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/ColorField.h"
#include "engine/ui/Image.h"
#include "managers/IObjectPool.h"

class QZPfUIEffectSceneTransition : public tb::Component, public IObjectPool {
 public:
  float DurationClose() const { return _durationClose; }
  void set_DurationClose(float s) { _durationClose = s <= 0.0f ? 0.01f : s; }
  float DurationPause() const { return _durationPause; }
  void set_DurationPause(float s) { _durationPause = s <= 0.0f ? 0.01f : s; }
  float DurationOpen() const { return _durationOpen; }
  void set_DurationOpen(float s) { _durationOpen = s <= 0.0f ? 0.01f : s; }
  void ResetDurationToDefault();

  // A new start replaces a running fade.
  void StartEffect();
  // Kills the image's colour tweens.
  void Cleanup();

  void ObjectPopuped() override { Cleanup(); }
  void ObjectReturned() override {}
  bool IsObjectUsing() override { return false; }

  // The image starts transparent in the fade colour.
  void Awake() override;

  tb::Image* image() const { return _imageScreen.Get(); }

  static void Describe(tb::Fields<QZPfUIEffectSceneTransition>& f) {
    f.Add("_imageScreen", &QZPfUIEffectSceneTransition::_imageScreen)
        .Add("_durationClose", &QZPfUIEffectSceneTransition::_durationClose)
        .Add("_durationPause", &QZPfUIEffectSceneTransition::_durationPause)
        .Add("_durationOpen", &QZPfUIEffectSceneTransition::_durationOpen)
        .Add("_colFade", &QZPfUIEffectSceneTransition::_colFade);
  }

 private:
  tb::Routine _CoroutineStartEffect();

  tb::Handle<tb::Image> _imageScreen;
  float _durationClose = 0.5f;
  float _durationPause = 0.1f;
  float _durationOpen = 0.5f;
  tb::Color _colFade{0.5f, 0.5f, 0.5f, 1.0f};
  float _defaultDurationClose = 0.5f;
  float _defaultDurationPause = 0.1f;
  float _defaultDurationOpen = 0.5f;
  tb::RoutineHandle _fade;
};
