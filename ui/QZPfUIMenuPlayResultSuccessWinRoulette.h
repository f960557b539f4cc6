// A level-result screen that counts the level's money up, then swings the
// multiplier needle: a rewarded video stops it and banks the coins times
// its zone; Next banks them once.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "managers/QZRewardElement.h"
#include "ui/PfUIChooseMultiplier.h"
#include "ui/QZPfUIImageButton.h"
#include "ui/QZPfUIScoreResult.h"
#include "ui/RouletteResultBase.h"

class QZPfUIMenuPlayResultSuccessWinRoulette : public RouletteResultBase {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void _OnButtonShowADAndCollect(QZPfUIImageButton* btn);
  void _OnButtonNext(QZPfUIImageButton* btn);
  void _OnSpinBonusWheelValueChanged(float multiplier);
  void _OnRewardVideoClosed(bool bSuccess, bool bComplete, QZRewardElement::QZRewardMainType main,
                            QZRewardElement::QZRewardSubType sub, float value);

  // These three accessors pass on what the handle yields, which may be null, so a caller tests the
  // result before using it.
  PfUIChooseMultiplier* needle() const { return _spinBonusWheel.Get(); }
  QZPfUIImageButton* spinButton() const { return _btnSpinBonusButton.Get(); }
  QZPfUIImageButton* nextButton() const { return _btnNext.Get(); }

  static void Describe(tb::Fields<QZPfUIMenuPlayResultSuccessWinRoulette>& f);

 protected:
  void _BeforeCollect() override;
  // Constant for this class: the answer depends neither on the reward nor on which button was
  // pressed.
  bool _WaitBeforeSync() const override { return true; }

 private:
  bool _Ready() const;
  // A routine can be suspended between steps, so the parts it works on may change or go away
  // before it resumes.
  tb::Routine _CoroutineShow();
  void _EnableButtons(bool bEnable);
  void _Pop(tb::Component* c, float duration);

  // Parts are held as handles, not owned pointers: this screen does not delete them, and each has
  // to be looked up through Get() at the time of use.
  tb::Handle<PfUIChooseMultiplier> _spinBonusWheel;
  tb::Handle<QZPfUIImageButton> _btnSpinBonusButton;
  tb::Handle<QZPfUIImageButton> _btnNext;
  tb::Handle<QZPfUIScoreResult> _scoreResult;
  tb::Handle<tb::Text> _textPerfect;
  tb::Handle<tb::Image> _iconVideo;
};
