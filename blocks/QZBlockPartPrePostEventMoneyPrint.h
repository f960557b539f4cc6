// The money printer figure's printing, a post event of one of its build
// steps: it shows the paper roll, and after the roll's start delay every
// press event of the printer's animation feeds a new pooled sheet out of
// the machine. The feed pushes the older sheets along; the second one gets
// the printed look; at five, the oldest is cut off and thrown forward under
// physics. At most _paperpieceMaxSlicedCount cut sheets stay out. All its
// timing follows the figure's speed. The builder drives it; the sheets stay
// children of this object, so they go with the figure.
#pragma once

#include <vector>

#include "blocks/QZBlockPartBase.h"
#include "blocks/QZBlockPartPrePostEventBase.h"
#include "blocks/QZPfBlockPartMoneyPrinterPaperPiece.h"
#include "engine/core/Transform.h"

class QZBlockPartPrePostEventMoneyPrint : public QZBlockPartPrePostEventBase {
 public:
  static constexpr float PAPERPIECE_DEPTH = 4.0f;
  static constexpr int PAPERPIECE_MAX_COUNT = 5;
  static constexpr int PAPERPIECE_INDEX_PRINT = 1;
  static constexpr float kCutForce = 150.0f;

  // Set-up, stopping without the roll part or the relay: the relay is bound
  // to the press handler and the roll hidden.
  void _MyAwake() override;
  void Update() override;
  // Every run shows the roll again with its sound and restarts the delay.
  void ExecutePostEvent(QZPfBlockBuilderBase* blockBuilder, bool executeInstantly) override;
  void SetAnimationSpeed(float speed) override { _animationSpeed = speed; }
  // Every sheet back to the pool; the next press starts a new feed.
  void Cleaup() override;

  void _OnFireMoneyPrinterPress();
  bool IsStarted() const { return _flagStarted; }
  // Newest first.
  const std::vector<tb::Handle<QZPfBlockPartMoneyPrinterPaperPiece>>& PaperPieces() const { return _paperPiece; }
  // Oldest first.
  const std::vector<tb::Handle<QZPfBlockPartMoneyPrinterPaperPiece>>& PaperSliced() const { return _paperSliced; }

  static void Describe(tb::Fields<QZBlockPartPrePostEventMoneyPrint>& f) {
    using M = QZBlockPartPrePostEventMoneyPrint;
    f.Inherit<QZBlockPartPrePostEventBase>()
        .Add("_partPaperToRoll", &M::_partPaperToRoll)
        .Add("_moveDirection", &M::_moveDirection)
        .Add("_animEventReceiver", &M::_animEventReceiver)
        .Add("_paperpieceMaxSlicedCount", &M::_paperpieceMaxSlicedCount)
        .Add("_periodPress", &M::_periodPress)
        .Add("_animationDurationOfPaperRoll", &M::_animationDurationOfPaperRoll);
  }

 private:
  void _Update(float deltaTime);
  void _MovePaperPiece();
  void _TryToRemoveSlicedPaper();

  tb::Handle<QZBlockPartBase> _partPaperToRoll;
  tb::Handle<tb::Transform> _moveDirection;
  tb::Handle<tb::Transform> _animEventReceiver;  // the object of the press event's relay
  int _paperpieceMaxSlicedCount = 10;
  float _periodPress = 1.0f;
  float _animationDurationOfPaperRoll = 1.0f;
  bool _flagStarted = false;
  float _animationSpeed = 1.0f;
  float _elapseAfterLastPress = 0.0f;
  float _remainedForDelayStart = 0.0f;
  std::vector<tb::Handle<QZPfBlockPartMoneyPrinterPaperPiece>> _paperSliced;
  std::vector<tb::Handle<QZPfBlockPartMoneyPrinterPaperPiece>> _paperPiece;
};
