// What the two coin-paying level-result screens share: the money counter,
// the controller they go on with, the stored result and the collect
// routine that banks the level's coins (with the advert multiplier), flies
// a coin burst into the counter and then goes on to the next level. A
// collect runs once: taps during it are ignored.
#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "level/ControllerGame.h"
#include "ui/QZPfUIMoney.h"

class RouletteResultBase : public tb::Component {
 public:
  int levelNumber() const { return _levelNumber; }
  void set_levelNumber(int n) { _levelNumber = n; }
  void SetController(ControllerGame* c) { _controller = tb::Handle<ControllerGame>(c); }
  void SetResultInfomation(float totalMoney, float collectedCellCount, float accuracy, float accuracyBonusRate,
                           int accuracyBonusCoin);
  bool IsCollecting() const { return _collecting; }
  void _Initialize() {}

  // The red notice of these screens, at (0.5, 0.4) of the reference canvas.
  static void ShowToast(std::string_view message);

 protected:
  void _SyncMoney();
  // Banks the coins, flies them, then the next level; false when a collect
  // already runs (or ran).
  bool _StartCollectThenNextLevel();
  virtual void _BeforeCollect() {}
  // Whether the coin routine waits before syncing the counter (else after).
  virtual bool _WaitBeforeSync() const { return false; }

  tb::Handle<QZPfUIMoney> _money;
  tb::Handle<ControllerGame> _controller;
  float _totalMoney = 0.0f;
  float _score = 0.0f;
  int _levelNumber = 1;

 private:
  tb::Routine _CoroutineProcessCoinCollectThenNext();
  tb::Routine _CoroutineShowCoinCollectionEffect(float delay, float coins);

  bool _collecting = false;
};
