// The masked tutorial overlay (kind 30004, created unpooled by the build task
// and the showroom): a dark layer with a hole over one interface element, a
// description and a pulsing hand. The hole zooms in from five times its size
// on unscaled time, then the hand shows; a tap on the hole raises the action
// and destroys the overlay. Its pause of game time is a hold of its own.
#pragma once

#include <string>

#include "effects/ObstacleScaleByOffset.h"
#include "engine/core/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "level/QZPfUITutorialReverseMaskBase.h"
#include "managers/IObjectPool.h"
#include "ui/PauseHold.h"

class QZPfUITutorialReverseMask : public QZPfUITutorialReverseMaskBase, public IObjectPool {
 public:
  bool IsStarted() const { return _started; }
  void StartTutorial();
  void StopTutorial();
  void SetOnTutorialStop(tb::Callback<> onStop) { _onStop = std::move(onStop); }

  void SetPauseTime(bool pauseTime) override;
  void SetUnmaskPositionInWorld(const tb::Vec3& posInWorld);
  void SetUnmaskPositionInCanvas(const tb::Vec3& position) override;
  void SetUnmaskSize(const tb::Vec2& size);
  void SetTutorialDescription(const std::string& str) override;
  void SetHandReverse(bool bReverse) override;
  void StartEffect() override;
  // Once the zoom has ended and the hand shows.
  bool GetUnmaskScreenPosition(tb::Vec3& position) const override;

  void ObjectPopuped() override {}
  void ObjectReturned() override;
  bool IsObjectUsing() override { return false; }

  // Bound to the hole's button in the template.
  void _OnButtonClicked() { _OnTutorialButtonClicked(); }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override { _pause.Release(); }
  void OnDestroy() override;

  // False when the template lacks the hole or the hand: the overlay then stays inert.
  bool HasParts() const { return _parts; }
  tb::RectTransform* Hole() const { return _tutorialButton.Get(); }
  bool IsHandShown() const;

  static void Describe(tb::Fields<QZPfUITutorialReverseMask>& f);

 private:
  void _ShowHand(bool bShow);

  tb::Handle<tb::RectTransform> _tutorialButton;
  tb::Handle<ObstacleScaleByOffset> _imageHandFrame;
  tb::Handle<tb::RichText> _textDescription;
  bool _pauseTime = false;
  bool _started = false;
  bool _parts = false;
  tb::Callback<> _onStop;
  tb::Vec3 _originalButtonScale{1.0f};
  tb::Vec3 _handFrameOriginalAngle{0.0f};
  tb::Vec3 _handFrameReverseAngle{0.0f};
  PauseHold _pause;
};
