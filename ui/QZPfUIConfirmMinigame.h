// A pooled popup offering a money reward for playing a mini-game. Play and
// Exit each put the popup back in its pool first and then raise the
// opener's callback; a new hand-out starts with no callbacks.
#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/Text.h"
#include "managers/IObjectPool.h"
#include "ui/QZUIFxButton.h"

class QZPfUIConfirmMinigame : public tb::Component, public IObjectPool {
 public:
  tb::Callback<> OnButtonPlay;
  tb::Callback<> OnButtonExit;

  void Awake() override;
  void OnDestroy() override;

  void SetRewardMoney(float money);
  float RewardMoney() const { return _money; }
  void ShowUI(bool bShow, bool withEffect);
  void SetActiveUI(bool bActive);
  void Cleanup();

  void ObjectPopuped() override { Cleanup(); }

  tb::Transform* pivot() const { return _pivot.Get(); }
  QZUIFxButton* playButton() const { return _btnClaim.Get(); }
  QZUIFxButton* exitButton() const { return _btnExit.Get(); }

  static void Describe(tb::Fields<QZPfUIConfirmMinigame>& f);

 private:
  void _OnButtonCollect() { _CloseThen(OnButtonPlay); }
  void _OnButonExit() { _CloseThen(OnButtonExit); }
  void _CloseThen(const tb::Callback<>& callback);

  tb::Handle<tb::Transform> _pivot;
  tb::Handle<tb::Text> _textMoney;
  tb::Handle<QZUIFxButton> _btnClaim;
  tb::Handle<QZUIFxButton> _btnExit;
  float _money = 0.0f;
  tb::Vec3 _pivotOriginalScale{1.0f};
};
