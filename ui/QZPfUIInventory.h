// The figure gallery panel of the play scene: one row per figure of the
// game's figure order and a trailing coming-soon row, built once at the
// first activation and redrawn at each later one, so figures completed since
// show as owned. Only an owned figure's row raises OnInventoryItemClicked.
#pragma once

#include <vector>

#include "engine/ui/RecyclingListView.h"
#include "level/QZPfUIInventoryBase.h"

class QZPfUIInventoryItem;

class QZPfUIInventory : public QZPfUIInventoryBase {
 public:
  static constexpr const char* kRowTemplate = "ItemPrefab1";

  void OnEnable() override;
  void _OnButtonExit();

  tb::RecyclingListView* listView() const { return _listViewInventory.Get(); }

  static void Describe(tb::Fields<QZPfUIInventory>& f);

 private:
  tb::ListViewRow* _OnGetItemByIndex(tb::RecyclingListView& list, int index);
  void _OnInventoryItemClicked(QZPfUIInventoryItem* item);

  tb::Handle<tb::RecyclingListView> _listViewInventory;
  std::vector<DescriptorElement::QZBlockType> _allBlockType;
  bool _listInitialized = false;
};
