// The success screen of the play scene (UI mode PlayResultSuccess). Each show
// grants the level-clear gem, zooms and fills its own level bar, pops in the
// finished figure's picture and title, then offers Continue (an interstitial,
// one gem flying, next level) and Continue-with-AD (a ticket or a rewarded
// video, two more gems, three flying, next level).
#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/QZPfUIMenuPlayResultSuccessBase.h"
#include "managers/QZRewardElement.h"
#include "ui/QZPfUIActionTextTitle.h"
#include "ui/QZPfUIMoney.h"
#include "ui/QZPfUISimpleButton.h"
#include "ui/QZProgressLevel.h"

class QZPfUIMenuPlayResultSuccess : public QZPfUIMenuPlayResultSuccessBase {
 public:
  using QZRewardMainType = QZRewardElement::QZRewardMainType;
  using QZRewardSubType = QZRewardElement::QZRewardSubType;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  void SetResultInfomation(QZBlockType blockType, SpritePtr sprite) override;
  void SetLevelProgressItemCount(int count) override;
  void SetLevelProgressItemIcon(int index, SpritePtr sprite) override;
  void ShowLevelProgressItemIcon(int index, bool show) override;
  void SetLevelProgressCustomData(int index, std::any data) override;
  void SetLevelProgressValue(float value, bool progressively) override;

  void _OnButtonClaim();
  void _OnButtonNext();
  void _OnButtonClaimWithAD();
  void _OnButtonNextWithAD() { _OnButtonClaimWithAD(); }
  void _ShowRewardAD(QZRewardMainType main, QZRewardSubType sub, float value);
  // Honoured once, and only for a request this screen made; the gems are
  // granted and saved here, so a callback that comes after the screen was
  // hidden still pays.
  void _OnRewardVideoComplete(bool bSuccess, bool bComplete, QZRewardMainType main, QZRewardSubType sub, float value);
  void _EnableButtons(bool bEnable);
  void _ShowBacklight(bool bShow);
  void _UpdateUIRetainedCoin();
  static std::string _ToPercentageText(float percentage);

  tb::Routine _DelayShowResult();
  tb::Routine _CoroutineButtonNext();
  tb::Routine _CoroutineAfterReward();
  tb::Routine _CoroutineProcessGemCollect(float gemCount);
  tb::Routine _CoroutineShowGemCollectionEffect(float delay, float gemCount);
  tb::Routine _CoroutineShowCoinCollectionEffect(float delay, float money);

  QZPfUISimpleButton* continueButton() const { return _btnContinue.Get(); }
  QZPfUISimpleButton* continueWithADButton() const { return _btnContinueWithAD.Get(); }
  QZPfUIActionTextTitle* title() const { return _title.Get(); }
  QZPfUIMoney* gemCounter() const { return _gem.Get(); }
  QZProgressLevel* progressLevel() const { return _progressLevel.Get(); }
  bool IsRewardPending() const { return _rewardPending; }

  static void Describe(tb::Fields<QZPfUIMenuPlayResultSuccess>& f);

 private:
  void _GrantGems(int gems);

  tb::Handle<QZPfUIActionTextTitle> _title;
  tb::Handle<QZProgressLevel> _progressLevel;
  tb::Handle<tb::RectTransform> _posProgressLevelScaledUp;
  tb::Handle<tb::Image> _imageSubSet;
  std::vector<tb::Handle<tb::Image>> _imageBacklight;
  tb::Handle<QZPfUIMoney> _money;
  tb::Handle<QZPfUIMoney> _gem;
  tb::Handle<QZPfUIMoney> _ticket;
  tb::Handle<tb::Image> _imageGemIcon;
  tb::Handle<tb::Text> _textCollectedMoney;
  tb::Handle<QZPfUISimpleButton> _btnContinueWithAD;
  tb::Handle<QZPfUISimpleButton> _btnContinue;
  bool _originalValueObtained = false;
  tb::Vec3 _originalPosProgressLevel{0.0f};
  tb::Vec3 _originalScaleProgressLevel{1.0f};
  bool _rewardPending = false;
};
