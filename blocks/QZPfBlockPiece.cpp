/*
 * Keeps a piece's count label in step with its two counters and runs the scale and move tweens on
 * its transform. Awake records the rest scale, and the pulse, the show-up and both kinds of reset
 * end at that scale. The animated methods first kill what already runs on the transform, so the
 * latest effect wins. Returning the piece to the pool clears counts, colour and tweens for the
 * next user.
 */
#include "blocks/QZPfBlockPiece.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Label3D.h"
#include "engine/tween/Tweens.h"

REGISTER_COMPONENT(QZPfBlockPiece);

void QZPfBlockPiece::Awake() {
  // An early return here leaves the recorded scale at its default of 1, which later resets would
  // then apply.
  if (!_rootText || !_textCount || _blockPieceType == QZBlockPieceType::None) return;
  _UpdateUICount();
  ShowCount(false);
  _originalLocalScale = transform()->localScale();
}

void QZPfBlockPiece::OnDestroy() { tb::Kill(transform()); }

void QZPfBlockPiece::_CleanupObjectPool() {
  ShowCount(false);
  _countTotal = 0;
  _countCurrent = 0;
  _UpdateUICount();
  SetCountColor(tb::Color::white);
  // Killed before the scale is restored, since a running tween would overwrite the scale on its
  // next step.
  tb::Kill(transform());
  transform()->set_localScale(_originalLocalScale);
}

tb::Label3D* QZPfBlockPiece::TextCount() const { return _textCount.Get(); }

void QZPfBlockPiece::ShowCount(bool bShow) {
  if (tb::Transform* root = _rootText.Get()) root->object()->SetActive(bShow);
}

void QZPfBlockPiece::_UpdateUICount() {
  if (tb::Label3D* label = _textCount.Get())
    label->text = std::to_string(_countCurrent) + "/" + std::to_string(_countTotal);
}

void QZPfBlockPiece::SetCountColor(const tb::Color& col) {
  if (tb::Label3D* label = _textCount.Get()) label->color = col;
}

void QZPfBlockPiece::SetCounTotal(int cnt) {
  _countTotal = cnt;
  _UpdateUICount();
}

void QZPfBlockPiece::SetCountCurrent(int cnt, bool showEffectAtIncrease) {
  const int previous = _countCurrent;
  _countCurrent = cnt;
  _UpdateUICount();
  // Compares with the count held before this call: 2 to 3 pulses, while 3 to 3 or 3 to 2 only
  // rewrites the label.
  if (showEffectAtIncrease && cnt > previous) _ShowEmphasisEffect();
}

void QZPfBlockPiece::_ShowEmphasisEffect() {
  tb::Kill(transform());
  // Two yoyo loops of 0.15 s go up to 110% and back, so the pulse ends at the rest scale after 0.3
  // s.
  tb::DOScale(transform(), _originalLocalScale * 1.1f, 0.15f).From(_originalLocalScale).SetLoops(2, tb::LoopType::Yoyo);
}

void QZPfBlockPiece::ResetLocalTransform(bool withEffect) {
  tb::Transform* t = transform();
  if (!withEffect) {
    SetLocalPosition(tb::Vec3(0.0f));
    SetLocalRotation(tb::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    SetLocalScale(_originalLocalScale);
    return;
  }
  tb::Kill(t);
  tb::DOLocalMove(t, tb::Vec3(0.0f), kResetDuration);
  tb::DOLocalRotate(t, tb::Quat(1.0f, 0.0f, 0.0f, 0.0f), kResetDuration);
  tb::DOScale(t, _originalLocalScale, kResetDuration);
}

void QZPfBlockPiece::ShowShowupEffect() {
  tb::Kill(transform());
  tb::DOScale(transform(), _originalLocalScale, kShowupDuration).From(tb::Vec3(0.0f));
}

void QZPfBlockPiece::MoveTo(const tb::Vec3& posInWorld, float duration) {
  tb::Kill(transform());
  tb::DOMove(transform(), posInWorld, std::max(duration, 0.01f));
}
