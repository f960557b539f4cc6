/*
 * Scrolls long lists through a small view and checks that a handful of row objects serve all the
 * items. The list asks a callback for each row it needs; the callback takes a row from the pool by
 * template name and fills it in. Counters of calls and first uses tell a reused row from a new
 * one.
 */
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UITestSupport.h"

namespace tb::testing {
namespace {

// The content is anchored to the top edge with its pivot there, so item i starts at y = -110 * i
// in its space: 100 for the row and 10 for the gap.
class RecyclingListViewTest : public UITest {
 protected:
  RecyclingListViewTest() {
    // A 300 x 400 view over a top-anchored content; rows 100 high, 10 apart.
    RectTransform* view = MakeRect("List", canvas, {0, 0}, {300, 400});
    scroll = view->object()->AddComponent<ScrollView>();
    content = MakeRect("Content", view, {0, 0}, {0, 0});
    content->set_anchorMin({0, 1});
    content->set_anchorMax({1, 1});
    content->set_pivot({0.5f, 1});
    scroll->content = content;
    RectTransform* row = MakeRect("Row", content, {0, 0}, {300, 100});
    row->object()->AddComponent<Image>();
    row->object()->AddComponent<Text>()->raycastTarget = false;
    list = view->object()->AddComponent<RecyclingListView>();
    list->rowTemplates = {row->object()};
    list->spacing = 10;
    owner = SceneObject::Create("Owner")->AddComponent<Component>();
  }
  void Setup(int count) {
    // The row may come from the pool with another item's text, so the label is set on every call.
    // The initialized flag stays set on a reused row, which makes first_uses count distinct rows.
    // The owner passed along ties the callback to that component's life.
    list->Setup(count, owner, [this](RecyclingListView& l, int index) -> ListViewRow* {
      ++asked;
      ListViewRow* row = l.TakeRow("Row");
      if (!row->initialized) {
        row->initialized = true;
        ++first_uses;
      }
      row->GetComponent<Text>()->set_text("item " + std::to_string(index));
      return row;
    });
  }
  // Item indices of the rows shown, in order, checked against their labels and places.
  std::vector<int> Shown() {
    std::vector<int> out;
    for (int i = 0; i < list->itemCount(); ++i)
      if (ListViewRow* row = list->ShownRow(i)) {
        EXPECT_EQ(row->itemIndex(), i);
        EXPECT_EQ(row->GetComponent<Text>()->text(), "item " + std::to_string(i));
        auto* rt = static_cast<RectTransform*>(row->transform());
        // Corner 1 is the top left, so row 3 must start at -330.
        EXPECT_NEAR(content->InverseTransformPoint(rt->worldCorners()[1]).y, -110.0f * i, 1e-2) << i;
        out.push_back(i);
      }
    return out;
  }
  ScrollView* scroll;
  RectTransform* content;
  RecyclingListView* list;
  Component* owner;
  int asked = 0, first_uses = 0;
};

TEST_F(RecyclingListViewTest, AThousandItemsWithAHandfulOfRows) {
  Setup(1000);
  EXPECT_NEAR(content->rect().height, 1000 * 100 + 999 * 10, 1e-2);
  // Row 3 starts at 330 and is partly in view; row 4 would start at 440, below the view's 400.
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3}));  // 0..400 covers rows 0-3

  scroll->set_verticalNormalizedPosition(0.5f);
  engine.Step(kDt);
  const std::vector<int> middle = Shown();
  ASSERT_FALSE(middle.empty());
  // Half of the scroll range is (109990 - 400) / 2 = 54795, and 54795 / 110 puts item 498 at the
  // top, within the tolerance of 2.
  EXPECT_NEAR(middle.front(), 500, 2);
  EXPECT_LE(middle.size(), 5u);

  scroll->set_verticalNormalizedPosition(0);
  engine.Step(kDt);
  EXPECT_EQ(Shown().back(), 999);
  EXPECT_LE(list->createdRowCount(), 6);
  // Each row was initialised once, so jumping through the list reused rows instead of setting them
  // up again.
  EXPECT_EQ(first_uses, list->createdRowCount());

  list->ScrollToItem(250);
  // No frame is stepped, so the scroll call itself has to update the rows shown. Item 249 ends 10
  // above the view because of the gap.
  EXPECT_EQ(Shown().front(), 250);
}

TEST_F(RecyclingListViewTest, DraggingScrollsAndRecycles) {
  Setup(1000);
  input().Press(Screen({0, 0}));
  engine.Step(kDt);
  for (int i = 1; i <= 10; ++i) {
    // Each step of 33 is less than a row, so rows leave and enter one at a time. At an offset of
    // 66 the view covers 66 to 466 and touches rows 0 to 4, the most at once, hence the limit of
    // 5.
    input().Move(Screen({0, 33.0f * i}));
    engine.Step(kDt);
  }
  input().Release();
  engine.Step(kDt);
  EXPECT_NEAR(content->anchoredPosition().y, 330, 1e-2);
  EXPECT_EQ(Shown(), (std::vector<int>{3, 4, 5, 6}));
  EXPECT_LE(list->createdRowCount(), 5);
}

TEST_F(RecyclingListViewTest, RefreshCountChangesAndDeadOwners) {
  Setup(3);
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2}));
  // Setup has already asked for rows, so the counter is cleared to count the refresh alone.
  asked = 0;
  list->RefreshShownRows();
  EXPECT_EQ(asked, 3);
  list->SetItemCount(2);
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1}));
  EXPECT_EQ(list->shownRowCount(), 2);
  EXPECT_EQ(first_uses, 3);  // the third row waits in the pool

  LogCapture log;
  // An unknown template name gives null and a logged error; callers have to handle the null.
  EXPECT_EQ(list->TakeRow("Nope"), nullptr);
  EXPECT_TRUE(log.Has(LogLevel::Error, "no row template \"Nope\""));

  DestroyImmediate(owner->object());
  asked = 0;
  // With its owner gone the callback must not run, and rows that can no longer be filled are taken
  // away.
  list->RefreshShownRows();
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(list->shownRowCount(), 0);
}

}  // namespace
}  // namespace tb::testing
