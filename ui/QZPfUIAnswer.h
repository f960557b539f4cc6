// The answer reveal: a copy of the answer picture pops in, flies and
// shrinks onto the answer's place, then the answer itself pops in. Shown
// once.
#pragma once

#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class QZPfUIAnswer : public tb::Component {
 public:
  void Awake() override;
  void OnDestroy() override;
  void ShowAnswer();
  bool IsShown() const { return _shown; }

  static void Describe(tb::Fields<QZPfUIAnswer>& f);

 private:
  tb::Routine _CoroutineShowAnswer();

  tb::Handle<tb::RectTransform> _rootAnswer;
  tb::Handle<tb::Image> _imageAnswer;
  tb::Handle<tb::Image> _answerTemp;
  std::shared_ptr<tb::Sprite> _answerSprite;
  bool _shown = false;
};
