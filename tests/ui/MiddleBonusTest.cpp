// The middle-bonus popup under the frame loop: markers at each milestone's
// share of the bar, the reached one's percentage and the bar eased there,
// bad calls changing nothing, the cheers by completeness, and Claim handing
// the bonus over once before the popup goes back to its pool clean.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "tests/ui/PopupTest.h"
#include "ui/QZPfUIPopupMiddleBonus.h"

namespace popuptest {
namespace {

// Every test works on one popup taken from the hub's pool, so its starting state is what the pool
// hands out. Checks go through the object tree by path, which ties them to the template's names
// under Dim/Pivot.
class MiddleBonusTest : public PopupTest {
 protected:
  MiddleBonusTest() {
    popup = Pool().PopupUIPopupMiddleBonus(nullptr);
    // Fatal assertions cannot be used in a constructor, so a failed check here is recorded and the
    // test body still runs.
    EXPECT_TRUE(popup && popup->IsWired());
  }
  tb::Transform* Part(const std::string& path) const { return popup->object()->transform()->Find("Dim/Pivot/" + path); }
  std::string Description() const { return Part("TextDescription")->object()->GetComponent<tb::RichText>()->text(); }
  QZPfUIProgressBarEx* Bar() const { return Part("Bar")->object()->GetComponent<QZPfUIProgressBarEx>(); }
  // Turns a marker's x back into its fraction of the bar. With From at 100 and To at 310, a marker
  // at 150 gives 50 / 210 = 0.238, which is 5/21.
  float Share(const tb::SceneObject* marker) const {
    const float from = Part("Bar/From")->position().x, to = Part("Bar/To")->position().x;
    return (marker->transform()->position().x - from) / (to - from);
  }
  int ShownMarkers() const {
    int shown = 0;
    // A null entry counts as hidden, as does a marker switched off for later reuse.
    for (tb::SceneObject* m : popup->Markers()) shown += m && m->activeSelf() ? 1 : 0;
    return shown;
  }

  QZPfUIPopupMiddleBonus* popup = nullptr;
};

TEST_F(MiddleBonusTest, MarkersStandAtTheirSharesAndTheReachedOneShowsItsPercentage) {
  popup->set_Completeness(0.3f);
  // Index 2 picks the milestone 12 of 21: 0.571, shown as 57%. The completeness set just before
  // must not leave its cheer in the description.
  popup->SetMiddleBonusInfo(21, {5, 9, 12, 14}, 2);
  ASSERT_EQ(popup->Markers().size(), 4u);
  const float shares[] = {5.0f / 21, 9.0f / 21, 12.0f / 21, 14.0f / 21};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(Share(popup->Markers()[static_cast<std::size_t>(i)]), shares[i], 1e-4f);
  EXPECT_EQ(Description(), "57%");
  // The text was right before any frame ran, but the bar is eased and needs time to settle.
  StepSeconds(2.0);
  EXPECT_NEAR(Bar()->GetValue(), 12.0f / 21, 1e-4f);
}

TEST_F(MiddleBonusTest, APercentageIsTheFloatShareCutTowardZero) {
  // 4 / 6 is 0.667, so rounding would give 67% where cutting gives 66%.
  popup->SetMiddleBonusInfo(6, {4}, 0);
  EXPECT_EQ(Description(), "66%");
  popup->SetMiddleBonusInfo(10, {12, 30}, 0);  // above the total: the bar's end
  EXPECT_EQ(Description(), "100%");
  EXPECT_NEAR(Share(popup->Markers()[0]), 1.0f, 1e-4f);
}

TEST_F(MiddleBonusTest, ALaterFigureWithFewerMilestonesShowsOnlyItsOwn) {
  popup->SetMiddleBonusInfo(21, {5, 9, 12, 14}, 0);
  popup->SetMiddleBonusInfo(10, {3, 7}, 1);
  // Markers made for the earlier four milestones stay in the list. The two not needed now are
  // hidden, so the list's size is no measure of what the player sees.
  EXPECT_EQ(popup->Markers().size(), 4u);
  EXPECT_EQ(ShownMarkers(), 2);
}

TEST_F(MiddleBonusTest, BadCallsChangeNothing) {
  popup->SetMiddleBonusInfo(21, {5, 9}, 1);
  const std::string before = Description();
  // Two milestones allow the indices 0 and 1, so these are the nearest values outside on either
  // side.
  for (int index : {-1, 2}) popup->SetMiddleBonusInfo(21, {5, 9}, index);
  popup->SetMiddleBonusInfo(0, {5, 9}, 0);
  popup->SetMiddleBonusInfo(21, {}, 0);
  EXPECT_EQ(Description(), before);
  EXPECT_EQ(ShownMarkers(), 2);
}

struct Cheer {
  float completeness;
  std::vector<std::string> candidates;
};
class MiddleBonusCheerTest : public MiddleBonusTest, public ::testing::WithParamInterface<Cheer> {};

TEST_P(MiddleBonusCheerTest, ACompletenessPicksFromItsCheers) {
  // The text may be any of the candidates, so several draws are checked for membership and no
  // single one is expected.
  for (int i = 0; i < 8; ++i) {
    popup->set_Completeness(GetParam().completeness);
    const std::vector<std::string>& c = GetParam().candidates;
    if (c.empty())
      EXPECT_EQ(Description(), "");
    else
      EXPECT_NE(std::find(c.begin(), c.end(), Description()), c.end()) << Description();
  }
}

// Zero and below give no cheer at all, and a full 1.0 still gets the last band's text.
INSTANTIATE_TEST_SUITE_P(Cases, MiddleBonusCheerTest,
                         ::testing::Values(Cheer{0.0f, {}}, Cheer{-1.0f, {}},
                                           Cheer{0.2f, {"Great!!!", "Good job!!", "Keep going!!", "Excellent!!"}},
                                           Cheer{0.5f, {"Keep going!!", "Tap faster!!"}}, Cheer{0.75f, {"Almost Done"}},
                                           Cheer{1.0f, {"Almost Done"}}));

TEST_F(MiddleBonusTest, ClaimHandsTheBonusOverOnceAndTheNextHandOutIsClean) {
  std::vector<float> claimed;
  popup->set_Money(250.0f);
  popup->OnButtonClaim = [&](float money) { claimed.push_back(money); };
  popup->SetMiddleBonusInfo(21, {5, 9}, 1);
  popup->ShowUI(true, true);
  StepSeconds(1.0);
  // The tap goes through the pointer at the button's screen position, so the button must be in
  // place and reachable. Tap runs two frames itself, and by their end the popup has been switched
  // off.
  Tap(Part("ButtonClaim")->object()->GetComponent<tb::Button>());
  ASSERT_EQ(claimed, std::vector<float>{250.0f});
  EXPECT_FALSE(popup->object()->activeSelf());

  QZPfUIPopupMiddleBonus* again = Pool().PopupUIPopupMiddleBonus(nullptr);
  // This has to be fatal: Description, ShownMarkers and Bar read through popup, so the checks
  // below say something about the new hand-out just when it is the same instance.
  ASSERT_EQ(again, popup);
  EXPECT_FALSE(again->OnButtonClaim);
  EXPECT_EQ(Description(), "");
  EXPECT_EQ(ShownMarkers(), 0);
  EXPECT_FLOAT_EQ(Bar()->GetValue(), 0.0f);
}

}  // namespace
}  // namespace popuptest
