/*
 * InitializeWith stores the entries and sets up the list, whose row requests go to
 * _OnGetItemByIndex. Clicks reach _OnItemClicked with the row and its entry index; the default
 * selection of the first row takes the same path, so the listener hears of it as if it had been
 * clicked. _previousSelected holds the one selected row so that it can be deselected when another
 * is chosen.
 */
#include "ui/QZPfUIInventorySelector.h"

#include "ui/UISupport.h"

REGISTER_COMPONENT(QZPfUIInventorySelector);

void QZPfUIInventorySelector::Describe(tb::Fields<QZPfUIInventorySelector>& f) {
  using S = QZPfUIInventorySelector;
  f.Add("_loopListView", &S::_loopListView)
      .Add("_isItemSelectable", &S::_isItemSelectable)
      .Add("_selectFirstAsDefault", &S::_selectFirstAsDefault)
      .Add("_alphaWhenColor", &S::_alphaWhenColor);
}

void QZPfUIInventorySelector::InitializeWith(const std::vector<QZSelectorType>& items) {
  tb::RecyclingListView* list = _loopListView.Get();
  if (!list || items.empty()) return;
  // Stored before Setup because the row callback reads it; an empty list is refused above and
  // leaves the current entries in place.
  _inventoryData = items;
  list->Setup(static_cast<int>(items.size()), this,
              [this](tb::RecyclingListView& l, int index) { return _OnGetItemByIndex(l, index); });
}

tb::ListViewRow* QZPfUIInventorySelector::_OnGetItemByIndex(tb::RecyclingListView& list, int index) {
  if (index < 0 || index >= static_cast<int>(_inventoryData.size())) return nullptr;
  tb::ListViewRow* row = list.TakeRow(kRowTemplate);
  auto* item = row ? row->GetComponent<QZPfUIInventorySelectorCustomItem>() : nullptr;
  if (!item) return nullptr;
  if (!row->initialized) {
    item->OnItemButtonClicked = tb::Callback<QZPfUIInventorySelectorCustomItem*, int>(
        this, [this](QZPfUIInventorySelectorCustomItem* i, int n) { _OnItemClicked(i, n); });
    row->initialized = true;
  }
  item->SetItemData(_inventoryData[index], index);
  // Has to come before the default selection below: _OnItemClicked accepts only indexes below the
  // size of this list, so with no handle in it index 0 would be refused.
  _inventoryItems.emplace_back(item);
  if (_isItemSelectable && index == 0 && _selectFirstAsDefault) {
    item->set_Selected(true);
    _previousSelected = tb::Handle<QZPfUIInventorySelectorCustomItem>(item);
    _OnItemClicked(item, 0);
  }
  return row;
}

void QZPfUIInventorySelector::_OnItemClicked(QZPfUIInventorySelectorCustomItem* item, int index) {
  if (index < 0 || index >= static_cast<int>(_inventoryItems.size())) return;
  if (_isItemSelectable) {
    // Deselect first, then select: when the selected row is clicked again both are the same
    // object, and it must end up selected.
    if (QZPfUIInventorySelectorCustomItem* previous = _previousSelected.Get()) previous->set_Selected(false);
    _previousSelected = tb::Handle<QZPfUIInventorySelectorCustomItem>(item);
    if (item) item->set_Selected(true);
  }
  // A row recycled for a later entry reports that entry's index; the data
  // holds one entry per index.
  if (OnItemSelected && index < static_cast<int>(_inventoryData.size()))
    OnItemSelected(_inventoryData[index], _alphaWhenColor);
}

void QZPfUIInventorySelector::set_IsItemSelectable(bool selectable) {
  if (_isItemSelectable == selectable) return;
  _isItemSelectable = selectable;
  if (selectable) return;
  if (QZPfUIInventorySelectorCustomItem* previous = _previousSelected.Get()) previous->set_Selected(false);
  _previousSelected = {};
}

void QZPfUIInventorySelector::_SetShowing(bool show) {
  // Compares with its own flag, which starts true, so showing before any hide changes nothing.
  if (_showing == show) return;
  _showing = show;
  object()->SetActive(show);
}

void QZPfUIInventorySelector::ShowInventorySelector(bool /*bEffect*/) { _SetShowing(true); }

void QZPfUIInventorySelector::HideInventorySelector(bool /*bEffect*/) { _SetShowing(false); }
