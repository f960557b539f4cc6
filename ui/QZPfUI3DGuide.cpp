/*
 * Holds one 3D figure under an anchor and switches the panel that shows it between a small and a
 * big layout. Each switch hides the buttons of the other layout, moves the view through _MoveView
 * and reveals its own hint button only once the view has arrived. Set3DObject replaces the figure;
 * scale, offset, angle and hints act on the current one and do nothing without it. Hinted parts
 * are remembered in a list, so that they can be switched off before others are lit.
 */
#include "ui/QZPfUI3DGuide.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(QZPfUI3DGuide);

void QZPfUI3DGuide::Describe(tb::Fields<QZPfUI3DGuide>& f) {
  using G = QZPfUI3DGuide;
  f.Inherit<QZPf3DIn2D>()
      .Add("_camera", &G::_camera)
      .Add("_imageGuide", &G::_imageGuide)
      .Add("_imageBackgroundFrame", &G::_imageBackgroundFrame)
      .Add("_guidePosSmall", &G::_guidePosSmall)
      .Add("_guidePosBig", &G::_guidePosBig)
      .Add("_btnShowHintSmall", &G::_btnShowHintSmall)
      .Add("_btnShowHintBig", &G::_btnShowHintBig)
      .Add("_btnGuide", &G::_btnGuide)
      .Add("_btnExit", &G::_btnExit)
      .Add("_defaultScaleValue", &G::_defaultScaleValue);
}

void QZPfUI3DGuide::_MyAwake() {
  if (!_camera || !_imageGuide || !_imageBackgroundFrame || !_guidePosSmall || !_guidePosBig || !_btnShowHintSmall ||
      !_btnShowHintBig)
    return;
  // Both hint buttons share one handler and start hidden; the layout switch reveals the one that
  // belongs to it.
  for (QZPfUIUpgradeButton* hint : {_btnShowHintSmall.Get(), _btnShowHintBig.Get()}) {
    hint->OnButtonObtainByMoney = tb::Callback<>(this, [this] { _OnButtonSmallNormal(); });
    hint->ShowObject(false, false);
  }
  QZPfUISimpleButton* guide = _btnGuide.Get();
  if (!guide) return;
  guide->OnButtonClicked = tb::Callback<>(this, [this] { SetGuideModeBig(true); });
  if (QZPfUISimpleButton* exit = _btnExit.Get())
    exit->OnButtonClicked = tb::Callback<>(this, [this] { SetGuideModeSmall(true); });
}

void QZPfUI3DGuide::_MyOnDestroy() {
  // The tweens target the image's transform, so they are stopped there.
  if (tb::RectTransform* v = view()) tb::Kill(v);
}

void QZPfUI3DGuide::ShowGuide(bool bShow) { uisupport::SetActive(object(), bShow); }

// Moves and resizes the view onto `place`, then calls onArrived (at once
// without effect, else when the resize completes).
void QZPfUI3DGuide::_MoveView(tb::RectTransform* place, bool withEffect, tb::Callback<> onArrived) {
  tb::RectTransform* v = view();
  if (!v) return;
  // Needed on the immediate path too, where a running tween would pull the view away from the
  // place just set.
  tb::Kill(v);
  if (!place) return;
  if (withEffect) {
    tb::DOMove(v, place->position(), kEffectDuration);
    // Move and resize last equally long; only one of them carries the callback, so it is called
    // once.
    tb::DOSizeDelta(v, place->sizeDelta(), kEffectDuration).OnComplete(std::move(onArrived));
    return;
  }
  v->set_position(place->position());
  v->set_sizeDelta(place->sizeDelta());
  onArrived();
}

// Lets the layout switches pass in optional buttons directly; a missing one is ignored.
static void ShowButton(GameComponentBase* b, bool show) {
  if (b) b->ShowObject(show, false);
}

void QZPfUI3DGuide::SetGuideModeSmall(bool withEffect) {
  ShowButton(_btnExit.Get(), false);
  ShowButton(_btnShowHintBig.Get(), false);
  // The hint button waits for the arrival, while the lines below act at once: with the effect, the
  // frame is gone and the guide button is back during the whole 0.5 s of shrinking.
  _MoveView(_guidePosSmall.Get(), withEffect,
            tb::Callback<>(this, [this] { ShowButton(_btnShowHintSmall.Get(), true); }));
  uisupport::SetActive(_imageBackgroundFrame.Get(), false);
  ShowButton(_btnGuide.Get(), true);
}

void QZPfUI3DGuide::SetGuideModeBig(bool withEffect) {
  ShowButton(_btnShowHintSmall.Get(), false);
  // Exit and hint buttons belong to the grown view and wait for it; the frame appears at once and
  // surrounds the view while it grows.
  _MoveView(_guidePosBig.Get(), withEffect, tb::Callback<>(this, [this] {
              ShowButton(_btnExit.Get(), true);
              ShowButton(_btnShowHintBig.Get(), true);
            }));
  uisupport::SetActive(_imageBackgroundFrame.Get(), true);
  ShowButton(_btnGuide.Get(), false);
  // Enabled on every opening, even if it was disabled since the last one.
  if (QZPfUISimpleButton* exit = _btnExit.Get()) exit->SetEnabled(true);
}

