// A four-faced purchase button (pay with money, rewarded ad, not enough,
// maximum) with level, description and cost texts: the HUD's income-upgrade
// and add-block buttons. The owner picks the face; a click on the money or ad
// face plays the click effects and then raises that face's action. A newly
// shown ad face accepts clicks only after a grace time of scaled game time.
#pragma once

#include <string>
#include <vector>

#include "effects/QZFXBase.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/GameComponentBase.h"

class QZPfUIUpgradeButton : public GameComponentBase {
 public:
  using GameComponentBase::ShowObject;

  tb::Callback<> OnButtonObtainByMoney;
  tb::Callback<> OnButtonObtainByAD;

  void Awake() override;
  void Update() override { _UpdateForGraceTimeForADButton(tb::Time::deltaTime()); }
  void OnDisable() override { _pendingMoney = _pendingAD = false; }

  void SetLevelText(const std::string& level);
  void SetLevelDescriptionText(const std::string& description);
  void SetUpgradeCost(float cost);

  // Each leaves exactly one face active; none acts unless all four exist.
  void ShowButtonObtainByMoney();
  void ShowButtonObtainByAD(bool enableGraceTime);
  void ShowButtonNotEnoughMoney();
  void ShowButtonMax();
  void EnableButtonObtainByMoney(bool bEnable);
  void EnableButtonObtainByAD(bool bEnable);

  void ShowObject(bool bShow, bool withEffect) override;
  void ShowButtonClickFX() { _StartButtonClickFX(); }
  // Starts the click effects; the longest effect time, 0 without effects.
  float _StartButtonClickFX();
  void _UpdateForGraceTimeForADButton(float deltaTime);

  void _OnButtonObtainByMoney();
  void _OnButtonObtainByAD();
  void _OnButtonNotEnough();
  void _OnButtonMax();

  enum class Face { None, Money, AD, NotEnough, Max };
  // The active face; None while not exactly one is active.
  Face CurrentFace() const;
  float RemainedAdButtonGraceTime() const { return _remainedAdButtonGraceTime; }
  tb::Button* FaceButton(Face face) const;
  tb::Text* levelLabel() const { return _textLevelTitle.Get(); }
  tb::Text* descriptionLabel() const { return _textLevelDescription.Get(); }
  std::string CostText() const;

  static void Describe(tb::Fields<QZPfUIUpgradeButton>& f);

 private:
  bool _HasAllFaces() const { return _btnObtainByMoney && _btnObtainByAD && _btnNotEnough && _btnMax; }
  void _ShowOnly(tb::Button* face);
  tb::Routine _CoroutineRaiseAfter(float delay, bool byAD);

  tb::Handle<tb::Transform> _pivot;
  tb::Handle<tb::Text> _textUpgradeTitle;
  tb::Handle<tb::Text> _textLevelTitle;
  tb::Handle<tb::Text> _textLevelDescription;
  std::vector<tb::Handle<tb::Text>> _textUpgradeMoney;
  tb::Handle<tb::Button> _btnObtainByMoney;
  tb::Handle<tb::Button> _btnObtainByAD;
  tb::Handle<tb::Button> _btnNotEnough;
  tb::Handle<tb::Button> _btnMax;
  bool _showClickEffectAtDiabled = false;
  bool _showClickEffectAtMax = false;
  tb::Handle<tb::Image> _iconAD;
  float _adButtonEnableCooltime = 1.5f;
  std::vector<tb::Handle<QZFXBase>> _fxes;
  float _remainedAdButtonGraceTime = -1.0f;
  // A face's action waits for its click effects; further clicks on that face
  // are ignored meanwhile, so a double tap cannot buy (or spend a ticket) twice.
  bool _pendingMoney = false;
  bool _pendingAD = false;
};
