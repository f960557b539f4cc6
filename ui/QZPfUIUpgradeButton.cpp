/*
 * Shows one of four purchase faces and turns clicks on the money and ad faces into the owner's
 * actions. The owner picks a face through the Show methods, and the ad face may start locked while
 * Update counts its grace time down. A click starts the effects, whose longest time becomes the
 * delay before a routine raises the action. Each of these two faces has a pending flag that bars
 * further clicks until then.
 */
#include "ui/QZPfUIUpgradeButton.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "foundation/UmbGlobal.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(QZPfUIUpgradeButton);

void QZPfUIUpgradeButton::Describe(tb::Fields<QZPfUIUpgradeButton>& f) {
  f.Add("_pivot", &QZPfUIUpgradeButton::_pivot)
      .Add("_textUpgradeTitle", &QZPfUIUpgradeButton::_textUpgradeTitle)
      .Add("_textLevelTitle", &QZPfUIUpgradeButton::_textLevelTitle)
      .Add("_textLevelDescription", &QZPfUIUpgradeButton::_textLevelDescription)
      .Add("_textUpgradeMoney", &QZPfUIUpgradeButton::_textUpgradeMoney)
      .Add("_btnObtainByMoney", &QZPfUIUpgradeButton::_btnObtainByMoney)
      .Add("_btnObtainByAD", &QZPfUIUpgradeButton::_btnObtainByAD)
      .Add("_btnNotEnough", &QZPfUIUpgradeButton::_btnNotEnough)
      .Add("_btnMax", &QZPfUIUpgradeButton::_btnMax)
      .Add("_showClickEffectAtDiabled", &QZPfUIUpgradeButton::_showClickEffectAtDiabled)
      .Add("_showClickEffectAtMax", &QZPfUIUpgradeButton::_showClickEffectAtMax)
      .Add("_iconAD", &QZPfUIUpgradeButton::_iconAD)
      .Add("_adButtonEnableCooltime", &QZPfUIUpgradeButton::_adButtonEnableCooltime);
  using B = QZPfUIUpgradeButton;
  tb::UIActions::Register<B>("_OnButtonObtainByMoney", &B::_OnButtonObtainByMoney);
  tb::UIActions::Register<B>("_OnButtonObtainByAD", &B::_OnButtonObtainByAD);
  tb::UIActions::Register<B>("_OnButtonNotEnough", &B::_OnButtonNotEnough);
  tb::UIActions::Register<B>("_OnButtonMax", &B::_OnButtonMax);
}

void QZPfUIUpgradeButton::Awake() {
  // Effects are gathered once, so one added to the object later is not played by a click.
  for (QZFXBase* fx : object()->GetComponents<QZFXBase>()) _fxes.emplace_back(fx);
}

void QZPfUIUpgradeButton::SetLevelText(const std::string& level) { uisupport::SetText(_textLevelTitle.Get(), level); }

void QZPfUIUpgradeButton::SetLevelDescriptionText(const std::string& description) {
  uisupport::SetText(_textLevelDescription.Get(), description);
}

void QZPfUIUpgradeButton::SetUpgradeCost(float cost) {
  const std::string text = UmbGlobal::MoneyToString(cost);
  for (const auto& label : _textUpgradeMoney) uisupport::SetText(label.Get(), text);
}

std::string QZPfUIUpgradeButton::CostText() const {
  // Every label was given the same text, so the first one present speaks for all.
  for (const auto& label : _textUpgradeMoney)
    if (label) return label->text();
  return "";
}

void QZPfUIUpgradeButton::_ShowOnly(tb::Button* face) {
  for (tb::Button* b : {_btnObtainByMoney.Get(), _btnObtainByAD.Get(), _btnNotEnough.Get(), _btnMax.Get()})
    uisupport::SetActive(b, b == face);
}

void QZPfUIUpgradeButton::ShowButtonObtainByMoney() {
  if (!_HasAllFaces()) return;
  _ShowOnly(_btnObtainByMoney.Get());
  // A negative value means no countdown. Without this reset, one left over from the ad face would
  // run on and enable that button while it is hidden.
  _remainedAdButtonGraceTime = -1.0f;
}

void QZPfUIUpgradeButton::ShowButtonNotEnoughMoney() {
  if (!_HasAllFaces()) return;
  _ShowOnly(_btnNotEnough.Get());
  _remainedAdButtonGraceTime = -1.0f;
}

void QZPfUIUpgradeButton::ShowButtonMax() {
  if (!_HasAllFaces()) return;
  _ShowOnly(_btnMax.Get());
  _remainedAdButtonGraceTime = -1.0f;
}

