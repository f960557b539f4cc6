// The title banner of the result screens: its coloured frame stretches open
// along x, then its text pops in; with a hide effect it closes again, calls
// the closing action and goes back to its pool.
#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "managers/IObjectPool.h"

class QZPfUIActionTextTitle : public tb::Component, public IObjectPool {
 public:
  static constexpr float kMoveTime = 0.25f;
  static constexpr float kHoldTime = 0.75f;

  void Awake() override;
  void OnDestroy() override;

  std::string TextTitle() const { return _textTitle ? _textTitle->text() : std::string(); }
  void set_TextTitle(const std::string& title);
  void StartEffect(bool showRedFrame, bool bEffectShow, bool bEffectHide, tb::Callback<> onClosing);
  void ShowObject(bool bShow);
  void _ShowImageFrameRed(bool bShowRed);

  void ObjectPopuped() override { _pooled = true; }
  void ObjectReturned() override;

  tb::RectTransform* frame() const { return _titleFrame.Get(); }
  tb::Text* title() const { return _textTitle.Get(); }
  tb::Image* redFrame() const { return _imgeFrameRed.Get(); }
  tb::Image* greenFrame() const { return _imgeFrameGreen.Get(); }

  static void Describe(tb::Fields<QZPfUIActionTextTitle>& f);

 private:
  tb::Routine _CoroutineShowEffect(bool bEffectShow, bool bEffectHide, tb::Callback<> onClosing);
  void _KillTweens();

  tb::Handle<tb::RectTransform> _titleFrame;
  tb::Handle<tb::Text> _textTitle;
  tb::Handle<tb::Image> _imgeFrameRed;
  tb::Handle<tb::Image> _imgeFrameGreen;
  // Only a banner handed out by the pool goes back to it; a screen's own
  // banner stays on its screen.
  bool _pooled = false;
};
