// The figure gallery panel from its template: one row per figure and the
// coming-soon row, owned and locked faces (redrawn at each opening), the
// clicks each row raises, and the map navigation button's faces and price.
#include <array>

#include "engine/audio/AudioRecorder.h"
#include "foundation/UmbGlobal.h"
#include "tests/ui/UITestSupport.h"
#include "ui/QZPfUIInventory.h"
#include "ui/QZPfUIInventoryItem.h"
#include "ui/QZPfUIMapNavigationButton.h"

namespace uitest {
namespace {

using QZBlockType = DescriptorElement::QZBlockType;

// The panel is opened by the tests themselves, because what they set in the archive beforehand
// decides how its rows are drawn. Row indexes follow the order of GetAllBlockTypes, with the
// coming-soon row right after the last figure. Clicks and exits are gathered through the panel's
// two callbacks, and the click sound is counted from the audio recorder.
class InventoryTest : public UITest {
 protected:
  InventoryTest() {
    panel = Menu<QZPfUIInventory>("QZPfUIInventory", false);
    panel->OnInventoryItemClicked = tb::Callback<QZBlockType>([this](QZBlockType t) { picked.push_back(t); });
    panel->OnInventoryExit = tb::Callback<>([this] { ++exits; });
  }
  void Open() {
    panel->ShowUI(true);
    // Gives the list frames to lay out its rows before a test asks for one.
    engine->StepFrames(2, kFrame64);
  }
  QZPfUIInventoryItem* Row(int index) const {
    // Null when the list is not showing that row at the moment, which is why tests scroll with
    // ShowRow first.
    tb::ListViewRow* row = panel->listView()->ShownRow(index);
    return row ? row->GetComponent<QZPfUIInventoryItem>() : nullptr;
  }
  // Scrolls the row into view and gives it.
  QZPfUIInventoryItem* ShowRow(int index) {
    panel->listView()->ScrollToItem(index);
    engine->StepFrames(1, kFrame64);
    return Row(index);
  }
  // A running total, not a count since the last call: the test on clicks expects 1 and later 2.
  int Clicks() { return engine->System<tb::AudioRecorder>().Count(tb::AudioEvent::Kind::Play, "ButtonClick"); }

