/*
 * Runs a pooled popup: Awake records the pivot's scale and wires the buttons, ShowUI scales the
 * pivot in or out, and Cleanup resets the popup for its next use.
 */
#include "ui/QZPfUINewWorker.h"

#include "engine/tween/Tweens.h"
#include "managers/ObjectPoolManager.h"
#include "ui/PopupScale.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(QZPfUINewWorker);

void QZPfUINewWorker::Describe(tb::Fields<QZPfUINewWorker>& f) {
  using W = QZPfUINewWorker;
  f.Add("_pivot", &W::_pivot)
      .Add("_btnConfirm", &W::_btnConfirm)
      .Required()
      .Add("_btnConfirmWithAD", &W::_btnConfirmWithAD)
      .Required();
}

void QZPfUINewWorker::Awake() {
  tb::Transform* pivot = _pivot.Get();
  if (!pivot) return;
  // Recorded before the button test, so ShowUI has the right scale even when a button is missing.
  _pivotOriginalScale = pivot->localScale();
  if (!_btnConfirm || !_btnConfirmWithAD) return;
  _btnConfirm->OnButtonClick = tb::Callback<>(this, [this] { _OnButtonConfirm(); });
  _btnConfirmWithAD->OnButtonClick = tb::Callback<>(this, [] {});
}

void QZPfUINewWorker::OnDestroy() {
  if (tb::Transform* pivot = _pivot.Get()) tb::Kill(pivot);
}

void QZPfUINewWorker::ShowUI(bool bShow, bool withEffect) {
  popupscale::ShowPivot(_pivot.Get(), _pivotOriginalScale, bShow, withEffect);
}

void QZPfUINewWorker::Enable1MoreButton(bool bEnable) {
  if (QZUIFxButton* b = _btnConfirmWithAD.Get()) b->SetEnabled(bEnable);
}

void QZPfUINewWorker::Cleanup() {
  tb::Transform* pivot = _pivot.Get();
  if (pivot) tb::Kill(pivot);
  if (QZPf3DIn2D* preview = _3dObject.Get()) {
    // The preview goes back before the handle is cleared; clearing it also keeps a second Cleanup
    // from returning the same preview twice.
    if (ObjectPoolManager* pool = uisupport::Pool()) pool->Return3DIn2D(preview);
    _3dObject = {};
  }
  // Only the pivot's object is hidden, after its tween has been stopped.
  if (pivot) uisupport::SetActive(pivot->object(), false);
}

void QZPfUINewWorker::_OnButtonConfirm() {
  if (ObjectPoolManager* pool = uisupport::Pool()) pool->ReturnUINewWorker(this);
}
