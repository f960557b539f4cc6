// Shows the frame rate, smoothed over about ten frames, as a green label in
// the upper-left corner: "   60 FPS". The engine draws no immediate-mode GUI,
// so OnGUI only lays the label out (drawnText, drawnRect) for a GUI pass or a test.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Rect.h"

class QZFPSDisplay : public tb::Component {
 public:
  // The label's look: upper-left text, no background.
  struct LabelStyle {
    int fontSize = 30;
    tb::Color textColor{0.0f, 1.0f, 0.0f, 1.0f};
    bool upperLeft = true;
    bool background = false;
  };

  float _deltaTime = 0;
  std::optional<LabelStyle> mStyle;  // made at creation
  std::string drawnText;
  tb::Rect drawnRect;

  void Awake() override { mStyle = LabelStyle{}; }
  void Update() override;
  void OnGUI();
};