  QZPfUIInventory* panel = nullptr;
  std::vector<QZBlockType> picked;
  int exits = 0;
};

TEST_F(InventoryTest, ListsEveryFigureInOrderAndAComingSoonRowLast) {
  Open();
  const auto all = DescriptorElement::GetAllBlockTypes();
  ASSERT_EQ(panel->listView()->itemCount(), static_cast<int>(all.size()) + 1);
  // Runs up to and including size(), the index of the extra row, whose type is None.
  for (int i = 0; i <= static_cast<int>(all.size()); ++i) {
    QZPfUIInventoryItem* row = ShowRow(i);
    ASSERT_NE(row, nullptr) << i;
    EXPECT_EQ(row->BlockType(), i < static_cast<int>(all.size()) ? all[i] : QZBlockType::None) << i;
  }
  // No scrolling needed: the loop above ended on this row and left it in view.
  QZPfUIInventoryItem* soon = Row(static_cast<int>(all.size()));
  EXPECT_EQ(soon->icon()->sprite(), hub->Sprites()->SpriteCommongSoon);
  EXPECT_FALSE(soon->nameLabel()->object()->activeSelf());
  EXPECT_FALSE(soon->lockIcon()->object()->activeSelf());
}

struct OwnedCase {
  bool owned;
  tb::Color color;
  const char* name;
  bool lockShown;
};

TEST_F(InventoryTest, OwnedRowsShowTheFigureAndLockedOnesABlackIconWithALock) {
  Open();
  // The locked case has to come first. AddBlock is not undone between the cases, so after the
  // owned one Bear could not be shown as locked again.
  const OwnedCase cases[] = {{false, tb::Color::black, "Locked", true}, {true, tb::Color::white, "Bear", false}};
  for (const OwnedCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.owned) Items().AddBlock(QZBlockType::Bear);
    // A later opening redraws the rows, so a figure completed since shows as owned.
    panel->ShowUI(false);
    Open();
    QZPfUIInventoryItem* bear = ShowRow(0);
    ASSERT_EQ(bear->BlockType(), QZBlockType::Bear);
    EXPECT_EQ(bear->icon()->color(), c.color);
    // The same sprite in both cases: a locked figure is its own icon tinted black, not a separate
    // picture.
    EXPECT_EQ(bear->icon()->sprite(), hub->Sprites()->SpriteIconOf(QZBlockType::Bear));
    EXPECT_EQ(bear->nameLabel()->text(), c.name);
    EXPECT_EQ(bear->lockIcon()->object()->activeSelf(), c.lockShown);
    // The neighbouring figure is not owned in either case, so adding Bear must leave its row
    // locked.
    QZPfUIInventoryItem* other = ShowRow(1);
    EXPECT_EQ(other->nameLabel()->text(), "Locked");
  }
}

TEST_F(InventoryTest, OnlyAnOwnedRowRaisesItsFigureAndTheComingSoonRowIsSilent) {
  Items().AddBlock(QZBlockType::Kangaroo);
  Open();
  ShowRow(0)->_OnButtonItemClicked();  // locked Bear: the sound only
  EXPECT_EQ(Clicks(), 1);
  EXPECT_TRUE(picked.empty());
  QZPfUIInventoryItem* kangaroo = ShowRow(2);
  // Guards the index: if the figures' order changes, the test stops here instead of clicking on
  // another figure.
  ASSERT_EQ(kangaroo->BlockType(), QZBlockType::Kangaroo);
  kangaroo->_OnButtonItemClicked();
  EXPECT_EQ(picked, std::vector<QZBlockType>{QZBlockType::Kangaroo});
  const int count = static_cast<int>(DescriptorElement::GetAllBlockTypes().size());
  // The number of figures is also the index of the coming-soon row, because figure rows run from 0
  // to count - 1.
  ShowRow(count)->_OnButtonItemClicked();
  EXPECT_EQ(Clicks(), 2) << "the coming-soon row plays no sound";
  EXPECT_EQ(picked.size(), 1u);
  panel->_OnButtonExit();
  EXPECT_EQ(exits, 1);
}

TEST_F(InventoryTest, ARowTappedThroughThePointerRaisesItsFigureOnce) {
  Items().AddBlock(QZBlockType::Bear);
  Open();
  // Goes through the input system instead of calling the handler, so it also covers the row being
  // reachable on screen. One tap must give one entry.
  TapAt(Row(0));
  EXPECT_EQ(picked, std::vector<QZBlockType>{QZBlockType::Bear});
  // The list may reuse rows while scrolling, but must not create more of them than it has items.
  EXPECT_LE(panel->listView()->createdRowCount(), panel->listView()->itemCount());
}

class MapNavigationTest : public UITest {
 protected:
  MapNavigationTest() { button = Menu<QZPfUIMapNavigationButton>("QZPfUIMapNavigationButton"); }
  // Which faces show: purchased, not purchased, disabled.
  std::array<bool, 3> Faces() const {
    // Reads the three faces together, so a test catches a face left on as well as one that is
    // missing.
    return {button->purchasedFace()->object()->activeSelf(), button->notPurchasedFace()->object()->activeSelf(),
            button->disabledFace()->object()->activeSelf()};
  }
  QZPfUIMapNavigationButton* button = nullptr;
};

TEST_F(MapNavigationTest, EachStatusShowsItsFaceAndNoneKeepsTheLastFaces) {
  using S = QZPfUIMapNavigationButton::QZMapNavigationButtonStatus;
  // The first frame lets the button start and put on its default face before any status is set.
  engine->StepFrames(1, kFrame64);
  EXPECT_EQ(Faces(), (std::array<bool, 3>{false, false, true})) << "disabled until told otherwise";
  // The order of the entries matters. None changes nothing, so its expected faces are those of the
  // NotPurchased entry before it; placed first, it would have to expect the disabled face.
  const std::pair<S, std::array<bool, 3>> table[] = {{S::Purchased, {true, false, false}},
                                                     {S::NotPurchased, {false, true, false}},
                                                     {S::None, {false, true, false}},
                                                     {S::Disable, {false, false, true}}};
  for (const auto& [status, faces] : table) {
    button->SetButtonStatus(status);
    EXPECT_EQ(Faces(), faces) << static_cast<int>(status);
  }
}

TEST_F(MapNavigationTest, PriceTitleAndClick) {
  button->set_Price(1500.0f);
  button->set_MainTitle("CITY");
  // Turns on the face that carries the price and takes the tap below; the button starts out
  // disabled.
  button->SetButtonStatusNotPurchased();
  engine->StepFrames(1, kFrame64);
  tb::Text* price = button->notPurchasedFace()->object()->Find("Price")->GetComponent<tb::Text>();
  // The expected text comes from the same formatter, so the test does not depend on how amounts
  // are abbreviated.
  EXPECT_EQ(price->text(), UmbGlobal::MoneyToString(1500.0f));
  int clicks = 0;
  button->OnButtonClicked = tb::Callback<>([&] { ++clicks; });
  TapAt(button->notPurchasedFace());
  EXPECT_EQ(clicks, 1);
  button->ShowObject(false, false);
  EXPECT_FALSE(button->IsVisible());
  button->ShowObject(true, true);
  EXPECT_TRUE(button->IsVisible());
}

}  // namespace
}  // namespace uitest
