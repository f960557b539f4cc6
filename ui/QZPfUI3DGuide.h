// A guide panel that films a complete figure with its own camera into a
// small view, which grows into a big view with a frame, an exit button and
// a hint button; on request it highlights chosen parts as hints.
#pragma once

#include <vector>

#include "blocks/QZPfBlockBuilderBase.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/QZPf3DIn2D.h"
#include "ui/QZPfUISimpleButton.h"
#include "ui/QZPfUIUpgradeButton.h"

class QZPfUI3DGuide : public QZPf3DIn2D {
 public:
  static constexpr float kEffectDuration = 0.5f;

  // Raised with false by either hint button's pay-with-money face.
  tb::Callback<bool> OnButtonShowHintClicked;

  void ShowGuide(bool bShow);
  void SetGuideModeSmall(bool withEffect);
  void SetGuideModeBig(bool withEffect);
  void FireButtonClick() { SetGuideModeBig(true); }

  // Replaces (and destroys) the figure shown before; the new one hangs under
  // the anchor at the default scale with every build step shown.
  void Set3DObject(QZPfBlockBuilderBase* block, float scaleMultiplier);
  void Set3DObjectScale(float scaleMultiplier);
  void Set3DObjectOffset(const tb::Vec3& offset);
  void Set3DObjectLocalAngle(const tb::Vec3& localEulerAngle);
  void SetCameraSetting(const tb::Vec3& localPosition, const tb::Vec3& localEulerAngle,
                        const tb::Vec3& localLookAtObject);
  QZPfBlockBuilderBase* Shown3DObject() const { return _3dObject.Get(); }

  void ShowHint(const std::vector<int>& partForHint, bool subsetHint);
  void CleanupAllHint();
  bool IsShowingHint() const { return !_hintShowPart.empty(); }
  void SetHintCount(int count);
  void EnableShowHintButton(bool bEnable);
  tb::Vec3 GetSmallButtonPosition() const;

  tb::RectTransform* view() const {
    return _imageGuide ? static_cast<tb::RectTransform*>(_imageGuide->transform()) : nullptr;
  }
  tb::Image* frame() const { return _imageBackgroundFrame.Get(); }
  QZPfUIUpgradeButton* hintSmall() const { return _btnShowHintSmall.Get(); }
  QZPfUIUpgradeButton* hintBig() const { return _btnShowHintBig.Get(); }
  QZPfUISimpleButton* guideButton() const { return _btnGuide.Get(); }
  QZPfUISimpleButton* exitButton() const { return _btnExit.Get(); }
  tb::Camera* guideCamera() const { return _camera.Get(); }

  static void Describe(tb::Fields<QZPfUI3DGuide>& f);

 protected:
  void _MyAwake() override;
  void _MyStart() override { SetGuideModeSmall(false); }
  void _MyOnDestroy() override;

 private:
  void _MoveView(tb::RectTransform* place, bool withEffect, tb::Callback<> onArrived);
  void _OnButtonSmallNormal() {
    if (OnButtonShowHintClicked) OnButtonShowHintClicked(false);
  }

  tb::Handle<tb::Camera> _camera;
  tb::Handle<tb::Image> _imageGuide;
  tb::Handle<tb::Image> _imageBackgroundFrame;
  tb::Handle<tb::RectTransform> _guidePosSmall;
  tb::Handle<tb::RectTransform> _guidePosBig;
  tb::Handle<QZPfUIUpgradeButton> _btnShowHintSmall;
  tb::Handle<QZPfUIUpgradeButton> _btnShowHintBig;
  tb::Handle<QZPfUISimpleButton> _btnGuide;
  tb::Handle<QZPfUISimpleButton> _btnExit;
  tb::Handle<QZPfBlockBuilderBase> _3dObject;
  std::vector<tb::Handle<QZBlockPartBase>> _hintShowPart;
  float _defaultScaleValue = 2.0f;
};
