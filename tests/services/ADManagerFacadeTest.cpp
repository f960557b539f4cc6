// The ad facade's timing rules on one timeline table, driven by the frame
// loop at 1/64 s through the real hub and its scripted headless variant: the
// spacing and the automatic timer, the push-back after a rewarded video, the
// load back-off and the request throttle.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "services/ADManagerStandIn.h"
#include "tests/services/ServicesTestSupport.h"

namespace servicestest {
namespace {

using Main = QZRewardElement::QZRewardMainType;
using Sub = QZRewardElement::QZRewardSubType;

// Declared ahead of its definition because Action takes a Fixture&, and the table types below hold
// Actions before Fixture is complete.
struct Fixture;
using Action = std::function<void(Fixture&)>;

// The test walks a case's actions with a cursor that moves forward only, so they must be listed in
// ascending time. An action runs before the first frame step at or after its time.
struct At {
  double time;
  Action act;
};

// An empty shows list is a real expectation, that no interstitial appears, while an empty loadGaps
// or elapsedAtEnd switches that check off.
struct TimelineCase {
  const char* name;
  tb::Json script;  // the variant's settings
  std::vector<At> actions;
  // The loop ends at the first frame that reaches this time, so an action due at or after it would
  // not run.
  double until;
  std::vector<double> shows;     // times of shown interstitials
  std::vector<double> loadGaps;  // seconds between interstitial load requests (none: unchecked, -1: any)
  std::optional<float> elapsedAtEnd;
};

struct Fixture {
  ADManagerStandIn* ad = nullptr;
  tb::SceneObject* requester = nullptr;
  RewardAnswer answer;
};

// The result of ShowInterstitial is dropped here; the timeline test judges a request by the
// counters it moves, not by what it returns.
Action Request() {
  return [](Fixture& f) { f.ad->ShowInterstitial(); };
}
Action Reward() {
  return [](Fixture& f) {
    f.ad->ShowRewardVideo("CoinPack", Main::CoinPack, Sub::None, 10.0f, f.answer.Callback(f.requester));
  };
}
// Writes the static game state directly, so the change holds for the frame steps that follow it,
// until another action sets it.
Action State(GameState::State state) {
  return [state](Fixture&) { GameState::gameState = state; };
}
Action Loads(ADManagerStandIn::LoadAnswer answer) {
  return [answer](Fixture& f) { f.ad->loadAnswer = answer; };
}

// These settings are defined above kTimeline, which copies them while it is initialised; objects
// of one source file are initialised in order of definition, so moving them below the table would
// copy unfinished values.
const tb::Json kNotReady = {{"interstitialReady", false}, {"loadAnswer", ADManagerStandIn::LoadAnswer::Silent}};
// Without the automatic timer, which would add requests of its own.
const tb::Json kFailingManual = {{"interstitialReady", false},
                                 {"loadAnswer", ADManagerStandIn::LoadAnswer::Failed},
                                 {"_interstitialShowAutomatically", false}};

// The times follow from a 45 s period, a 30 s spacing and a 30 s push-back. A pause from 50 to 70
// s comes 5 s after the show at 45, so 40 s remain and the next show falls at 110. A rewarded
// close at 35 s leaves 10 s, less than 30, so the show moves to 65. With a period of 20 the
// counter is set to 20 - 30 = -10, and the close's own frame adds 1/64.
const TimelineCase kTimeline[] = {
    {"a request before 30 s of play shows nothing; one at 30 s shows, and the timer restarts from it",
     tb::Json::object(),
     {{20, Request()}, {30, Request()}},
     80,
     {30, 75},
     {},
     {}},
    {"the spacing's two sides: a request at 29.9 s shows nothing, one at 30.1 s shows",
     tb::Json::object(),
     {{29.9, Request()}, {30.1, Request()}},
     31,
     {30.1},
     {},
     {}},
    {"the start-up delay's two sides: refused at 39.5 s with 39 s counted, shown at 40.5 s with 40",
     {{"_interstitialInitialDelay", 40}},
     {{39.5, Request()}, {40.5, Request()}},
     42,
     {40.5},
     {},
     {}},
    {"automatic interstitials every 45 s of play", tb::Json::object(), {}, 140, {45, 90, 135}, {}, {}},
    {"outside Playing the timer stands still",
     tb::Json::object(),
     {{50, State(GameState::State::Pause)}, {70, State(GameState::State::Playing)}},
     120,
     {45, 110},
     {},
     {}},
    {"a rewarded close with 10 s left moves the next interstitial 30 s away",
     tb::Json::object(),
     {{35, Reward()}},
     100,
     {65},
     {},
     {}},
    {"a rewarded close with 40 s left changes nothing", tb::Json::object(), {{5, Reward()}}, 50, {45}, {}, {}},
    // The close is reported a frame after the request.
    {"a rewarded close with just under 30 s left moves the next interstitial to 30 s away",
     tb::Json::object(),
     {{15.1, Reward()}},
     50,
     {45.1 + kFrame},
     {},
     {}},
    {"a rewarded close with just over 30 s left changes nothing",
     tb::Json::object(),
     {{14.9, Reward()}},
     50,
     {45},
     {},
     {}},
    {"with a 20 s period a rewarded close sets the counter to -10",
     tb::Json::object(),
     {{0.5, [](Fixture& f) { f.ad->SetInterstialADTimer(20); }}, {1, Reward()}},
     1 + kFrame,
     {},
     {},
     -10.0f + static_cast<float>(kFrame)},
    {"load failures wait 2, 4, 8, 16, 32, 64, 64 s; a success resets the back-off",
     kFailingManual,
     {{127, Loads(ADManagerStandIn::LoadAnswer::Loaded)},
      {190.5,
       [](Fixture& f) {
         // Without delays the retries fall at 2, 6, 14, 30, 62, 126 and 190 s, and the answer set
         // at 127 makes the last one succeed. Seven retries, each at most 3 frames late, add up to
         // 21/64 s, about 0.33, so 190.5 still comes after that success. The next gap is unchecked
         // (-1), and the one after it must be 2 s again instead of 64.
         f.ad->interstitialReady = false;
         f.ad->loadAnswer = ADManagerStandIn::LoadAnswer::Failed;
       }},
      {192, Request()}},
     196,
     {},
     {2, 4, 8, 16, 32, 64, 64, -1, 2},
     {}},
    {"the throttle: no load request 3 s or 4.9 s after the last one, one after 5.1 s",
     kNotReady,
     {{30, Request()}, {33, Request()}, {34.9, Request()}, {35.1, Request()}},
     36,
     {},
     {30, 5.1},
     {}},
};

// googletest finds this overload by the argument's namespace and prints the case's name instead of
// the raw bytes of the struct.
void PrintTo(const TimelineCase& c, std::ostream* out) { *out << c.name; }

class FacadeTimelineTest : public ServicesTest, public ::testing::WithParamInterface<TimelineCase> {};

// Replays one case frame by frame and turns two rising counters, shows and load requests, into
// lists of times, which are compared with the table once the loop has ended.
TEST_P(FacadeTimelineTest, FollowsTheTimeline) {
  const TimelineCase& c = GetParam();
  Fixture f;
  f.ad = MakeHub(c.script);
  ASSERT_NE(f.ad, nullptr);
  f.requester = tb::SceneObject::Create("Requester");
  // The list starts with the creation time so that the first gap runs from the start-up load. That
  // load is already in the counter when the baseline below is read, so it is not recorded twice.
  std::vector<double> shows, loads{0.0};  // the start-up load at creation
  int shown = f.ad->InterstitialsShown(), loaded = f.ad->interstitialLoadRequests;
  std::size_t next = 0;
  // The tolerance stops the loop when the summed time lies a rounding error below the limit; one
  // frame more would shift the counter compared in elapsedAtEnd.
  while (Now() + tb::kTimeTolerance < c.until) {
    while (next < c.actions.size() && tb::Reached(Now(), c.actions[next].time)) c.actions[next++].act(f);
    // The counters are read both before and after the step. A show caused directly by an action
    // gets the time of the current frame, and one caused inside Step gets the time after it.
    const int shownBefore = f.ad->InterstitialsShown(), loadedBefore = f.ad->interstitialLoadRequests;
    if (shownBefore > shown) shows.push_back(Now());
    if (loadedBefore > loaded) loads.push_back(Now());
    shown = shownBefore;
    loaded = loadedBefore;
    Step();
    if (f.ad->InterstitialsShown() > shown) shows.push_back(Now());
    if (f.ad->interstitialLoadRequests > loaded) loads.push_back(Now());
    shown = f.ad->InterstitialsShown();
    loaded = f.ad->interstitialLoadRequests;
  }
  // Fatal on a mismatch, because the loop below indexes both lists with the same counter.
  ASSERT_EQ(shows.size(), c.shows.size()) << c.name;
  for (std::size_t i = 0; i < shows.size(); ++i) EXPECT_NEAR(shows[i], c.shows[i], kFrame) << c.name << " show " << i;
  if (!c.loadGaps.empty()) {
    // n gaps lie between n + 1 loads, the start-up load included.
    ASSERT_EQ(loads.size(), c.loadGaps.size() + 1) << c.name;
    for (std::size_t i = 0; i < c.loadGaps.size(); ++i) {
      if (c.loadGaps[i] < 0) continue;
      // A retry lands a frame or two late: the failure is answered in a later frame.
      const double gap = loads[i + 1] - loads[i];
      // The lower bound forgives rounding only, so an early retry fails. The upper bound allows
      // three frames: a gap of 2 s may measure up to about 2.047 s.
      EXPECT_GE(gap + tb::kTimeTolerance, c.loadGaps[i]) << c.name << " gap " << i;
      EXPECT_LE(gap, c.loadGaps[i] + 3 * kFrame) << c.name << " gap " << i;
    }
  }
  if (c.elapsedAtEnd) {
    // The tolerance is far below one frame (about 0.0156 s), so a counter that is one frame off
    // fails.
    EXPECT_NEAR(f.ad->ElapsedFromInterstitialShown(), *c.elapsedAtEnd, 1e-4) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Facade, FacadeTimelineTest, ::testing::ValuesIn(kTimeline));

// The scene's values are held within their settable ranges: 5 to 600 s for
// the automatic period, 0 to 600 s for the start-up delay.
struct RangeCase {
  const char* name;
  tb::Json script;
  float period;
  float delay;
};

void PrintTo(const RangeCase& c, std::ostream* out) { *out << c.name; }

// Kept apart from the timeline class because its cases need no stepping: the settings are read
// straight after the hub is made.
class FacadeRangeTest : public ServicesTest, public ::testing::WithParamInterface<RangeCase> {};

// A value outside a range must come back as the nearer limit, 4.9 as 5 and 600.1 as 600, while one
// just inside must come back unchanged. The comparison allows float rounding, since the settings
// are written as doubles.
TEST_P(FacadeRangeTest, HoldsTheSettingsWithinTheirRanges) {
  ADManagerStandIn* ad = MakeHub(GetParam().script);
  ASSERT_NE(ad, nullptr);
  EXPECT_FLOAT_EQ(ad->InterstitialAutoPeriod(), GetParam().period);
  EXPECT_FLOAT_EQ(ad->InterstitialInitialDelay(), GetParam().delay);
}

INSTANTIATE_TEST_SUITE_P(
    Facade, FacadeRangeTest,
    ::testing::Values(RangeCase{"just under the lowest",
                                {{"_showInterstitalAutoPeriod", 4.9}, {"_interstitialInitialDelay", -0.1}},
                                5.0f,
                                0.0f},
                      RangeCase{"just over the lowest",
                                {{"_showInterstitalAutoPeriod", 5.1}, {"_interstitialInitialDelay", 0.1}},
                                5.1f,
                                0.1f},
                      RangeCase{"just under the highest",
                                {{"_showInterstitalAutoPeriod", 599.9}, {"_interstitialInitialDelay", 599.9}},
                                599.9f,
                                599.9f},
                      RangeCase{"just over the highest",
                                {{"_showInterstitalAutoPeriod", 600.1}, {"_interstitialInitialDelay", 600.1}},
                                600.0f,
                                600.0f}));

}  // namespace
}  // namespace servicestest
