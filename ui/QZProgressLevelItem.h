// One slot of a level progress bar: an icon for the build step it stands for
// and a data object its owner attaches (the build task stores the step).
// A click raises OnButtonClicked with the slot; the bar passes on only taps
// on its last shown slot. Dummy children are spacers, not slots.
#pragma once

#include <any>

#include "engine/ui/Image.h"
#include "level/QZPfUIMenuPlayingBase.h"

class QZProgressLevelItem : public QZProgressLevelItemBase {
 public:
  tb::Callback<QZProgressLevelItem*> OnButtonClicked;

  void SetItemIcon(std::shared_ptr<tb::Sprite> sprite);
  void ShowItemIcon(bool bShow);
  const std::any& GetCustomData() const { return _customData; }
  void SetCustomData(std::any d) { _customData = std::move(d); }
  bool IsDummy() const { return _isDummy; }
  tb::Image* icon() const { return _imageIcon.Get(); }

  void _OnButtonClicked() { OnButtonClicked(this); }

  static void Describe(tb::Fields<QZProgressLevelItem>& f);

 private:
  tb::Handle<tb::Image> _imageIcon;
  bool _isDummy = false;
  std::any _customData;
};
