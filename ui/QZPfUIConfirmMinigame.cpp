/*
 * Shows a reward amount with two buttons that both close through _CloseThen. Awake keeps the
 * pivot's scale and wires the buttons, the opener then sets its callbacks and the money, and
 * ShowUI scales the pivot. Cleanup runs when the pool hands the popup out, so callbacks must be
 * set after that.
 */
#include "ui/QZPfUIConfirmMinigame.h"

#include "engine/tween/Tweens.h"
#include "foundation/UmbGlobal.h"
#include "managers/ObjectPoolManager.h"
#include "ui/PopupScale.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(QZPfUIConfirmMinigame);

void QZPfUIConfirmMinigame::Describe(tb::Fields<QZPfUIConfirmMinigame>& f) {
  using C = QZPfUIConfirmMinigame;
  f.Add("_pivot", &C::_pivot)
      .Add("_textMoney", &C::_textMoney)
      .Required()
      .Add("_btnClaim", &C::_btnClaim)
      .Required()
      .Add("_btnExit", &C::_btnExit)
      .Required();
}

void QZPfUIConfirmMinigame::Awake() {
  tb::Transform* pivot = _pivot.Get();
  if (!pivot) return;
  // Read before any show effect changes the scale, because ShowUI passes it on as the pivot's
  // normal size.
  _pivotOriginalScale = pivot->localScale();
  if (!_textMoney || !_btnClaim || !_btnExit) return;
  _btnClaim->OnButtonClick = tb::Callback<>(this, [this] { _OnButtonCollect(); });
  _btnExit->OnButtonClick = tb::Callback<>(this, [this] { _OnButonExit(); });
}

void QZPfUIConfirmMinigame::OnDestroy() {
  if (tb::Transform* pivot = _pivot.Get()) tb::Kill(pivot);
}

void QZPfUIConfirmMinigame::SetRewardMoney(float money) {
  _money = money;
  uisupport::SetText(_textMoney.Get(), UmbGlobal::MoneyToString(money));
}

void QZPfUIConfirmMinigame::ShowUI(bool bShow, bool withEffect) {
  popupscale::ShowPivot(_pivot.Get(), _pivotOriginalScale, bShow, withEffect);
}

void QZPfUIConfirmMinigame::SetActiveUI(bool bActive) { uisupport::SetActive(object(), bActive); }

void QZPfUIConfirmMinigame::Cleanup() {
  // A tween left from the last use would go on scaling the pivot under the next opener.
  if (tb::Transform* pivot = _pivot.Get()) tb::Kill(pivot);
  OnButtonPlay = {};
  OnButtonExit = {};
  SetActiveUI(true);
}

// The return clears nothing, but an opener that pops the popup again from
// its callback would: the callback runs from a copy.
void QZPfUIConfirmMinigame::_CloseThen(const tb::Callback<>& callback) {
  // The argument refers to this popup's own OnButtonPlay or OnButtonExit, which Cleanup empties.
  const tb::Callback<> run = callback;
  if (ObjectPoolManager* pool = uisupport::Pool()) pool->ReturnUIConfirmMinigame(this);
  run();
}
