/*
 * Builds a row of tabs by cloning a template under the pivot, then sizes the background bar and
 * places the titles from the first tab's size. Each clone reports its click to the control, which
 * moves the active index, recolours the row and passes the click on through its own callback. A
 * tab's place in _tabItems, its _internalIndex and _activeTabIndex all use the same numbering.
 */
#include "ui/QZPfUITabControl.h"

#include "engine/core/Engine.h"
#include "engine/render/ColorField.h"
#include "engine/ui/RectTransform.h"
#include "ui/UISupport.h"

REGISTER_COMPONENT(QZPfUITabControl);

void QZPfUITabControl::Describe(tb::Fields<QZPfUITabControl>& f) {
  using T = QZPfUITabControl;
  f.Add("_pivot", &T::_pivot)
      .Required()
      .Add("_imageTabBackground", &T::_imageTabBackground)
      .Required()
      .Add("_prefabTab", &T::_prefabTab)
      .Required()
      .Add("_colorActiveTab", &T::_colorActiveTab)
      .Add("_colorInactiveTab", &T::_colorInactiveTab)
      .Add("_colorActiveText", &T::_colorActiveText)
      .Add("_colorInActiveText", &T::_colorInActiveText)
      .Add("_gapTab", &T::_gapTab);
}

void QZPfUITabControl::Awake() {
  if (!_pivot || !_prefabTab || !_imageTabBackground) return;
  // The bar takes the active tab's colour, so the active title and the bar look like one surface.
  _imageTabBackground->set_color(_colorActiveTab);
}

bool QZPfUITabControl::InitializeWith(int tabCount) {
  // Runs before the checks, so a count of 0 also removes the old row.
  Cleanup();
  if (tabCount <= 0) return false;
  QZPfUITabItem* prefab = _prefabTab.Get();
  tb::Transform* pivot = _pivot.Get();
  if (!prefab || !pivot) return false;
  for (int i = 0; i < tabCount; ++i) {
    tb::SceneObject* o = tb::Engine::Current().Instantiate(*prefab->object(), pivot->object());
    QZPfUITabItem* tab = o ? o->GetComponent<QZPfUITabItem>() : nullptr;
    if (!tab) return false;
    // Must equal the tab's place in _tabItems, since a click is turned into the active index
    // through it.
    tab->_internalIndex = i;
    tab->transform()->set_localPosition(tb::Vec3(0.0f));
    // The control occupies the tab's own callback. Replacing it from outside would stop the active
    // tab from changing; listen to the control's OnTabTitleClicked instead.
    tab->OnTabTitleClicked = tb::Callback<QZPfUITabItem*>(this, [this](QZPfUITabItem* t) { _OnTabTitleClicked(t); });
    o->SetActive(true);  // the template may be an inactive child
    _tabItems.emplace_back(tab);
  }
  _LayoutTabTitle();
  _activeTabIndex = 0;
  _UpdateUIActiveTab();
  return true;
}

void QZPfUITabControl::_LayoutTabTitle() {
  if (_tabItems.empty() || !_tabItems[0]) return;
  // The first tab's size stands for the whole row, as the tabs are clones of one template.
  const tb::Vec2 size = _tabItems[0]->GetTabTitleSize();
  tb::Image* back = _imageTabBackground.Get();
  auto* bar = back ? static_cast<tb::RectTransform*>(back->transform()) : nullptr;
  const float a = bar ? bar->sizeDelta().y : 0.0f;
  const float step = size.x + _gapTab;
  // With titles of 100 by 40, a gap of 10, three tabs and a bar height of 6, step is 110 and width
  // is 10 + 330 = 340. The bar goes to (170, -3) and the titles to x = 55, 165 and 275, at y = -20
  // - 6 = -26.
  const float width = _gapTab + step * static_cast<float>(_tabItems.size());
  if (bar) {
    bar->set_sizeDelta(tb::Vec2(width, a));
    bar->set_localPosition(tb::Vec3(width / 2.0f, -a / 2.0f, 0.0f));
  }
  for (std::size_t i = 0; i < _tabItems.size(); ++i)
    if (QZPfUITabItem* tab = _tabItems[i].Get())
      tab->SetTabTitleLocalPosition(step * (static_cast<float>(i) + 0.5f), -size.y / 2.0f - a);
}

void QZPfUITabControl::_UpdateUIActiveTab() {
  for (std::size_t i = 0; i < _tabItems.size(); ++i) {
    QZPfUITabItem* tab = _tabItems[i].Get();
    // A tab that is gone is passed over but keeps its slot, so the other indices still match.
    if (!tab) continue;
    const bool active = static_cast<int>(i) == _activeTabIndex;
    tab->SetTitleImageColor(active ? _colorActiveTab : _colorInactiveTab);
    tab->SetTitleTextColor(active ? _colorActiveText : _colorInActiveText);
  }
}

void QZPfUITabControl::_OnTabTitleClicked(QZPfUITabItem* tab) {
  if (!tab) return;
  _activeTabIndex = tab->InternalIndex();
  // Index and colours change before the callback, so a listener that reads ActiveTabIndex sees the
  // new tab. A click on the tab already active is reported too.
  _UpdateUIActiveTab();
  if (OnTabTitleClicked) OnTabTitleClicked(tab);
}

void QZPfUITabControl::Cleanup() {
  for (const auto& tab : _tabItems)
    if (QZPfUITabItem* t = tab.Get()) tb::Destroy(t->object());
  // Drops the handles at once, so GetTabCount is 0 right after the call.
  _tabItems.clear();
}

void QZPfUITabControl::ShowTab(bool bShow) { uisupport::SetActive(object(), bShow); }

QZPfUITabItem* QZPfUITabControl::GetTabItem(int index) const {
  if (index < 0 || index >= GetTabCount()) return nullptr;
  return _tabItems[index].Get();
}
