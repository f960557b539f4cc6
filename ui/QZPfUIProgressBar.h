// A gauge drawn by resizing an inner image inside an outlined background,
// horizontal or vertical, with optional record gauges and marks of earlier
// values, an optional colour gradient over the value, a baked gradient
// background and one alpha for all parts. The template play widgets use it.
#pragma once

#include <cstdint>
#include <vector>

#include "effects/QZGradientColorItem.h"
#include "effects/QZTextureGradientMakerUIImage.h"
#include "engine/math/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

class QZPfUIProgressBar : public tb::Component {
 public:
  enum class BarType : std::int32_t { Horizontal = 0, Vertical = 1 };

  void Awake() override;

  float Value() const { return _value; }
  void set_Value(float value);
  bool ShowCustomText() const { return _showCustomText; }
  void set_ShowCustomText(bool show);
  BarType barType() const { return _barType; }
  void SetCustomText(const std::string& str);
  void SetPosition(const tb::Vec3& pos);
  void SetAlphaValue(float alphaValue);
  void ShowProgressBar(bool bShow) { object()->SetActive(bShow); }
  tb::Vec3 GetLocalPositionOfGuageTop() { return GetLocalPositionOfGuage(_value); }
  tb::Vec3 GetLocalPositionOfGuage(float val);
  void SetRecordSlotCount(int count);
  void SetRecordValue(int record, float val);
  void MakeBackgroundGradient(const std::vector<QZGradientColorItem>& colorItems);
  void RevertBackgroundGradient();
  bool IsValidated() const { return _awakeCalled; }
  tb::Image* guage() const { return _imgGuage.Get(); }

  static void Describe(tb::Fields<QZPfUIProgressBar>& f);

 private:
  void _ValidateAwake();
  bool _RecordArraysUsable() const;
  void _UpdateUIGuage();
  // Size and local position of a gauge drawn at v over (w, h).
  void _Draw(tb::RectTransform* rect, tb::Vec2 size, float v) const;

  tb::Handle<tb::Image> _imgBackgroundOutline;
  tb::Handle<tb::Image> _imgBackgroundInside;
  tb::Handle<tb::Image> _imgGuage;
  std::vector<tb::Handle<tb::Image>> _imgRecordGuage;
  std::vector<tb::Handle<tb::Image>> _imgRecordIndicator;
  tb::Handle<tb::RichText> _textCustom;
  bool _showCustomText = false;
  tb::Handle<QZTextureGradientMakerUIImage> _gradientMaker;
  BarType _barType = BarType::Horizontal;
  bool _useCustomColorGradient = false;
  tb::Gradient _customColorGradient{{{tb::Color::red, 0.0f}, {tb::Color::green, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}}};
  float _value = 0.0f;
  tb::Vec2 _progressBarSize{100.0f, 500.0f};
  tb::Handle<tb::RectTransform> _rectTBackgroundOutline, _rectTBackgroundInside, _rectTGuage, _rTransfom;
  float _alphaValue = 1.0f;
  bool _fitGuageToInside = true;
  bool _showRecordGuage = false;
  bool _awakeCalled = false;
};
