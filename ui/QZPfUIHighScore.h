// A marker with a high-score and a current-score label that glides to a
// height given in world space and counts its numbers, written as weights,
// towards new values; the current score snaps once within 10 of its target.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class QZPfUIHighScore : public tb::Component {
 public:
  void Start() override;
  void Update() override;

  void SetPositionInWorld(const tb::Vec3& posInWorld, bool moveInstantly);
  void SetPositionInScreen(const tb::Vec3& posInScreen);
  void SetPositionInCanvas(const tb::Vec3& posInCanvas);
  void ShowUIScore(bool bShow);
  bool IsVisible() const;
  void ShowHighScore(bool bShow);
  void ShowCurrentScore(bool bShow);
  void SetLineColor(const tb::Color& c);
  void SetHighScore(float weight, bool setInstantly);
  void SetCurrentScore(float weight, bool setInstantly);

  bool IsMoving() const { return _flagPos; }
  bool IsCounting() const { return _flagHighScoreValue || _flagCurrentScoreValue; }
  tb::RectTransform* marker() const { return _rootMove.Get(); }
  tb::Text* highScoreLabel() const { return _textHighScore.Get(); }
  tb::Text* currentScoreLabel() const { return _textCurrentScore.Get(); }

  static void Describe(tb::Fields<QZPfUIHighScore>& f);

 private:
  void _Set(tb::Text* label, float weight, bool setInstantly, float& target, bool& counting);
  // Eases the shown value towards its target and snaps it there when close.
  static void _Count(tb::Text* label, float k, float snapWithin, bool inclusive, float target, float& shown,
                     bool& counting);

  tb::Handle<tb::RectTransform> _rootMove;
  tb::Handle<tb::Text> _textHighScore;
  tb::Handle<tb::Text> _textCurrentScore;
  tb::Handle<tb::RectTransform> _rootHighScore;
  tb::Handle<tb::RectTransform> _rootCurrentScore;
  tb::Handle<tb::Image> _imageLine;
  tb::Color _colorForNormal{1.0f, 1.0f, 1.0f, 1.0f};
  tb::Color _colorForHighScore{1.0f, 0.0f, 0.0f, 1.0f};
  float _dampenFactorPos = 8.0f;
  float _dampenFactorScore = 20.0f;
  tb::Vec3 _targetPos{0.0f};
  bool _flagPos = false;
  float _targetHighScoreValue = 0.0f, _previousHighScoreValue = 0.0f;
  bool _flagHighScoreValue = false;
  float _targetCurrentScoreValue = 0.0f, _previousCurrentScoreValue = 0.0f;
  bool _flagCurrentScoreValue = false;
  tb::Vec2 _canvasSize{1080.0f, 1920.0f};
};
