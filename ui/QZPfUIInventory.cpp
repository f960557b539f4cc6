/*
 * OnEnable copies the figure types and sets up the list, which then asks _OnGetItemByIndex for its
 * rows. Rows are recycled, so a request assigns the figure anew, while the click callback is
 * attached once per row object and reads the figure from the item at click time.
 */
#include "ui/QZPfUIInventory.h"

#include "ui/QZPfUIInventoryItem.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(QZPfUIInventory);

void QZPfUIInventory::Describe(tb::Fields<QZPfUIInventory>& f) {
  f.Add("_listViewInventory", &QZPfUIInventory::_listViewInventory);
  tb::UIActions::Register<QZPfUIInventory>("_OnButtonExit", &QZPfUIInventory::_OnButtonExit);
}

void QZPfUIInventory::OnEnable() {
  tb::RecyclingListView* list = _listViewInventory.Get();
  if (!list) return;
  if (_listInitialized) {
    list->RefreshShownRows();
    return;
  }
  const auto all = DescriptorElement::GetAllBlockTypes();
  _allBlockType.assign(all.begin(), all.end());
  if (_allBlockType.empty()) return;
  // One row more than there are figures: with 5 figures the list has 6 rows, and index 5 is the
  // coming-soon one.
  list->Setup(static_cast<int>(_allBlockType.size()) + 1, this,
              [this](tb::RecyclingListView& l, int index) { return _OnGetItemByIndex(l, index); });
  // Set only after Setup, so an enable that found no figures tries again the next time.
  _listInitialized = true;
}

tb::ListViewRow* QZPfUIInventory::_OnGetItemByIndex(tb::RecyclingListView& list, int index) {
  const int count = static_cast<int>(_allBlockType.size());
  if (index < 0 || index > count) return nullptr;
  tb::ListViewRow* row = list.TakeRow(kRowTemplate);
  QZPfUIInventoryItem* item = row ? row->GetComponent<QZPfUIInventoryItem>() : nullptr;
  if (!item) return row;
  if (!row->initialized) {
    item->OnItemClicked =
        tb::Callback<QZPfUIInventoryItem*>(this, [this](QZPfUIInventoryItem* i) { _OnInventoryItemClicked(i); });
    row->initialized = true;
  }
  item->set_BlockType(index < count ? _allBlockType[index] : DescriptorElement::QZBlockType::None);
  return row;
}

void QZPfUIInventory::_OnInventoryItemClicked(QZPfUIInventoryItem* item) {
  if (item && item->IsOwned() && OnInventoryItemClicked) OnInventoryItemClicked(item->BlockType());
}

void QZPfUIInventory::_OnButtonExit() {
  uisupport::PlayClick();
  if (OnInventoryExit) OnInventoryExit();
}
