// The dog's finish scene: it turns and shrinks briefly, and from then on a
// speech bubble swells and fades every 3 s with a new random line. Runs
// once; the builder drives it.
#pragma once

#include <string>
#include <vector>

#include "blocks/QZBlockFinishActionBase.h"
#include "engine/anim/CurveFields.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Label3D.h"

class QZBlockFinishActionDog : public QZBlockFinishActionBase {
 public:
  static constexpr float kDurationTurn = 0.15f;
  static constexpr float kPeriodChatShow = 3.0f;
  // The first line changes 0.2 s after the start.
  static constexpr float kElapsedAtStart = 2.8f;

  // Set-up, only with the scene root, the bubble, the label and a line: the
  // bubble's scale taken, the bubble at size 0, the scene hidden.
  void Awake() override;
  void Update() override;
  void _ExecuteFinishAction(QZPfBlockBuilderBase* blockBuilder, bool executeInstantly, OnComplete onComplete) override;

  static void Describe(tb::Fields<QZBlockFinishActionDog>& f) {
    using D = QZBlockFinishActionDog;
    f.Inherit<QZBlockFinishActionBase>()
        .Add("_rootForAll", &D::_rootForAll)
        .Required()
        .Add("_chatCloud", &D::_chatCloud)
        .Required()
        .Add("_textDialog", &D::_textDialog)
        .Required()
        .Add("_curveChatCloudScalePattern", &D::_curveChatCloudScalePattern)
        .Add("_dialogText", &D::_dialogText)
        .Required();
  }

 private:
  tb::Routine _CoroutineExecute(tb::Handle<QZPfBlockBuilderBase> blockBuilder, OnComplete onComplete);
  void _SetChatCloudScale(float scale);
  void _SetRandomText();

  tb::Handle<tb::Transform> _rootForAll;
  tb::Handle<tb::Transform> _chatCloud;
  tb::Handle<tb::Label3D> _textDialog;
  tb::AnimationCurve _curveChatCloudScalePattern;
  std::vector<std::string> _dialogText;
  tb::Vec3 _originalChatCloudScale{1.0f};
  bool _flagStarted = false;
  float _elapsed = 0.0f;
};
