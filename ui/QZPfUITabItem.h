// One tab title of a tab control: a bordered title image with a text, and
// the click that makes it the active tab.
#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class QZPfUITabItem : public tb::Component {
 public:
  tb::Callback<QZPfUITabItem*> OnTabTitleClicked;

  // The title's size from its border's rectangle; zero without one.
  tb::Vec2 GetTabTitleSize() const;
  void SetTabTitleLocalPosition(float x, float y);
  void SetTitleImageColor(const tb::Color& c);
  void SetTitleTextColor(const tb::Color& c);
  void SetItemData(int data) { _itemData = data; }
  int GetItemData() const { return _itemData; }
  void SetTabText(const std::string& text);
  int InternalIndex() const { return _internalIndex; }
  void _OnTitleButtonClicked();

  tb::RectTransform* border() const;
  tb::Image* titleImage() const { return _imageTabTitle.Get(); }
  tb::Text* titleText() const { return _textTitle.Get(); }

  static void Describe(tb::Fields<QZPfUITabItem>& f);

 private:
  friend class QZPfUITabControl;

  tb::Handle<tb::Image> _imageTabTitleBorder;
  tb::Handle<tb::Image> _imageTabTitle;
  tb::Handle<tb::Text> _textTitle;
  int _itemData = 0;
  int _internalIndex = 0;
};
