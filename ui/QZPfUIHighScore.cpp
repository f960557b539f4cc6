/*
 * Eases a marker's position and two score labels towards stored targets. The setters either write
 * at once or store a target and raise a flag; Update then moves each flagged value by a share of
 * what is left and lowers the flag on arrival. Position and scores have their own damping factors,
 * and the three flags run independently of each other.
 */
#include "ui/QZPfUIHighScore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/ColorField.h"
#include "foundation/MyHelper.h"
#include "foundation/UmbGlobal.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(QZPfUIHighScore);

void QZPfUIHighScore::Describe(tb::Fields<QZPfUIHighScore>& f) {
  using H = QZPfUIHighScore;
  f.Add("_rootMove", &H::_rootMove)
      .Add("_textHighScore", &H::_textHighScore)
      .Add("_textCurrentScore", &H::_textCurrentScore)
      .Add("_rootHighScore", &H::_rootHighScore)
      .Add("_rootCurrentScore", &H::_rootCurrentScore)
      .Add("_imageLine", &H::_imageLine)
      .Add("_colorForNormal", &H::_colorForNormal)
      .Add("_colorForHighScore", &H::_colorForHighScore)
      .Add("_dampenFactorPos", &H::_dampenFactorPos)
      .Add("_dampenFactorScore", &H::_dampenFactorScore);
}

void QZPfUIHighScore::Start() {
  // If no canvas is found, the default size of 1080 by 1920 stays in use.
  if (tb::Canvas* canvas = MyHelper::FindCanvasOf(_rootMove.Get())) _canvasSize = MyHelper::GetCanvasSize(canvas);
}

void QZPfUIHighScore::SetPositionInWorld(const tb::Vec3& posInWorld, bool moveInstantly) {
  tb::RectTransform* root = _rootMove.Get();
  if (!root) return;
  const float y = MyHelper::WorldToCanvasPoint(posInWorld, root).y;
  // Only the height follows the world point; x is half the canvas width, 540 on a canvas 1080
  // wide.
  const tb::Vec3 target(_canvasSize.x / 2.0f, y, 0.0f);
  if (moveInstantly) {
    root->set_localPosition(target);
    return;
  }
  _targetPos = target;
  _flagPos = true;
}

void QZPfUIHighScore::SetPositionInScreen(const tb::Vec3& posInScreen) {
  if (tb::RectTransform* root = _rootMove.Get())
    root->set_localPosition(MyHelper::ScreenToCanvasPoint(posInScreen, root));
}

void QZPfUIHighScore::SetPositionInCanvas(const tb::Vec3& posInCanvas) {
  if (tb::RectTransform* root = _rootMove.Get()) root->set_localPosition(posInCanvas);
}

// Shared by both scores: the references pick which target and flag to change. The label itself is
// left alone when counting, since Update rewrites it each frame until the target is reached.
void QZPfUIHighScore::_Set(tb::Text* label, float weight, bool setInstantly, float& target, bool& counting) {
  if (!label) return;
  if (setInstantly) {
    label->set_text(UmbGlobal::WeightToString(weight));
    return;
  }
  target = weight;
  counting = true;
}

void QZPfUIHighScore::SetHighScore(float weight, bool setInstantly) {
  _Set(_textHighScore.Get(), weight, setInstantly, _targetHighScoreValue, _flagHighScoreValue);
}

void QZPfUIHighScore::SetCurrentScore(float weight, bool setInstantly) {
  _Set(_textCurrentScore.Get(), weight, setInstantly, _targetCurrentScoreValue, _flagCurrentScoreValue);
}

// Moves the shown value by the share k of the remaining gap. With k 0.5, a target of 100 and a
// snap distance of 10, a value at 0 goes to 50, 75 and 87.5; the next step gives 93.75, whose gap
// of 6.25 snaps it to 100.
void QZPfUIHighScore::_Count(tb::Text* label, float k, float snapWithin, bool inclusive, float target, float& shown,
                             bool& counting) {
  shown += k * (target - shown);
  const float gap = std::fabs(shown - target);
  if (inclusive ? gap <= snapWithin : gap < snapWithin) {
    // Easing alone only creeps closer, so without the snap the flag could stay up and the label
    // miss its exact target.
    shown = target;
    counting = false;
  }
  if (label) label->set_text(UmbGlobal::WeightToString(shown));
}

void QZPfUIHighScore::Update() {
  const float dt = tb::Time::deltaTime();
  // A share above 1 would overshoot the target, so both shares are held within 0 and 1.
  const float kp = std::clamp(MyHelper::DampenFactor(_dampenFactorPos, dt), 0.0f, 1.0f);
  const float ks = std::clamp(MyHelper::DampenFactor(_dampenFactorScore, dt), 0.0f, 1.0f);
  if (_flagPos) {
    if (tb::RectTransform* root = _rootMove.Get()) {
      tb::Vec3 p = root->localPosition();
      p += kp * (_targetPos - p);
      if (glm::length(_targetPos - p) <= 0.01f) {
        p = _targetPos;
        _flagPos = false;
      }
      root->set_localPosition(p);
    } else {
      // With the marker gone the glide is dropped; otherwise IsMoving would stay true.
      _flagPos = false;
    }
  }
  // The high score snaps within 0.01, the current score below 10, so the current score ends its
  // count much earlier.
  if (_flagHighScoreValue)
    _Count(_textHighScore.Get(), ks, 0.01f, true, _targetHighScoreValue, _previousHighScoreValue, _flagHighScoreValue);
  if (_flagCurrentScoreValue)
    _Count(_textCurrentScore.Get(), ks, 10.0f, false, _targetCurrentScoreValue, _previousCurrentScoreValue,
           _flagCurrentScoreValue);
}

// Switches the whole marker, whereas ShowHighScore and ShowCurrentScore each switch one part.
void QZPfUIHighScore::ShowUIScore(bool bShow) { uisupport::SetActive(_rootMove.Get(), bShow); }

bool QZPfUIHighScore::IsVisible() const { return uisupport::ActiveSelf(_rootMove.Get()); }

void QZPfUIHighScore::ShowHighScore(bool bShow) { uisupport::SetActive(_rootHighScore.Get(), bShow); }

void QZPfUIHighScore::ShowCurrentScore(bool bShow) { uisupport::SetActive(_rootCurrentScore.Get(), bShow); }

void QZPfUIHighScore::SetLineColor(const tb::Color& c) {
  if (tb::Image* line = _imageLine.Get()) line->set_color(c);
}
