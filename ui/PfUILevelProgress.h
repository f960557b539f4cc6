// A poolable row of numbered level circles with a crown over the current
// level and green and grey lines under the cleared and the remaining stretch.
#pragma once

#include <vector>

#include "managers/IObjectPool.h"
#include "ui/PfUILevelProgressItem.h"

class PfUILevelProgress : public tb::Component, public IObjectPool {
 public:
  static constexpr float ITEM_WIDTH = 140.0f;
  static constexpr float LASTITEM_WIDTH = 180.0f;
  static constexpr float ITEM_GAP = 60.0f;
  static constexpr tb::Color COLOR_GRAY{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr tb::Color COLOR_GREEN{0.0f, 1.0f, 0.0f, 1.0f};

  void Awake() override;

  // Ignored for no levels, an index outside them (negative included) or too few circles.
  void SetLevelList(int totalLevelCount, int currentIndex, int startVirtualLevelIndex);
  tb::Vec3 FinalLevelPosition() const;
  int LevelCount() const { return _levelCount; }
  int LevelIndex() const { return _levelIndex; }

  void ObjectPopuped() override {}
  void ObjectReturned() override { _Cleanup(); }
  bool IsObjectUsing() override { return false; }

  static void Describe(tb::Fields<PfUILevelProgress>& f) {
    f.Add("_items", &PfUILevelProgress::_items)
        .Add("_itemFinal", &PfUILevelProgress::_itemFinal)
        .Add("_imageCrown", &PfUILevelProgress::_imageCrown)
        .Add("_imageLineGreen", &PfUILevelProgress::_imageLineGreen)
        .Add("_imageLineGray", &PfUILevelProgress::_imageLineGray);
  }

 private:
  void _Cleanup();

  std::vector<tb::Handle<PfUILevelProgressItem>> _items;
  tb::Handle<PfUILevelProgressItem> _itemFinal;
  tb::Handle<tb::Image> _imageCrown;
  tb::Handle<tb::Image> _imageLineGreen;
  tb::Handle<tb::Image> _imageLineGray;
  int _levelCount = 0;
  int _levelIndex = 0;
};