void QZPfUIUpgradeButton::ShowButtonObtainByAD(bool enableGraceTime) {
  if (!_HasAllFaces()) return;
  // While the face stays up, a refresh neither restarts nor ends its grace.
  if (_btnObtainByAD->object()->activeSelf()) return;
  // Locks the button before the face appears, so it is never shown clickable ahead of its grace
  // time.
  _btnObtainByAD->set_interactable(!enableGraceTime);
  if (enableGraceTime) _remainedAdButtonGraceTime = _adButtonEnableCooltime;
  _ShowOnly(_btnObtainByAD.Get());
}

void QZPfUIUpgradeButton::EnableButtonObtainByMoney(bool bEnable) {
  if (_btnObtainByMoney) _btnObtainByMoney->set_interactable(bEnable);
}

void QZPfUIUpgradeButton::EnableButtonObtainByAD(bool bEnable) {
  if (_btnObtainByAD) _btnObtainByAD->set_interactable(bEnable);
}

void QZPfUIUpgradeButton::_UpdateForGraceTimeForADButton(float deltaTime) {
  // Negative is idle, while 0 still counts as running, so a cooltime of 0 unlocks at the next
  // update. With 1.5 and frames of 0.5 the value goes 1.0, 0.5, 0.0, and the third frame enables
  // the button and goes back to -1.
  if (_remainedAdButtonGraceTime < 0.0f) return;
  _remainedAdButtonGraceTime -= deltaTime;
  if (_remainedAdButtonGraceTime > 0.0f) return;
  EnableButtonObtainByAD(true);
  _remainedAdButtonGraceTime = -1.0f;
}

void QZPfUIUpgradeButton::ShowObject(bool bShow, bool withEffect) {
  tb::Transform* pivot = _pivot.Get();
  // A call that changes nothing ends here, so the effects play only when the button goes from
  // hidden to shown.
  if (!pivot || pivot->object()->activeSelf() == bShow) return;
  pivot->object()->SetActive(bShow);
  if (bShow && withEffect) _StartButtonClickFX();
}

float QZPfUIUpgradeButton::_StartButtonClickFX() {
  // Effects run side by side, so the longest one counts: times of 0.2 and 0.5 give 0.5, not 0.7.
  float longest = 0.0f;
  for (const auto& fx : _fxes)
    if (QZFXBase* e = fx.Get()) longest = std::max(longest, e->StartFX());
  return longest;
}

// The flag is cleared before the action is raised, so the face already takes clicks again while
// the action runs.
tb::Routine QZPfUIUpgradeButton::_CoroutineRaiseAfter(float delay, bool byAD) {
  co_await tb::WaitSeconds(delay);
  (byAD ? _pendingAD : _pendingMoney) = false;
  (byAD ? OnButtonObtainByAD : OnButtonObtainByMoney)();
}

void QZPfUIUpgradeButton::_OnButtonObtainByMoney() {
  if (_pendingMoney) return;
  const float delay = _StartButtonClickFX();
  uisupport::PlayClick();
  // With nothing to wait for, the action runs within the click itself and the pending flag is
  // never set.
  if (delay <= 0.0f) {
    OnButtonObtainByMoney();
    return;
  }
  _pendingMoney = true;
  // The routine is what clears the flag; if it does not start, the flag must be undone here or the
  // face would ignore clicks until the component is disabled.
  if (!StartRoutine(_CoroutineRaiseAfter(delay, false))) _pendingMoney = false;
}

void QZPfUIUpgradeButton::_OnButtonObtainByAD() {
  // This flag is separate from the money one, so a pending purchase on one face does not block the
  // other.
  if (_pendingAD) return;
  const float delay = _StartButtonClickFX();
  if (delay <= 0.0f) {
    OnButtonObtainByAD();
    return;
  }
  _pendingAD = true;
  if (!StartRoutine(_CoroutineRaiseAfter(delay, true))) _pendingAD = false;
}

void QZPfUIUpgradeButton::_OnButtonNotEnough() {
  if (_showClickEffectAtDiabled) _StartButtonClickFX();
}

void QZPfUIUpgradeButton::_OnButtonMax() {
  if (_showClickEffectAtMax) _StartButtonClickFX();
}

QZPfUIUpgradeButton::Face QZPfUIUpgradeButton::CurrentFace() const {
  Face found = Face::None;
  int active = 0;
  for (Face f : {Face::Money, Face::AD, Face::NotEnough, Face::Max})
    if (uisupport::ActiveSelf(FaceButton(f))) {
      found = f;
      ++active;
    }
  // Two active faces, say Money and AD, give a count of 2 and so None, as does a count of 0.
  return active == 1 ? found : Face::None;
}

tb::Button* QZPfUIUpgradeButton::FaceButton(Face face) const {
  switch (face) {
    case Face::Money:
      return _btnObtainByMoney.Get();
    case Face::AD:
      return _btnObtainByAD.Get();
    case Face::NotEnough:
      return _btnNotEnough.Get();
    case Face::Max:
      return _btnMax.Get();
    case Face::None:
      break;
  }
  return nullptr;
}
