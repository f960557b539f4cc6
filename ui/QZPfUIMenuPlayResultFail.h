// The failure screen of the play scene (UI mode PlayResultFail): the fail
// title, the level, the coins collected and the money, with Retry and Main
// menu, which go to the play-scene controller. While shown at a time scale
// of 0 it holds its own pause, so hiding it never resumes another pauser's.
#pragma once

#include "engine/ui/Text.h"
#include "level/QZPfUIMenuPlayResultFailBase.h"
#include "ui/QZPfUIMoney.h"

class QZPfUIMenuPlayResultFail : public QZPfUIMenuPlayResultFailBase {
 public:
  static constexpr const char* kPauseOwner = "QZPfUIMenuPlayResultFail";

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void set_levelNumber(int value) override;
  void set_FailTitle(const std::string& value) override;
  void set_CollectedCoin(float value) override;

  void _OnButtonRetry();
  void _OnButtonGotoMainMenu();

  static void Describe(tb::Fields<QZPfUIMenuPlayResultFail>& f);

 private:
  void _Leave();

  tb::Handle<tb::Text> _txtTitle;
  tb::Handle<tb::Text> _txtLevel;
  tb::Handle<QZPfUIMoney> _uiMoney;
  tb::Handle<tb::Text> _txtCollectedCoins;
  float _timeScaleForFailUI = 1.0f;
  bool _collectCoinWhenFail = false;
  bool _holdsPause = false;
  bool _changedScale = false;
};
