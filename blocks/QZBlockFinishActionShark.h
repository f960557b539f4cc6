// The shark's finish scene: 0.5 s after it begins water rises for 2 s,
// then a swimmer appears and, 1 s later, its call for help; the callback
// comes 3.5 s after the scene began (at once, with everything shown, in the
// instant form). Plays again on every request. The builder drives it.
#pragma once

#include "blocks/FinishWater.h"
#include "blocks/QZBlockFinishActionBase.h"

class QZBlockFinishActionShark : public QZBlockFinishActionBase {
 public:
  static constexpr float kDelayWater = 0.5f;
  static constexpr float kDelayHelp = 1.0f;

  // Set-up, only with all five references: water taken, scene, swimmer and
  // help symbol hidden.
  void Awake() override;
  void OnDestroy() override;
  void _ExecuteFinishAction(QZPfBlockBuilderBase* blockBuilder, bool executeInstantly, OnComplete onComplete) override;

  static void Describe(tb::Fields<QZBlockFinishActionShark>& f) {
    using S = QZBlockFinishActionShark;
    f.Inherit<QZBlockFinishActionBase>()
        .Add("_rootForAll", &S::_rootForAll)
        .Required()
        .Add("_waterBody", &S::_waterBody)
        .Required()
        .Add("_waterSurface", &S::_waterSurface)
        .Required()
        .Add("_character", &S::_character)
        .Required()
        .Add("_helpSymbol", &S::_helpSymbol)
        .Required();
  }

 private:
  tb::Routine _CoroutineExecute(tb::Handle<QZPfBlockBuilderBase> blockBuilder, OnComplete onComplete);

  tb::Handle<tb::Transform> _rootForAll;
  tb::Handle<tb::Transform> _waterBody;
  tb::Handle<tb::Transform> _waterSurface;
  tb::Handle<tb::Transform> _character;
  tb::Handle<tb::Transform> _helpSymbol;
  FinishWater _water;
  bool _setUp = false;  // the water was taken
};