void QZPfUI3DGuide::Set3DObject(QZPfBlockBuilderBase* block, float /*scaleMultiplier*/) {
  QZPfBlockBuilderBase* old = _3dObject.Get();
  _hintShowPart.clear();
  // Passing the figure already shown keeps it and resets its pose and scale; passing null destroys
  // the old one and leaves the holder empty.
  if (old && old != block) tb::Destroy(old->object());
  _3dObject = tb::Handle<QZPfBlockBuilderBase>(block);
  if (!block) return;
  tb::Transform* t = block->transform();
  // The position, rotation and scale set next are relative to the anchor, so the parent comes
  // first.
  t->SetParent(GetRootOf3DObject(), false);
  t->set_localPosition(tb::Vec3(0.0f));
  t->set_localRotation(tb::Quat(1.0f, 0.0f, 0.0f, 0.0f));
  t->set_localScale(tb::Vec3(_defaultScaleValue));
  block->ShowBlockParts(-1, false);
}

// The multiplier applies to the default scale, not to the current one, so calls do not accumulate:
// with the default of 2, passing 1.5 gives 3 each time.
void QZPfUI3DGuide::Set3DObjectScale(float scaleMultiplier) {
  if (QZPfBlockBuilderBase* b = _3dObject.Get())
    b->transform()->set_localScale(tb::Vec3(_defaultScaleValue * scaleMultiplier));
}

void QZPfUI3DGuide::Set3DObjectOffset(const tb::Vec3& offset) {
  if (QZPfBlockBuilderBase* b = _3dObject.Get()) b->transform()->set_localPosition(offset);
}

void QZPfUI3DGuide::Set3DObjectLocalAngle(const tb::Vec3& localEulerAngle) {
  if (QZPfBlockBuilderBase* b = _3dObject.Get()) b->SetLocalEulerAngle(localEulerAngle);
}

void QZPfUI3DGuide::SetCameraSetting(const tb::Vec3& localPosition, const tb::Vec3& localEulerAngle,
                                     const tb::Vec3& localLookAtObject) {
  tb::Camera* cam = _camera.Get();
  if (!cam) return;
  tb::Transform* t = cam->transform();
  t->set_localPosition(localPosition);
  t->set_localEulerAngles(localEulerAngle);
  // Aims last, because the direction is taken from the camera's new position. The offset is added
  // to the anchor's position as it is, without the anchor's rotation.
  t->LookAt(GetRootOf3DObject()->position() + localLookAtObject);
}

void QZPfUI3DGuide::ShowHint(const std::vector<int>& partForHint, bool subsetHint) {
  QZPfBlockBuilderBase* block = _3dObject.Get();
  if (!block) return;
  // The new hint replaces the earlier one. Ids the figure does not have are skipped below, so a
  // list of unknown ids leaves no hint showing.
  CleanupAllHint();
  for (int id : partForHint) {
    QZBlockPartBase* part = block->FindBlockPartByID(id);
    if (!part) continue;
    // A highlight on a part that is not drawn would not be seen, so its rendering is turned on
    // first.
    if (!part->IsVisible()) part->ShowPartByRender(true);
    part->ShowHint(true, subsetHint);
    _hintShowPart.emplace_back(part);
  }
}

void QZPfUI3DGuide::CleanupAllHint() {
  // Parts destroyed since they were lit are skipped; emptying the list afterwards is what makes
  // IsShowingHint false.
  for (const auto& h : _hintShowPart)
    if (QZBlockPartBase* part = h.Get()) part->ShowHint(false, true);
  _hintShowPart.clear();
}

void QZPfUI3DGuide::SetHintCount(int count) {
  // The button hidden by the current layout gets the text too, so the count still matches after a
  // switch.
  for (QZPfUIUpgradeButton* b : {_btnShowHintSmall.Get(), _btnShowHintBig.Get()})
    if (b) b->SetLevelText(std::to_string(count));
}

void QZPfUI3DGuide::EnableShowHintButton(bool bEnable) {
  for (QZPfUIUpgradeButton* b : {_btnShowHintSmall.Get(), _btnShowHintBig.Get()}) {
    if (!b) continue;
    // Disabling swaps the button's face and does not go through ShowObject, which the layout
    // switches use.
    if (bEnable)
      b->ShowButtonObtainByMoney();
    else
      b->ShowButtonNotEnoughMoney();
  }
}

tb::Vec3 QZPfUI3DGuide::GetSmallButtonPosition() const {
  const tb::RectTransform* small = _guidePosSmall.Get();
  // A zero vector stands for an unset place.
  return small ? small->position() : tb::Vec3(0.0f);
}
