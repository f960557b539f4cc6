// The game's on-screen notice: a pooled label that its caller (the hub's
// "not enough" shortcut, the build task, the result screens, the main menu)
// sets up, places and starts; it then jumps up a little, rises and fades, and
// returns itself to its pool TextShowingTime + 0.1 s (scaled) after the start.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/RichText.h"
#include "foundation/Define.h"
#include "managers/IObjectPool.h"
#include "managers/IUIEffectToastMessage.h"

class QZPfUIEffectToastMessage : public tb::Component, public IObjectPool, public IUIEffectToastMessage {
 public:
  static constexpr float DefaultFontSize = 128.0f;

  float FontSize() const { return _fontSize; }
  void set_FontSize(float size) override;  // a negative size is ignored
  const std::string& Message() const { return _message; }
  void set_Message(const std::string& message) override;
  const tb::Color& TextColor() const { return _textColor; }
  void set_TextColor(const tb::Color& color) override;

  // Each sets the label's local position inside its canvas (canvas units).
  void SetPositionInWorld(const tb::Vec3& posInWorld);
  void SetPositionInScreen(const tb::Vec3& posInScreen);
  void SetPositionInCanvas(const tb::Vec3& posInCanvas);
  void SetPositionToCenter() override;

  // A positive delay hides the label and waits that long once; the show
  // then runs as without a delay. A new start replaces a running show.
  void StartEffect(float delay) override;
  // Kills the label's placement and colour tweens without completing them.
  void StopEffect();

  void ObjectPopuped() override;
  void ObjectReturned() override {}
  bool IsObjectUsing() override { return false; }
  void OnDestroy() override { StopEffect(); }

  float TextShowingTime = 2.5f;
  tb::Vec3 TextMoveOffset{0.0f, 0.1f * Define::CanvasHeight, 0.0f};

  tb::RichText* label() const { return _text.Get(); }

  static void Describe(tb::Fields<QZPfUIEffectToastMessage>& f) { f.Add("_text", &QZPfUIEffectToastMessage::_text); }

 private:
  tb::Routine _CoroutineStartEffect(float delay);

  tb::Handle<tb::RichText> _text;
  float _fontSize = DefaultFontSize;
  std::string _message;
  tb::Color _textColor = tb::Color::white;
  tb::RoutineHandle _show;
};
