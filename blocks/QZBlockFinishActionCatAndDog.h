// The cat and dog's finish scene: the figure turns and shrinks, water rises
// around them for 2 s, then the fish and the two fishing rods appear; the
// callback comes 3.0 s after the scene began (0.5 s, without water, fish or
// rods, in the instant form). Plays again on every request. The builder
// drives it.
#pragma once

#include "blocks/FinishWater.h"
#include "blocks/QZBlockFinishActionBase.h"

class QZBlockFinishActionCatAndDog : public QZBlockFinishActionBase {
 public:
  static constexpr float kDurationTurn = 0.5f;
  static constexpr float kDelayWater = 0.5f;

  // Set-up, only with all six references: rods hidden, water taken, scene
  // and fish hidden.
  void Awake() override;
  void OnDestroy() override { FinishWater::Kill(_waterBody.Get(), _waterSurface.Get()); }
  void _ExecuteFinishAction(QZPfBlockBuilderBase* blockBuilder, bool executeInstantly, OnComplete onComplete) override;
  void Cleaup() override;

  static void Describe(tb::Fields<QZBlockFinishActionCatAndDog>& f) {
    using C = QZBlockFinishActionCatAndDog;
    f.Inherit<QZBlockFinishActionBase>()
        .Add("_rootForAll", &C::_rootForAll)
        .Required()
        .Add("_rootForFish", &C::_rootForFish)
        .Required()
        .Add("_fishingLodCat", &C::_fishingLodCat)
        .Required()
        .Add("_fishingLodDog", &C::_fishingLodDog)
        .Required()
        .Add("_waterBody", &C::_waterBody)
        .Required()
        .Add("_waterSurface", &C::_waterSurface)
        .Required();
  }

 private:
  tb::Routine _CoroutineExecute(tb::Handle<QZPfBlockBuilderBase> blockBuilder, bool executeInstantly,
                                OnComplete onComplete);

  tb::Handle<tb::Transform> _rootForAll;
  tb::Handle<tb::Transform> _rootForFish;
  tb::Handle<tb::Transform> _fishingLodCat;
  tb::Handle<tb::Transform> _fishingLodDog;
  tb::Handle<tb::Transform> _waterBody;
  tb::Handle<tb::Transform> _waterSurface;
  FinishWater _water;
  bool _setUp = false;  // the water was taken
};
