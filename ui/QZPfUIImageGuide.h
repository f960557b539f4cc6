// The pooled full-screen picture guide: pops in, and the next press plays
// the click sound, hides it, calls the opener's close action and returns it
// to its pool. The press that opened it (a click fires on release) has gone
// by then, so it never closes in the frame it opens.
#pragma once

#include "engine/ui/Image.h"
#include "level/QZPfUIImageGuideBase.h"

class QZPfUIImageGuide : public QZPfUIImageGuideBase {
 public:
  static constexpr float kEffectDuration = 0.5f;

  void Update() override;
  void OnDestroy() override;

  void SetGuideImage(std::shared_ptr<tb::Sprite> sprite);
  void SetImage(std::shared_ptr<tb::Sprite> sprite) override { SetGuideImage(std::move(sprite)); }
  void ShowGuide(bool withEffect) override;
  void HideGuide(bool withEffect);
  void SetOnClose(tb::Callback<> onClose) { OnClose = std::move(onClose); }
  bool IsShowing() const { return _isShowing; }

  void ObjectReturned() override;

  tb::Transform* pivot() const { return _pivot.Get(); }

  static void Describe(tb::Fields<QZPfUIImageGuide>& f) {
    f.Add("_pivot", &QZPfUIImageGuide::_pivot).Add("_imageGuide", &QZPfUIImageGuide::_imageGuide);
  }

 private:
  tb::Handle<tb::Transform> _pivot;
  tb::Handle<tb::Image> _imageGuide;
  bool _isShowing = false;
};
