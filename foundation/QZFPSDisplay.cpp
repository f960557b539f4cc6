/*
 * Update keeps a running average of the frame time, and OnGUI turns it into the label's text and
 * rectangle.
 */
#include "foundation/QZFPSDisplay.h"

#include "engine/core/Engine.h"
#include "engine/text/Format.h"

REGISTER_COMPONENT(QZFPSDisplay);

// Real frame time: a paused game (time scale 0) still draws frames.
void QZFPSDisplay::Update() { _deltaTime += (tb::Time::unscaledDeltaTime() - _deltaTime) * 0.1f; }

void QZFPSDisplay::OnGUI() {
  if (!mStyle) return;
  const tb::Engine& engine = tb::Engine::Current();
  const int w = engine.screenWidth();
  const int h = engine.screenHeight();
  // Integer arithmetic: a height of 1080 gives a label 21 pixels high.
  drawnRect = {4.0f, 16.0f, static_cast<float>(w), static_cast<float>(h * 2 / 100)};
  const float fps = _deltaTime > 0.0f ? 1.0f / _deltaTime : 0.0f;
  drawnText = tb::Format("   {0:0.} FPS", fps);
}
