// The level progress bar of the HUD and the success screen: a slider that
// eases toward the built share of the figure, a row of slots along it (the
// last shown one larger and the only one that can be tapped) and a gem icon
// marking a gem bonus. Its owner sends the value, slot count, icons and data.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "ui/QZProgressLevelItem.h"
#include "ui/QZUILayoutArrange.h"

class QZProgressLevel : public tb::Component {
 public:
  tb::Callback<QZProgressLevelItem*> OnButtonLevelProgressItem;

  void Awake() override;
  void Start() override;
  void Update() override;

  void SetValue(float val, bool progressively);
  float GetValue() const { return _value; }
  void ShowProgress(bool bShow);
  // A count of 0 or less is ignored; more than there are slots shows them all.
  void SetProgressItemCount(int count);
  int GetProgressItemCount() const { return _validItemCount; }
  int SlotCount() const { return static_cast<int>(_items.size()); }
  void SetProgressItemIcon(int index, std::shared_ptr<tb::Sprite> sprite);
  void ShowProgressItemIcon(int index, bool bShow);
  void SetProgressItemCustomData(int index, std::any customData);
  QZProgressLevelItem* GetProgressItem(int index) const;
  void SetEnabled(bool bEnabled) { _enabledItemButton = bEnabled; }
  bool GetEnabled() const { return _enabledItemButton; }
  tb::Vec3 GetGemIconPosition(int gemIndex) const;
  void ShowGemIcon(bool bShow);
  bool IsGemIconShown() const;
  const std::string& Level() const { return _level; }
  void set_Level(const std::string& level) { _level = level; }
  tb::RectTransform* rectTransform() const { return _rectTransform.Get(); }
  tb::Slider* slider() const { return _slider.Get(); }
  bool IsEasing() const { return _flagUpdateValue; }

  static void Describe(tb::Fields<QZProgressLevel>& f) {
    f.Add("_layoutArrange", &QZProgressLevel::_layoutArrange)
        .Add("_slider", &QZProgressLevel::_slider)
        .Add("_gemIcon", &QZProgressLevel::_gemIcon);
  }

 private:
  bool _HasParts() const { return _layoutArrange && _slider && _gemIcon; }
  void _FillItems();
  void _OnItemButtonClicked(QZProgressLevelItem* item);

  tb::Handle<QZUILayoutArrange> _layoutArrange;
  tb::Handle<tb::Slider> _slider;
  tb::Handle<tb::Image> _gemIcon;
  tb::Handle<tb::RectTransform> _rectTransform;
  float _value = 0.0f;
  bool _flagUpdateValue = false;
  std::string _level;
  bool _enabledItemButton = true;
  std::vector<tb::Handle<QZProgressLevelItem>> _items;
  int _validItemCount = 0;
};
