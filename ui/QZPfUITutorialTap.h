// The pooled tap hint (kinds 30001 and 30101): a hand with a looping
// flip-book, placed over a world point. The build task starts its tap-fast
// hint and hears when it stops; the return to the pool stops it first.
#pragma once

#include "effects/QZUISpriteAnimation.h"
#include "engine/core/Callback.h"
#include "level/QZPfUITutorialTapBase.h"
#include "ui/TutorialBase.h"

class QZPfUITutorialTap : public TutorialBaseOf<QZPfUITutorialTapBase> {
 public:
  void StartTutorial() override;
  void StopTutorial() override;
  void SetPositionInWorld(const tb::Vec3& posInWorld);
  void SetOnTutorialStop(tb::Callback<> stop) { onStop = std::move(stop); }

  void ObjectPopuped() override {}
  void ObjectReturned() override;
  bool IsObjectUsing() override { return false; }

  static void Describe(tb::Fields<QZPfUITutorialTap>& f) {
    f.Inherit<TutorialBaseOf<QZPfUITutorialTapBase>>()
        .Add("_pivotMove", &QZPfUITutorialTap::_pivotMove)
        .Add("_spriteAnimation", &QZPfUITutorialTap::_spriteAnimation);
  }

 private:
  tb::Handle<tb::Transform> _pivotMove;
  tb::Handle<QZUISpriteAnimation> _spriteAnimation;
};
