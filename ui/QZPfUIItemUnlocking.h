// Unlock progress: the percentage runs from `From` to `To` over its
// duration while the foreground empties to show the unlocked picture.
#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "managers/IObjectPool.h"

// Plays one unlock animation per use from a pool. ObjectPopuped runs Cleanup, which stops the run
// and resets range, title and fill, so From, To and the title are set after that and before
// ShowItemUnlocking. Cleanup leaves the two sprites and the duration alone.
class QZPfUIItemUnlocking : public tb::Component, public IObjectPool {
 public:
  void Update() override;

  void set_From(float from);
  // Draws nothing by itself; the text follows at the next Update of a run.
  void set_To(float to) { _to = to; }
  void set_TitleText(const std::string& title);
  bool ShowItemUnlocking();
  void SetUnlockItemSprite(std::shared_ptr<tb::Sprite> sprite);
  void Cleanup();
  bool IsRunning() const { return _running; }

  void ObjectPopuped() override { Cleanup(); }

  tb::Image* foreground() const { return _imgForeground.Get(); }
  tb::Text* percentage() const { return _textPercentage.Get(); }

  static void Describe(tb::Fields<QZPfUIItemUnlocking>& f);

 private:
  void _ShowPercentage(float value);

  tb::Handle<tb::Image> _imgForeground;
  tb::Handle<tb::Image> _imgBackground;
  tb::Handle<tb::Text> _textTitle;
  tb::Handle<tb::Text> _textPercentage;
  float _duration = 1.0f;
  bool _running = false;
  float _elapsed = 0.0f;
  float _from = 0.0f;
  float _to = 0.0f;
  std::string _titleText;
};
