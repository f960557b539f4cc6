// A pooled world-space text toast: set up and started by its caller, it pops,
// rises and fades, then returns itself to its pool TextShowingTime + 0.1 s
// (scaled) after the start. Nothing pops it yet.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Label3D.h"
#include "managers/IObjectPool.h"

class QZPfEffectToastMessage : public tb::Component, public IObjectPool {
 public:
  static constexpr float DefaultFontSize = 128.0f;

  float FontSize() const { return _fontSize; }
  // A negative size is ignored.
  void set_FontSize(float size);
  const std::string& Message() const { return _message; }
  void set_Message(std::string message);
  const tb::Color& TextColor() const { return _textColor; }
  // Reaches the label while a message is set.
  void set_TextColor(const tb::Color& color);
  float MoveUpDistance() const { return _moveUpDistance; }
  void set_MoveUpDistance(float distance) { _moveUpDistance = distance; }

  // A positive delay hides the label and waits that long once; the show
  // then runs as without a delay.
  void StartEffect(float delay);
  // Kills the label's colour and placement tweens.
  void StopEffect();

  void ObjectPopuped() override { _InitializeObjectPool(); }
  void ObjectReturned() override {}
  bool IsObjectUsing() override { return false; }
  void OnDestroy() override;

  float TextShowingTime = 2.5f;

  tb::Label3D* label() const { return _text.Get(); }

  static void Describe(tb::Fields<QZPfEffectToastMessage>& f) {
    f.Add("_text", &QZPfEffectToastMessage::_text).Add("_moveUpDistance", &QZPfEffectToastMessage::_moveUpDistance);
  }

 private:
  void _InitializeObjectPool();
  tb::Routine _CoroutineStartEffect(float delay);

  tb::Handle<tb::Label3D> _text;
  float _fontSize = DefaultFontSize;
  std::string _message;
  tb::Color _textColor = tb::Color::white;
  float _moveUpDistance = 2.0f;
  tb::RoutineHandle _show;
};
