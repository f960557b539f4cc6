// A row of tab titles made from a tab template, laid out side by side under
// a background bar, the active one in its own colours.
#pragma once

#include <vector>

#include "ui/QZPfUITabItem.h"

class QZPfUITabControl : public tb::Component {
 public:
  tb::Callback<QZPfUITabItem*> OnTabTitleClicked;

  void Awake() override;

  // Replaces the tabs with tabCount new ones, tab 0 active; false (and no
  // tabs) for a count of 0 or less or a missing template.
  bool InitializeWith(int tabCount);
  void Cleanup();
  void ShowTab(bool bShow);
  int GetTabCount() const { return static_cast<int>(_tabItems.size()); }
  QZPfUITabItem* GetTabItem(int index) const;
  int ActiveTabIndex() const { return _activeTabIndex; }

  tb::Image* background() const { return _imageTabBackground.Get(); }

  static void Describe(tb::Fields<QZPfUITabControl>& f);

 private:
  void _LayoutTabTitle();
  void _UpdateUIActiveTab();
  void _OnTabTitleClicked(QZPfUITabItem* tab);

  tb::Handle<tb::Transform> _pivot;
  tb::Handle<tb::Image> _imageTabBackground;
  tb::Handle<QZPfUITabItem> _prefabTab;
  tb::Color _colorActiveTab{1.0f, 1.0f, 1.0f, 1.0f};
  tb::Color _colorInactiveTab{0.5f, 0.5f, 0.5f, 1.0f};
  tb::Color _colorActiveText{1.0f, 0.0f, 0.0f, 1.0f};
  tb::Color _colorInActiveText{1.0f, 1.0f, 1.0f, 1.0f};
  float _gapTab = 0.0f;
  std::vector<tb::Handle<QZPfUITabItem>> _tabItems;
  int _activeTabIndex = 0;
};
