// A score label and a money label whose money counts up from 0 over half a
// second, with the wheel-spin loop and a light vibration while it counts.
#pragma once

#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

class QZPfUIScoreResult : public tb::Component {
 public:
  static constexpr float kDelay = 0.2f;
  static constexpr float kCountTime = 0.5f;

  void Awake() override;

  void SetScoreResult(float score, float money);
  // The count-up; callers run it to its end. Stopped early (its host hidden),
  // it still stops the loop sound and the vibration.
  tb::Routine CoroutineShowCoinAdding();
  float CurrentMoney() const { return _currentMoney; }

  tb::Text* moneyLabel() const { return _textMoney.Get(); }
  tb::Text* scoreLabel() const { return _textScore.Get(); }

  static void Describe(tb::Fields<QZPfUIScoreResult>& f) {
    f.Add("_textMoney", &QZPfUIScoreResult::_textMoney).Add("_textScore", &QZPfUIScoreResult::_textScore);
  }

 private:
  void _WriteLabels();

  tb::Handle<tb::Text> _textMoney;
  tb::Handle<tb::Text> _textScore;
  float _score = 0.0f;
  float _initialMoney = 0.0f;
  float _totalMoney = 0.0f;
  float _currentMoney = 0.0f;
};
