// The pooled drag hint (kind 30002) of the build task's merge and install
// tutorials: after a delay a hand moves from one draggable thing to another,
// again and again, following both ends as they move, until it is stopped by
// its owner, its return to the pool, a held press or the loss of an end.
#pragma once

#include <cstdint>

#include "engine/core/Callback.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "level/QZPfUITutorialDragAndDropBase.h"

class QZPfUITutorialDragAndDrop : public QZPfUITutorialDragAndDropBase {
 public:
  enum class QZDragAndDropStage : std::int32_t { None = 0, Delay = 1, Move = 2, FinalStage = 3, BreakTimeForNext = 4 };

  bool IsStarted() const { return _stage != QZDragAndDropStage::None; }
  QZDragAndDropStage Stage() const { return _stage; }

  // Ignored while running; the hand shows when the delay is over. Each end
  // is pointed at by its draggable's centre (QZDragPosition), else its position.
  void StartTutorial(tb::Transform* from, tb::Transform* to, float delayTime) override;
  void StopTutorial();
  void SetOnStopTutorial(tb::Callback<> onStop) { _onTutorialStop = std::move(onStop); }
  void SetPositionInWorld(const tb::Vec3& posInWorld);

  void ObjectPopuped() override {}
  void ObjectReturned() override;
  bool IsObjectUsing() override { return false; }

  void Update() override;

  tb::Transform* Hand() const { return _pivotMove.Get(); }
  void set_autoDestroyOnTouch(bool value) { _autoDestroyOnTouch = value; }

  static void Describe(tb::Fields<QZPfUITutorialDragAndDrop>& f) {
    using T = QZPfUITutorialDragAndDrop;
    f.Add("_pivotMove", &T::_pivotMove)
        .Add("_moveDuration", &T::_moveDuration)
        .Add("_breakTimeForNextIteration", &T::_breakTimeForNextIteration)
        .Add("_autoDestroyOnTouch", &T::_autoDestroyOnTouch);
  }

 private:
  void _ShowHand(bool bShow);
  void _PlaceHandAt(const tb::Vec3& world);
  static tb::Vec3 _CenterOf(const tb::Transform* end);

  tb::Handle<tb::Transform> _pivotMove;
  float _moveDuration = 1.0f;
  float _breakTimeForNextIteration = 0.5f;
  bool _autoDestroyOnTouch = false;
  QZDragAndDropStage _stage = QZDragAndDropStage::None;
  tb::Callback<> _onTutorialStop;
  tb::Handle<tb::Transform> partFrom;
  tb::Handle<tb::Transform> partTo;
  float _elapsed = 0.0f;
  float _delayTime = 0.0f;
};
