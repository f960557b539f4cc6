// A scrolling list of selectable icons with single selection: the first row
// may select itself when first shown, and every accepted click raises
// OnItemSelected with its entry, whether or not rows are selectable.
#pragma once

#include <vector>

#include "engine/ui/RecyclingListView.h"
#include "ui/QZPfUIInventorySelectorCustomItem.h"

class QZPfUIInventorySelector : public tb::Component {
 public:
  using QZSelectorType = DescriptorElement::QZSelectorType;
  static constexpr const char* kRowTemplate = "ItemPrefab1[NameFixed]";

  tb::Callback<QZSelectorType, float> OnItemSelected;

  void InitializeWith(const std::vector<QZSelectorType>& items);
  void ShowInventorySelector(bool bEffect);
  void HideInventorySelector(bool bEffect);
  bool IsItemSelectable() const { return _isItemSelectable; }
  void set_IsItemSelectable(bool selectable);
  float AlphaWhenColor() const { return _alphaWhenColor; }

  tb::RecyclingListView* listView() const { return _loopListView.Get(); }

  static void Describe(tb::Fields<QZPfUIInventorySelector>& f);

 private:
  tb::ListViewRow* _OnGetItemByIndex(tb::RecyclingListView& list, int index);
  void _OnItemClicked(QZPfUIInventorySelectorCustomItem* item, int index);
  void _SetShowing(bool show);

  tb::Handle<tb::RecyclingListView> _loopListView;
  bool _isItemSelectable = true;
  bool _selectFirstAsDefault = true;
  float _alphaWhenColor = 1.0f;
  std::vector<QZSelectorType> _inventoryData;
  std::vector<tb::Handle<QZPfUIInventorySelectorCustomItem>> _inventoryItems;
  bool _showing = true;
  tb::Handle<QZPfUIInventorySelectorCustomItem> _previousSelected;
};
