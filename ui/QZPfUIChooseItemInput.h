// A row of image buttons choosing one item: a click selects its button and
// raises OnItemSelected with its index.
#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "ui/QZPfUIImageButton.h"

class QZPfUIChooseItemInput : public tb::Component {
 public:
  tb::Callback<int> OnItemSelected;

  void Awake() override;

  int InputCount() const { return static_cast<int>(_btnItems.size()); }
  void EnableInput(bool bEnable);
  bool IsInputEnabled() const { return _enabled; }
  void ShowButton(bool bShow) { object()->SetActive(bShow); }
  void ShowAppearEffect() {}
  QZPfUIImageButton* button(int i) const { return i >= 0 && i < InputCount() ? _btnItems[i].Get() : nullptr; }

  static void Describe(tb::Fields<QZPfUIChooseItemInput>& f) { f.Add("_btnItems", &QZPfUIChooseItemInput::_btnItems); }

 private:
  void _OnButtonClicked(QZPfUIImageButton* btn);

  std::vector<tb::Handle<QZPfUIImageButton>> _btnItems;
  tb::Handle<QZPfUIImageButton> _selectedButton;
  bool _enabled = true;
};
