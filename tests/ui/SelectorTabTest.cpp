// The inventory selector and the tab control from their templates: the
// first row's default selection, clicks with and without selection, and the
// tab layout, active colours and index rules.
#include "engine/ui/RectTransform.h"
#include "tests/ui/UITestSupport.h"
#include "ui/QZPfUIInventorySelector.h"
#include "ui/QZPfUITabControl.h"

namespace uitest {
namespace {

using QZSelectorType = DescriptorElement::QZSelectorType;

class SelectorTest : public UITest {
 protected:
  SelectorTest() {
    selector = Menu<QZPfUIInventorySelector>("QZPfUIInventorySelector");
    // The handler is set before any rows exist, so the default selection made while the list first
    // shows is counted too.
    selector->OnItemSelected = tb::Callback<QZSelectorType, float>([this](QZSelectorType, float) { ++selected; });
  }
  // Gives null for a row the list does not show at the moment. SelectionShown dereferences the
  // result, so it may be asked only about shown rows.
  QZPfUIInventorySelectorCustomItem* Row(int i) const {
    tb::ListViewRow* row = selector->listView()->ShownRow(i);
    return row ? row->GetComponent<QZPfUIInventorySelectorCustomItem>() : nullptr;
  }
  bool SelectionShown(int i) const { return Row(i)->selectionImage()->object()->activeSelf(); }
  // The items are all None because only their number matters here. The frame gives the list its
  // chance to show the rows before a test asks for them.
  void Init(int count) {
    selector->InitializeWith(std::vector<QZSelectorType>(count, QZSelectorType::None));
    engine->StepFrames(1, kFrame64);
  }
  QZPfUIInventorySelector* selector = nullptr;
  int selected = 0;
};

TEST_F(SelectorTest, TheFirstRowSelectsItselfOnceWhenFirstShown) {
  Init(3);
  ASSERT_NE(Row(2), nullptr);
  // Three rows appear but one report arrives, so rows 1 and 2 stay silent when they are first
  // shown.
  EXPECT_EQ(selected, 1);
  EXPECT_TRUE(Row(0)->Selected());
  EXPECT_TRUE(SelectionShown(0));
  EXPECT_FALSE(SelectionShown(1));
}

// One run of clicks and its outcome. The raised count is one for the default selection plus one
// per click: clicks {1, 2} give 3, and so do {2, 2}, since a repeated click on the selected row
// reports again.
struct ClickCase {
  bool selectable;
  std::vector<int> clicks;
  std::vector<bool> shown;  // selection images of rows 0..2 after the clicks
  int raised;               // including the default selection
};

TEST_F(SelectorTest, ClicksSelectOneRowOrOnlyReport) {
  const ClickCase cases[] = {{true, {1}, {false, true, false}, 2},
                             {true, {1, 2}, {false, false, true}, 3},
                             {true, {2, 2}, {false, false, true}, 3},
                             {false, {1, 2}, {false, false, false}, 3}};
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.clicks) + (c.selectable ? " selectable" : ""));
    // Reset before Init, not after it, so that the default selection of this round is part of the
    // count.
    selected = 0;
    // Selection is on while the rows are built, so every case begins with the same default
    // selection; the case's own setting follows only then. In the case with selection off, row 0
    // must therefore also have lost its image by the end.
    selector->set_IsItemSelectable(true);
    Init(3);
    selector->set_IsItemSelectable(c.selectable);
    for (int i : c.clicks) Row(i)->_OnButtonClicked();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(SelectionShown(i), c.shown[i]) << i;
    EXPECT_EQ(selected, c.raised);
  }
}

TEST_F(SelectorTest, NoItemsChangeNothingAndHidingIsTheObjectsFlag) {
  selector->InitializeWith({});
  EXPECT_EQ(selector->listView()->itemCount(), 0);
  selector->HideInventorySelector(true);
  EXPECT_FALSE(selector->object()->activeSelf());
  // The argument does not decide the active state: showing with false still activates the object.
  selector->ShowInventorySelector(false);
  EXPECT_TRUE(selector->object()->activeSelf());
}

class TabControlTest : public UITest {
 protected:
  TabControlTest() { tabs = Menu<QZPfUITabControl>("QZPfUITabControl"); }
  QZPfUITabControl* tabs = nullptr;
};

TEST_F(TabControlTest, TitlesSitSideBySideUnderTheBar) {
  // The template's titles are 240 x 90 with a gap of 10 under a bar 12 high.
  ASSERT_TRUE(tabs->InitializeWith(3));
  ASSERT_EQ(tabs->GetTabCount(), 3);
  auto* bar = static_cast<tb::RectTransform*>(tabs->background()->transform());
  // Each title takes 240 + 10 = 250, and 3 x 250 + 10 = 760 is the bar's width. Its centre is
  // therefore at x = 380, and at y = -6, half its height of 12 below the top. The titles' centres
  // follow every 250 from 125 and lie at -(12 + 90 / 2) = -57.
  EXPECT_EQ(bar->sizeDelta(), tb::Vec2(760, 12));
  EXPECT_EQ(bar->localPosition(), tb::Vec3(380, -6, 0));
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(tabs->GetTabItem(i)->border()->localPosition(), tb::Vec3(250.0f * i + 125.0f, -57, 0)) << i;
  // Valid indices run from 0 to count - 1; either side of that gives null instead of a tab.
  EXPECT_EQ(tabs->GetTabItem(3), nullptr);
  EXPECT_EQ(tabs->GetTabItem(-1), nullptr);
}

TEST_F(TabControlTest, AClickedTabBecomesActiveInItsColours) {
  ASSERT_TRUE(tabs->InitializeWith(3));
  std::vector<int> clicked;
  tabs->OnTabTitleClicked =
      tb::Callback<QZPfUITabItem*>([&](QZPfUITabItem* t) { clicked.push_back(t->InternalIndex()); });
  // The first tab is active without a click. The list of clicks later holds only 2, so this
  // initial choice is not reported.
  EXPECT_EQ(tabs->ActiveTabIndex(), 0);
  engine->StepFrames(1, kFrame64);
  TapAt(tabs->GetTabItem(2)->border());
  EXPECT_EQ(clicked, std::vector<int>{2});
  EXPECT_EQ(tabs->ActiveTabIndex(), 2);
  // All three tabs are checked, so tab 0 must also have given up the active colours it started
  // with.
  for (int i = 0; i < 3; ++i) {
    QZPfUITabItem* tab = tabs->GetTabItem(i);
    EXPECT_EQ(tab->titleImage()->color(), i == 2 ? tb::Color::white : tb::Color(0.5f, 0.5f, 0.5f, 1.0f)) << i;
    EXPECT_EQ(tab->titleText()->color(), i == 2 ? tb::Color::red : tb::Color::white) << i;
  }
}

TEST_F(TabControlTest, ACountOfZeroRemovesEveryTab) {
  ASSERT_TRUE(tabs->InitializeWith(2));
  // A handle turns false once its object is destroyed, which a raw pointer could not show. The
  // count drops to zero at once, while the object's end is checked after a frame.
  tb::Handle<QZPfUITabItem> first(tabs->GetTabItem(0));
  EXPECT_FALSE(tabs->InitializeWith(0));
  EXPECT_EQ(tabs->GetTabCount(), 0);
  engine->StepFrames(1, kFrame64);
  EXPECT_FALSE(first);
  EXPECT_FALSE(tabs->InitializeWith(-1));
}

}  // namespace
}  // namespace uitest
