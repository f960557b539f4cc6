// One selectable icon row of the inventory selector; its selection image
// shows exactly while it is selected.
#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/Image.h"
#include "foundation/DescriptorElement.h"

class QZPfUIInventorySelectorCustomItem : public tb::Component {
 public:
  using QZSelectorType = DescriptorElement::QZSelectorType;

  tb::Callback<QZPfUIInventorySelectorCustomItem*, int> OnItemButtonClicked;

  void Awake() override;

  bool Selected() const { return _selected; }
  void set_Selected(bool selected);
  QZSelectorType SelectorType() const { return _selectorType; }
  int ItemIndex() const { return _itemIndex; }
  // Stores the entry and its index and redraws the icon.
  void SetItemData(QZSelectorType selectorType, int index);
  void Init() {}
  void _OnButtonClicked();

  tb::Image* selectionImage() const { return _imageSelection.Get(); }

  static void Describe(tb::Fields<QZPfUIInventorySelectorCustomItem>& f);

 private:
  void _UpdateUISelection();

  tb::Handle<tb::Image> _imageIcon;
  tb::Handle<tb::Image> _imageSelection;
  bool _selected = false;
  int _itemIndex = -1;
  QZSelectorType _selectorType = QZSelectorType::None;
};
