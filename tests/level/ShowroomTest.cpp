// The showroom scene through the frame loop: where it opens, owned figures
// and silhouettes, the carousel's lock and timing at 1/60 and 1/64 s, the
// coming-soon slot, taps and swipes, the gallery income's refresh, claim,
// automatic window and tutorial, the interstitial switch, the claim window's
// callbacks after its return, and the way back to the play scene.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>

#include "blocks/QZPfBlockBuilderBase.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "foundation/Define.h"
#include "foundation/GameEvent.h"
#include "foundation/GameState.h"
#include "foundation/Messenger.h"
#include "level/ControllerShowRoom.h"
#include "level/QZInputHandlerSwipeLeftRight.h"
#include "level/QZPfShowroomBlockItem.h"
#include "level/QZPfUIMoneyBase.h"
#include "level/QZPfUIProgressBarExBase.h"
#include "level/QZPfUIShowOfflineEarningBase.h"
#include "level/QZPfUISimpleButtonBase.h"
#include "level/QZPfUITutorialReverseMaskBase.h"
#include "managers/IUIEffectCoinCollected.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/level/LevelTestSupport.h"

namespace leveltest {
namespace {

using BlockType = DescriptorElement::QZBlockType;
using Kind = ResourceLoader::PrefabKind;

// Runs the showroom scene on a copy of the game's content in which the claim window, tutorial
// mask, coin burst and ad facade are replaced by recording components. ShowroomContent writes that
// copy, naming the recorders by their registered types. ShowroomTest::Open then loads the scene,
// lets a test edit the archives and steps the frame in which the showroom starts. From there tests
// press buttons or use the pointer, step frames and read the state back. Two clocks matter:
// stepped frames drive moves and timers, while data.AdvanceSeconds drives the income.
class RecordingClaimWindow : public QZPfUIShowOfflineEarningBase {
 public:
  // Counts just the calls that show the window with its effect: hiding it, or showing it without
  // the effect, adds 0.
  void ShowUI(bool bShow, bool withEffect) override { shown += bShow && withEffect ? 1 : 0; }
  int shown = 0;
};

// Keeps the last value of each setting the showroom passes, so that a test can check how the
// tutorial was set up without drawing it.
class RecordingMask : public QZPfUITutorialReverseMaskBase {
 public:
  // Static, so it can be read when no mask exists, which is how the tests prove that none was
  // made. It outlives a test and has to be set back to 0.
  static inline int made = 0;
  void Awake() override { ++made; }
  void SetUnmaskPositionInCanvas(const tb::Vec3& position) override { hole = position; }
  void SetHandReverse(bool bReverse) override { handReversed = bReverse; }
  void SetPauseTime(bool bPause) override { paused = bPause; }
  void StartEffect() override { started = true; }
  // Starts away from a real button position, so a mask whose hole was not placed can't pass for
  // one that was.
  tb::Vec3 hole{-1.0f};
  bool handReversed = false, paused = false, started = false;
};

// Stands in for the pooled coin burst, which is why it carries the pool's interface as well as the
// effect's.
class RecordingCoins : public tb::Component, public IObjectPool, public IUIEffectCoinCollected {
 public:
  // The settings as they were at the moment of a burst; later changes to the component don't alter
  // the entry.
  struct Shown {
    float durationMove, durationText, money;
    bool text;
  };
  static inline std::vector<Shown> shown;
  void set_DurationMove(float s) override { durationMove = s; }
  void set_DurationText(float s) override { durationText = s; }
  // The durations are taken from the setters, so they have to be set before this call or the entry
  // shows 0.
  void ShowEffect(bool, const tb::Vec3&, bool bShowCoinText, float money) override {
    shown.push_back({durationMove, durationText, money, bShowCoinText});
  }
  float durationMove = 0.0f, durationText = 0.0f;
};

// Templates name their components by type, and registration is what lets the names written by
// ShowroomContent resolve to these classes.
REGISTER_COMPONENT(RecordingClaimWindow);
REGISTER_COMPONENT(RecordingMask);
REGISTER_COMPONENT(RecordingCoins);

// The game's content with the claim window, the mask, the coin burst and
// the ad facade recorded, and an animator on each figure's stand, so that a
// figure's animation speed can be read.
const std::filesystem::path& ShowroomContent() {
  // Static, so the folder lasts until the program ends and serves all the tests that use this
  // fixture.
  static tbtest::TempFolder folder;
  // The initializer of a static runs once, so the copying and patching happen on the first call
  // and later calls just return the path.
  static const bool filled = [] {
    std::filesystem::copy(GameContent(), folder.path(), std::filesystem::copy_options::recursive);
    // Writing to the path of an existing template replaces it in the copy; the shared game content
    // stays as it is.
    auto write = [&](const std::string& path, const tb::Json& json) {
      std::filesystem::create_directories((folder / path).parent_path());
      std::ofstream(folder / path) << json.dump(1);
    };
    write("Prefabs/UI/QZPfUIShowOfflineEarning.json",
          {{"name", "Claim"}, {"components", {{{"type", "RecordingClaimWindow"}}}}});
    write("Prefabs/Tutorial/QZPfUITutorialReverseMask.json",
          {{"name", "Mask"}, {"components", {{{"type", "RecordingMask"}}}}});
    write("Prefabs/Effect/QZPfUIEffectCoinCollected.json",
          {{"name", "Coins"}, {"components", {{{"type", "RecordingCoins"}}}}});
    // The hub's ad facade counts interstitial requests.
    tb::Json hubTemplate = tb::Json::parse(std::ifstream(folder / "Prefabs/Managers.json"));
    // The entry is replaced in place, so the hub's other components and their order stay the same.
    // AD() depends on this exchange.
    for (tb::Json& component : hubTemplate["components"])
      if (component["type"] == "ADManagerStandIn") component = {{"type", "CountingAD"}};
    std::ofstream(folder / "Prefabs/Managers.json") << hubTemplate.dump(1);
    const tb::Json animator = {{"type", "Animator"}};
    for (const auto& entry : std::filesystem::directory_iterator(folder / "Prefabs/Block")) {
      tb::Json figure = tb::Json::parse(std::ifstream(entry.path()));
      // Relies on the figures' layout: the first child of the root holds a child named Base, whose
      // children are the parts that get an animator.
      for (tb::Json& base : figure["children"][0]["children"])
        if (base["name"] == "Base")
          for (tb::Json& part : base["children"]) part["components"].insert(part["components"].begin(), animator);
      // The stream that read this file was a temporary and closed at the end of its statement, so
      // the file can now be opened again for writing.
      std::ofstream(entry.path()) << figure.dump(1);
    }
    return true;
  }();
  (void)filled;
  return folder.path();
}

// Open may be called several times in one test. It replaces `hub` and `showroom`, so pointers
// taken from an earlier showroom must not be used after it.
class ShowroomTest : public LevelTest {
 protected:
  // The recorders' statics outlive a test while the fixture is built anew for each one, so they
  // are cleared here.
  ShowroomTest() : LevelTest(ShowroomContent(), false) {
    RecordingMask::made = 0;
    RecordingCoins::shown.clear();
  }

  // Loads the scene (a new hub loads the save files of an empty data folder,
  // unless `keep` keeps the hub and its archives), lets `before` change the
  // archives, then runs the first frame, in which the showroom starts.
  ControllerShowRoom* Open(const std::function<void(ArchiveManager&)>& before = {}, double dt = kFrame64,
                           bool keep = false) {
    // The old hub goes at once and not at the end of a frame. If it were still there, its archives
    // would live on in memory and carry money and figures into the next case despite the emptied
    // folder.
    if (!keep) {
      if (Managers* old = Managers::Instance()) tb::DestroyImmediate(old->object());
      for (const auto& entry : std::filesystem::directory_iterator(data.folder()))
        std::filesystem::remove_all(entry.path());
    }
    if (!engine->LoadSceneNow("scene_showroom")) return nullptr;
    hub = Managers::Instance();
    if (!hub || !hub->Archive()) return nullptr;
    // The place of this call matters: the hub has loaded its archives by now, and the showroom
    // reads them in the frame stepped below. An edit made earlier would be lost, and a later one
    // would miss the set-up.
    if (before) before(*hub->Archive());
    showroom = engine->FindObjectOfType<ControllerShowRoom>();
    Step(1, dt);
    return showroom;
  }
  ArchiveManager& Archive() { return *hub->Archive(); }
  // The cast holds because ShowroomContent puts CountingAD into the hub's template; with the plain
  // content it would give null.
  CountingAD& AD() { return *dynamic_cast<CountingAD*>(hub->AD()); }
  QZPfUISimpleButtonBase* Button(const char* name) const {
    return engine->Find(std::string("Canvas/MenuShowroom/") + name)->GetComponent<QZPfUISimpleButtonBase>();
  }
  // Calls the click handler itself, without going through the pointer. The test with taps on the
  // screen covers that way.
  void Press(const char* name) { Button(name)->OnButtonClicked(); }
  // Presses a navigation button and steps until its move has ended.
  void Navigate(const char* name) {
    Press(name);
    // A move lasts half a second, which is 32 frames of 1/64 s; one more is spare. After a shorter
    // wait the next press would be ignored.
    Step(33);
  }
  // A missing item and an empty pedestal both read as None.
  static BlockType TypeOn(const QZPfShowroomBlockItem* item) {
    return item && item->Block() ? item->Block()->BlockType() : BlockType::None;
  }
  // Reads the animator that ShowroomContent adds to the parts; the first part stands for the whole
  // figure.
  static float SpeedOf(const QZPfShowroomBlockItem* item) {
    return item->Block()->BaseBlockParts()[0]->GetComponent<tb::Animator>()->speed;
  }
  // Finding no object is taken as the text being switched off, which is what the coming-soon slot
  // expects.
  std::string IndexText() const {
    tb::SceneObject* text = engine->Find("Canvas/MenuShowroom/TextBlockIndex");
    return text ? text->GetComponent<tb::Text>()->text() : "(hidden)";
  }
  // Counts the figures in the scene, so one left behind on an emptied pedestal shows up as a
  // surplus.
  int Figures() const { return static_cast<int>(engine->FindObjectsOfType<QZPfBlockBuilderBase>().size()); }
  // Owns `types`; the gallery earns for them from now.
  static void Own(ArchiveManager& archive, std::initializer_list<BlockType> types) {
    // Two records are needed: the item list makes a figure owned, and the gallery entry starts its
    // earning. Call this before advancing the clock, or the time passed earns nothing.
    for (BlockType t : types) {
      archive.Items().AddBlock(t);
      archive.GalleryIncome().AddGalleryIncomeEarningBlock(t);
    }
  }

  // Opens with the figures owned and earning for `seconds`, the claim tutorial already seen.
  ControllerShowRoom* OpenEarning(std::initializer_list<BlockType> owned, double seconds) {
    // The clock moves last, so the whole of `seconds` counts as earning time. Marking the tutorial
    // as seen keeps the mask from coming up where the claim window is expected.
    return Open([&](ArchiveManager& a) {
      Own(a, owned);
      a.Tutorial().AddTutorialShowCountForTutorialID(Define::TutorialIDShowRoomIncomeClaim, 1);
      data.AdvanceSeconds(seconds);
    });
  }

  ControllerShowRoom* showroom = nullptr;
};

TEST_F(ShowroomTest, OpensAtTheFigureFinishedLastElseAtTheFirst) {
  struct Case {
    BlockType last;
    int index;
  };
  // Boat has no place in the carousel and falls back to index 0, just like None; the first place
  // belongs to the Bear.
  for (const Case c :
       {Case{BlockType::None, 0}, {BlockType::Soldier, 6}, {BlockType::Singer, 11}, {BlockType::Boat, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.last));
    tb::LogCapture log;
    ASSERT_NE(Open([&](ArchiveManager& a) { a.Status().LastOpenedBlockType = c.last; }), nullptr);
    EXPECT_EQ(showroom->CurrentBlockItem(), c.index);
    EXPECT_EQ(TypeOn(showroom->ItemCurrent()), DescriptorElement::GetAllBlockTypes()[c.index]);
    EXPECT_EQ(showroom->ItemCurrent()->object()->name(), "ShowroomItem[Current]");
    EXPECT_EQ(showroom->ItemPrev()->object()->name(), "ShowroomItem[Previous]");
    EXPECT_EQ(showroom->ItemNext()->object()->name(), "ShowroomItem[Next]");
    EXPECT_EQ(showroom->ItemPrev()->transform()->localPosition(), tb::Vec3(-15, 0, 0));
    EXPECT_EQ(showroom->ItemNext()->transform()->localPosition(), tb::Vec3(15, 0, 0));
    // The scenery moves 15 units per place against the direction of travel: Soldier at index 6
    // puts it at -90, and the text reads "7 / 12".
    EXPECT_EQ(engine->Find("Environment")->transform()->localPosition(), tb::Vec3(-15.0f * c.index, 0, 0));
    EXPECT_EQ(IndexText(), std::to_string(c.index + 1) + " / 12");
    EXPECT_EQ(Button("ButtonNavPrev")->IsEnabled(), c.index > 0);
    EXPECT_TRUE(Button("ButtonNavNext")->IsEnabled());
    EXPECT_FALSE(showroom->ItemCommingSoon()->IsVisible());
    // The pedestals on both sides are in place but empty; a neighbour's figure is not built until
    // a move needs it.
    EXPECT_EQ(Figures(), 1);
    EXPECT_EQ(log.Count(tb::LogLevel::Error), 0) << (log.Entries().empty() ? "" : log.Entries()[0].text);
  }
}

TEST_F(ShowroomTest, OwnedFiguresInFullTheOthersAsSilhouettes) {
  ASSERT_NE(Open([](ArchiveManager& a) { Own(a, {BlockType::Bear, BlockType::Kangaroo}); }), nullptr);
  const std::vector<std::pair<BlockType, bool>> expected = {{BlockType::Bear, true},
                                                            {BlockType::GunShooting, false},
                                                            {BlockType::Kangaroo, true},
                                                            {BlockType::Racing, false}};
  // The carousel opens at the Bear and moves one place at the end of each round, so `i` is also
  // the index shown.
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    QZPfShowroomBlockItem* item = showroom->ItemCurrent();
    ASSERT_EQ(TypeOn(item), expected[i].first);
    const bool owned = expected[i].second;
    EXPECT_EQ(item->IsSilhouetteShowing(), !owned);
    EXPECT_EQ(item->Block()->IsSilhouetteMode(), !owned);
    // A figure not yet owned keeps its name to itself and shows a question mark.
    EXPECT_EQ(item->TextBlockName()->text,
              owned ? std::string(DescriptorElement::BlockNameOf(expected[i].first)) : "?");
    EXPECT_EQ(SpeedOf(item), owned ? 1.0f : 0.0f);
    // A silhouette is a complete figure too, just still and unlit by its name; nothing of it is
    // missing.
    EXPECT_TRUE(item->Block()->IsBlockComplete());
    Navigate("ButtonNavNext");
  }
}

TEST_F(ShowroomTest, AMoveTakesHalfASecondAndIgnoresButtonsMeanwhile) {
  struct Case {
    double dt;
    int stillMoving;  // frames after the press that still move
    int done;         // frames after the press by which the move has ended
  };
  // At 1/64 s the end is exact: 31 frames are 0.484 s and still moving, 32 are 0.5 s and done.
  // 1/60 s has no exact binary form, so the 30th frame could fall on either side; the checks use
  // 29 and 31 instead.
  for (const Case c : {Case{kFrame64, 31, 32}, {kFrame60, 29, 31}}) {
    SCOPED_TRACE(c.dt);
    ASSERT_NE(Open({}, c.dt), nullptr);
    Press("ButtonNavNext");
    EXPECT_TRUE(showroom->IsPendingMove());
    // The index, the text and the buttons follow at the press, ahead of the move itself.
    EXPECT_EQ(showroom->CurrentBlockItem(), 1);
    EXPECT_EQ(IndexText(), "2 / 12");
    EXPECT_TRUE(Button("ButtonNavPrev")->IsEnabled());
    for (int frame = 1; frame <= c.stillMoving; ++frame) {
      Step(1, c.dt);
      // Both directions are tried in each frame. One accepted press would take the index to 2 or
      // 0, or start the move over.
      Press("ButtonNavNext");
      Press("ButtonNavPrev");
    }
    EXPECT_TRUE(showroom->IsPendingMove());
    EXPECT_EQ(showroom->CurrentBlockItem(), 1);
    const float sceneryX = engine->Find("Environment")->transform()->localPosition().x;
    // One step before the end the scenery must lie strictly between its two resting places, which
    // shows that it glides and doesn't jump.
    EXPECT_LT(sceneryX, 0.0f);
    EXPECT_GT(sceneryX, -15.0f);
    Step(c.done - c.stillMoving, c.dt);
    EXPECT_FALSE(showroom->IsPendingMove());
    EXPECT_EQ(engine->Find("Environment")->transform()->localPosition(), tb::Vec3(-15, 0, 0));
    // After the move the pedestals are back at -15, 0 and 15 in their new roles, so the next move
    // starts from the same layout.
    EXPECT_EQ(showroom->ItemCurrent()->transform()->localPosition(), tb::Vec3(0, 0, 0));
    EXPECT_EQ(showroom->ItemPrev()->transform()->localPosition(), tb::Vec3(-15, 0, 0));
    EXPECT_EQ(showroom->ItemNext()->transform()->localPosition(), tb::Vec3(15, 0, 0));
    EXPECT_EQ(TypeOn(showroom->ItemCurrent()), BlockType::GunShooting);
    Step(2, c.dt);  // the emptied pedestals' figures go at the end of the frame
    EXPECT_EQ(Figures(), 1);
  }
}

TEST_F(ShowroomTest, TheWholeCarouselInOrderThenComingSoonAndBack) {
  ASSERT_NE(Open(), nullptr);
  const auto order = DescriptorElement::GetAllBlockTypes();
  for (std::size_t i = 1; i < order.size(); ++i) {
    Navigate("ButtonNavNext");
    EXPECT_EQ(TypeOn(showroom->ItemCurrent()), order[i]) << i;
  }
  EXPECT_EQ(IndexText(), "12 / 12");
  Navigate("ButtonNavNext");
  // With twelve figures at 0 to 11, index 12 is the coming-soon slot. The scenery follows it as
  // usual: -15 x 12 = -180.
  EXPECT_EQ(showroom->CurrentBlockItem(), 12);
  EXPECT_EQ(IndexText(), "(hidden)");
  EXPECT_FALSE(Button("ButtonNavNext")->IsEnabled());
  EXPECT_TRUE(showroom->ItemCommingSoon()->IsVisible());
  EXPECT_EQ(showroom->ItemCommingSoon()->transform()->localPosition(), tb::Vec3(0, 0, 0));
  EXPECT_EQ(engine->Find("Environment")->transform()->localPosition(), tb::Vec3(-180, 0, 0));
  Step(2);
  // The slot shows its own item and no figure, so the last figure must be gone.
  EXPECT_EQ(Figures(), 0);
  Navigate("ButtonNavNext");  // nothing past the coming-soon slot
  EXPECT_EQ(showroom->CurrentBlockItem(), 12);

  // The test comes before the decrement, so the body sees 11 down to 0 and the unsigned index
  // doesn't wrap. The first step back leads from the slot to the twelfth figure.
  for (std::size_t i = order.size(); i-- > 0;) {
    Navigate("ButtonNavPrev");
    EXPECT_EQ(TypeOn(showroom->ItemCurrent()), order[i]) << i;
    EXPECT_TRUE(showroom->ItemCurrent()->object()->activeInHierarchy()) << i;
    EXPECT_FALSE(showroom->ItemCommingSoon()->IsVisible());
  }
  EXPECT_EQ(IndexText(), "1 / 12");
  EXPECT_FALSE(Button("ButtonNavPrev")->IsEnabled());
  // A press at the first place must neither go below 0 nor wrap round to the end.
  Navigate("ButtonNavPrev");
  EXPECT_EQ(showroom->CurrentBlockItem(), 0);
  Step(2);
  EXPECT_EQ(Figures(), 1);
}

TEST_F(ShowroomTest, ATapSpeedsTheFiguresUpForHalfASecondSilhouettesStayStill) {
  struct Case {
    double dt;
    int fast;  // frames after the tap frame still fast
    int slow;  // frames after the tap frame by which the speed is back
  };
  // The frame of the tap counts towards the half second: with 31 more frames of 1/64 s it makes
  // 32, exactly 0.5 s, and the speed is back. At 1/60 s the checks keep clear of the rounded
  // boundary.
  for (const Case c : {Case{kFrame64, 30, 31}, {kFrame60, 28, 31}}) {
    for (const bool owned : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.dt << (owned ? " owned" : " silhouette"));
      ASSERT_NE(Open(
                    [&](ArchiveManager& a) {
                      // Both variants open at the Dog; ownership is the one difference between
                      // them.
                      if (owned) Own(a, {BlockType::Dog});
                      a.Status().LastOpenedBlockType = BlockType::Dog;
                    },
                    c.dt),
                nullptr);
      QZPfShowroomBlockItem* dog = showroom->ItemCurrent();
      ASSERT_EQ(TypeOn(dog), BlockType::Dog);
      EXPECT_EQ(SpeedOf(dog), owned ? 1.0f : 0.0f);
      // Press and release at the same spot in separate frames, so that the input reads them as a
      // tap and not as a swipe.
      Input().Press({540, 400});
      Step(1, c.dt);
      Input().Release({540, 400});
      Step(1, c.dt);  // the tap
      // The tap sets an owned figure to five times its normal speed, while a silhouette must stay
      // at 0 and not start to move.
      EXPECT_EQ(SpeedOf(dog), owned ? 5.0f : 0.0f);
      Step(c.fast, c.dt);
      EXPECT_EQ(SpeedOf(dog), owned ? 5.0f : 0.0f);
      Step(c.slow - c.fast, c.dt);
      EXPECT_EQ(SpeedOf(dog), owned ? 1.0f : 0.0f);
    }
  }
}

TEST_F(ShowroomTest, ASwipeTurnsTheCurrentFigure) {
  ASSERT_NE(Open(), nullptr);
  auto* swipe = showroom->object()->GetComponent<QZInputHandlerSwipeLeftRight>();
  tb::Transform* figure = showroom->ItemCurrent()->Block()->transform();
  // The numbers fit a turn of -120 degrees times the second and third arguments: 0.5 x 0.1 gives
  // -6, which reads as 354.
  swipe->OnSwipe(true, 0.5f, 0.1f);
  EXPECT_NEAR(figure->localEulerAngles().y, 354.0f, 1e-3f);
  // With false as the first argument the same values turn nothing.
  swipe->OnSwipe(false, 0.5f, 0.1f);
  EXPECT_NEAR(figure->localEulerAngles().y, 354.0f, 1e-3f);
  // -1 x 0.05 gives +6 degrees and undoes the first turn.
  swipe->OnSwipe(true, -1.0f, 0.05f);
  // The remainder maps angles to -180 to 180, so 359.999 and 0.001 both count as close to 0.
  EXPECT_NEAR(std::remainder(figure->localEulerAngles().y, 360.0f), 0.0f, 1e-3f);

  // Through the pointer: a drag to the right turns the figure the other way.
  Input().Press({300, 400});
  Step();
  Input().Move({600, 400});
  Step();
  Input().Release({600, 400});
  Step();
  EXPECT_LT(std::remainder(figure->localEulerAngles().y, 360.0f), -0.1f);
}

TEST_F(ShowroomTest, TheGalleryIncomeIsShownAndRefreshedOnceASecond) {
  ASSERT_NE(OpenEarning({BlockType::Bear}, 120), nullptr);  // 1 a second for one figure; at most 600
  auto* bar = engine->Find("Canvas/MenuShowroom/GalleryIncome")->GetComponent<QZPfUIProgressBarExBase>();
  // 120 earned of at most 600 is 0.2 on the bar, and the button shows the same share as a
  // percentage.
  EXPECT_FLOAT_EQ(bar->Value(), 0.2f);
  EXPECT_EQ(bar->CustomText(), "120");
  EXPECT_EQ(Button("ButtonGalleryIncome")->MainTitle(), "20.0 %");
  EXPECT_FLOAT_EQ(engine->Find("Canvas/MenuShowroom/Money")->GetComponent<QZPfUIMoneyBase>()->Money(), 50.0f);

  // This moves the clock that the income is reckoned by and not the game time, so 60 more are due
  // at once but stay unseen until the next refresh.
  data.AdvanceSeconds(60);
  Step(62);  // just short of a second of game time since the start
  EXPECT_EQ(bar->CustomText(), "120");
  Step(1);
  EXPECT_EQ(bar->CustomText(), "180");
  EXPECT_FLOAT_EQ(bar->Value(), 0.3f);
  Step(1);  // the start's own refresh, 1 s after the starting frame: too early for the window
  EXPECT_EQ(showroom->WindowGalleryIncomeClaim(), nullptr);
  // Far more time than the gallery can hold: the income stops at 600 and the bar at 1.
  data.AdvanceSeconds(10000);
  Step(64);
  EXPECT_FLOAT_EQ(bar->Value(), 1.0f);
  EXPECT_EQ(bar->CustomText(), "600");
  EXPECT_EQ(Button("ButtonGalleryIncome")->MainTitle(), "100.0 %");
  EXPECT_EQ(showroom->WindowGalleryIncomeClaim(), nullptr) << "the window opens by itself only at the start";
}

TEST_F(ShowroomTest, AClaimPaysTheIncomeSavesBothFilesAndResetsIt) {
  ASSERT_NE(OpenEarning({BlockType::Bear, BlockType::Dog}, 120), nullptr);  // 1.2 a second for two figures
  Press("ButtonGalleryIncome");
  auto* window = dynamic_cast<RecordingClaimWindow*>(showroom->WindowGalleryIncomeClaim());
  ASSERT_NE(window, nullptr);
  EXPECT_FLOAT_EQ(window->Money(), 144.0f);
  EXPECT_EQ(window->shown, 1);
  EXPECT_EQ(Archive().Tutorial().GetTutorialShowCountForTutorialID(Define::TutorialIDShowRoomButton), 1);
  // The first window is still open, so a second press must neither replace it nor pop up another.
  Press("ButtonGalleryIncome");
  EXPECT_EQ(showroom->WindowGalleryIncomeClaim(), window) << "one window at a time";

  // Five more seconds at 1.2 a second add 6 to the 144 that the window shows, so the claim pays
  // 150.
  data.AdvanceSeconds(5);  // the claim pays what has come in by then
  std::vector<float> broadcasts;
  tb::SceneObject* listenerObject = tb::SceneObject::Create("Listener");
  struct Listener : tb::Component {
    // Points to the test's local vector, so the listener has to be removed before the vector goes.
    std::vector<float>* out = nullptr;
    void OnMoney(float money) { out->push_back(money); }
  };
  auto* listener = listenerObject->AddComponent<Listener>();
  listener->out = &broadcasts;
  Messenger<float>::AddListener(GameEvent::EVENT_MONEY_CHANGED, listener, &Listener::OnMoney);
  window->_OnButtonCollect();
  Messenger<float>::RemoveListener(GameEvent::EVENT_MONEY_CHANGED, listener, &Listener::OnMoney);

  EXPECT_FLOAT_EQ(Archive().Items().Money(), 50.0f + 150.0f);
  // One broadcast, and it carries the new total of 200 and not the 150 gained; the coin burst
  // shows the gain.
  EXPECT_EQ(broadcasts, std::vector<float>{200.0f});
  EXPECT_FLOAT_EQ(engine->Find("Canvas/MenuShowroom/Money")->GetComponent<QZPfUIMoneyBase>()->Money(), 200.0f);
  ASSERT_EQ(RecordingCoins::shown.size(), 1u);
  EXPECT_FLOAT_EQ(RecordingCoins::shown[0].money, 150.0f);
  EXPECT_FLOAT_EQ(RecordingCoins::shown[0].durationMove, 1.0f);
  EXPECT_FLOAT_EQ(RecordingCoins::shown[0].durationText, 2.0f);
  EXPECT_TRUE(RecordingCoins::shown[0].text);
  EXPECT_EQ(Archive().GalleryIncome().GetTotalGalleryIncome(), 0.0f);
  EXPECT_EQ(engine->Find("Canvas/MenuShowroom/GalleryIncome")->GetComponent<QZPfUIProgressBarExBase>()->Value(), 0.0f);
  EXPECT_EQ(showroom->WindowGalleryIncomeClaim(), nullptr);

  // Fresh archive objects read the files back, so this proves that the claim was written to disk
  // and not just kept in memory.
  ArchiveItems items;
  ASSERT_TRUE(items.Load(data.PathOf("qeldata2")));
  EXPECT_FLOAT_EQ(items.Money(), 200.0f);
  ArchiveGalleryIncome gallery;
  ASSERT_TRUE(gallery.Load(data.PathOf("qeldata_ge")));
  // The claim time is the current time of the test's clock, so earning starts again from here.
  EXPECT_EQ(gallery.LastClaimTime.ticks(), data.now());
}

TEST_F(ShowroomTest, TheClaimWindowOrTheTutorialOneSecondAfterTheStart) {
  struct Case {
    const char* name;
    bool tutorialSeen;
    double seconds;  // since the figures began to earn
    bool withFigure;
    bool mask, window;
  };
  // The mask and the window exclude each other. An unseen tutorial wins whatever the waiting time,
  // the window needs more than 120 seconds' income, and without an earning figure neither appears.
  const Case cases[] = {
      {"tutorial first", false, 400, true, true, false},
      {"then the window", true, 400, true, false, true},
      {"too soon for the window", true, 120, true, false, false},
      {"tutorial even when too soon", false, 120, true, true, false},
      {"nothing to claim", false, 400, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Open doesn't clear this count, and an earlier case may have made a mask.
    RecordingMask::made = 0;
    ASSERT_NE(Open([&](ArchiveManager& a) {
                if (c.withFigure) Own(a, {BlockType::Bear});
                if (c.tutorialSeen)
                  a.Tutorial().AddTutorialShowCountForTutorialID(Define::TutorialIDShowRoomIncomeClaim, 1);
                data.AdvanceSeconds(c.seconds);
              }),
              nullptr);
    // Open has already stepped the starting frame. 63 more frames of 1/64 s are 0.984 s and must
    // show nothing; the 64th completes the second.
    Step(63);
    EXPECT_EQ(RecordingMask::made, 0);
    EXPECT_EQ(showroom->WindowGalleryIncomeClaim(), nullptr);
    Step(1);  // a second after the starting frame
    EXPECT_EQ(RecordingMask::made, c.mask ? 1 : 0);
    EXPECT_EQ(showroom->WindowGalleryIncomeClaim() != nullptr, c.window);
    // The count is 1 either because the case set it beforehand or because the mask was just shown;
    // a tutorial already seen is not counted again.
    EXPECT_EQ(Archive().Tutorial().GetTutorialShowCountForTutorialID(Define::TutorialIDShowRoomIncomeClaim),
              c.tutorialSeen || c.mask ? 1 : 0);
  }
}

TEST_F(ShowroomTest, TheClaimTutorialShowsOnceAndItsHoleOpensTheWindow) {
  ASSERT_NE(Open([&](ArchiveManager& a) {
              Own(a, {BlockType::Bear});
              data.AdvanceSeconds(60);
            }),
            nullptr);
  Step(64);
  auto* mask = engine->FindObjectOfType<RecordingMask>();
  ASSERT_NE(mask, nullptr);
  EXPECT_TRUE(mask->handReversed);
  EXPECT_TRUE(mask->paused);
  EXPECT_TRUE(mask->started);
  // The hole lies over the income button, so the tap the tutorial asks for goes where the button
  // is.
  EXPECT_EQ(mask->hole, Button("ButtonGalleryIncome")->GetCenterPosition());
  // Read from the file while the mask is still up: the tutorial is saved as shown before the
  // player answers it.
  ArchiveTutorial saved;
  ASSERT_TRUE(saved.Load(data.PathOf("qeldata_t")));
  EXPECT_EQ(saved.GetTutorialShowCountForTutorialID(Define::TutorialIDShowRoomIncomeClaim), 1);

  // A tap in the hole does the income button's work; the mask itself is gone a frame later.
  mask->_OnTutorialButtonClicked();
  ASSERT_NE(showroom->WindowGalleryIncomeClaim(), nullptr);
  Step(1);
  EXPECT_EQ(engine->FindObjectOfType<RecordingMask>(), nullptr);
  EXPECT_FLOAT_EQ(showroom->WindowGalleryIncomeClaim()->Money(), 60.0f);

  // Back in the showroom later: no second tutorial.
  engine->LoadScene("scene_play");
  Step(2);
  // Keeping the hub keeps the tutorial count. A fresh save would bring the mask up again and raise
  // `made` to 2.
  ASSERT_NE(Open({}, kFrame64, true), nullptr);
  Step(64);
  EXPECT_EQ(RecordingMask::made, 1);
}

TEST_F(ShowroomTest, AClaimOfNothingPaysNothingButForgetsTheWindow) {
  // With this setting a claim that pays does ask for an interstitial, so the empty list below
  // means something.
  GameState::ABTestShowInterstitialWithBonus = false;
  ASSERT_NE(OpenEarning({BlockType::Bear}, 60), nullptr);
  Press("ButtonGalleryIncome");
  QZPfUIShowOfflineEarningBase* window = showroom->WindowGalleryIncomeClaim();
  ASSERT_NE(window, nullptr);
  // Empties the income behind the open window. The claim has to go by the income at that moment
  // and not by the amount the window was opened with.
  Archive().GalleryIncome().GalleryIncomeReset();  // claimed elsewhere in the meantime
  window->_OnButtonCollect();
  EXPECT_FLOAT_EQ(Archive().Items().Money(), 50.0f);
  EXPECT_TRUE(RecordingCoins::shown.empty());
  EXPECT_TRUE(AD().interstitialFrames.empty());
  EXPECT_EQ(showroom->WindowGalleryIncomeClaim(), nullptr);
}

TEST_F(ShowroomTest, TheClaimWindowGoesBackToThePoolWithoutTheShowroomsActions) {
  ASSERT_NE(OpenEarning({BlockType::Bear}, 60), nullptr);
  ObjectPoolManager* pool = hub->ObjectPool();
  // Both ways out of the window are taken, first exit and then claim, and each has to hand it back
  // in the same state.
  for (const bool claim : {false, true}) {
    SCOPED_TRACE(claim);
    Press("ButtonGalleryIncome");
    QZPfUIShowOfflineEarningBase* window = showroom->WindowGalleryIncomeClaim();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->OnButtonClaim.Callable());
    EXPECT_TRUE(window->OnButtonExit.Callable());
    claim ? window->_OnButtonCollect() : window->_OnButtonExit();
    EXPECT_EQ(showroom->WindowGalleryIncomeClaim(), nullptr);
    // Still 1 after the second round, so the window was taken from the pool again and no second
    // one was made.
    EXPECT_EQ(pool->IdleCount(Kind::QZPfUIShowOfflineEarning), 1);
    // A pooled window that kept these actions would call into the showroom on behalf of its next
    // user, even after the scene is gone.
    EXPECT_FALSE(window->OnButtonClaim.Callable());
    EXPECT_FALSE(window->OnButtonExit.Callable());
    // Without new income the next claim would have nothing to pay.
    data.AdvanceSeconds(60);
  }
  const float money = Archive().Items().Money();

  // The next opener (after the scene is left) sets only the exit action:
  // a claim then reaches no showroom.
  Press("ButtonBack");
  Step(2);
  ASSERT_EQ(engine->sceneName(), "scene_play");
  // Income is due again, so a claim that still reached the showroom would change the money and
  // fail the last check.
  data.AdvanceSeconds(60);
  auto* window = pool->PopupUIShowOfflineEarning<QZPfUIShowOfflineEarningBase>(nullptr);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->OnButtonClaim.Callable());
  window->OnButtonExit = [] {};
  window->_OnButtonCollect();
  EXPECT_FLOAT_EQ(Archive().Items().Money(), money);
}

TEST_F(ShowroomTest, InterstitialsOnlyWhenTheyDoNotComeWithTheBonuses) {
  for (const bool withBonus : {true, false}) {
    SCOPED_TRACE(withBonus);
    GameState::ABTestShowInterstitialWithBonus = withBonus;
    ASSERT_NE(OpenEarning({BlockType::Bear}, 60), nullptr);
    Navigate("ButtonNavNext");
    Navigate("ButtonNavPrev");
    Press("ButtonGalleryIncome");
    showroom->WindowGalleryIncomeClaim()->_OnButtonCollect();
    Press("ButtonBack");
    // Four actions ask once each: next, previous, claim and back. The count is read before the
    // scene changes.
    EXPECT_EQ(AD().interstitialFrames.size(), withBonus ? 0u : 4u);
    // Lets the scene change asked for by the back button finish before the next round opens a
    // showroom.
    Step(2);
  }
}

TEST_F(ShowroomTest, BackLoadsThePlaySceneAtTheNextFrame) {
  ASSERT_NE(Open(), nullptr);
  // The press just asks for the change: the current scene stays until the next step, so code that
  // runs after the click still finds its objects.
  Press("ButtonBack");
  EXPECT_EQ(engine->sceneName(), "scene_showroom");
  Step(1);
  EXPECT_EQ(engine->sceneName(), "scene_play");
  EXPECT_EQ(engine->FindObjectOfType<ControllerShowRoom>(), nullptr);
  // The hub outlives the change of scene, and the play scene must not add a second one.
  EXPECT_EQ(engine->FindObjectsOfType<Managers>().size(), 1u);
}

// A player reaches the buttons only through the pointer: each answers a tap
// on its shown face at its place on the screen, and back leads out.
TEST_F(ShowroomTest, TheButtonsAnswerTapsOnTheScreen) {
  ASSERT_NE(OpenEarning({BlockType::Bear}, 120), nullptr);
  // An ASSERT inside a lambda leaves just the lambda, so after a failed tap the test goes on and
  // the checks below fail as well.
  auto tap = [&](const char* name) {
    tb::Button* face = nullptr;
    // A button holds several faces for its states; the one that takes input at the moment is the
    // one to tap.
    for (tb::Button* b : Button(name)->object()->GetComponentsInChildren<tb::Button>())
      if (b->IsInteractable()) face = b;
    ASSERT_NE(face, nullptr) << name << " shows no face that takes a tap";
    // The face's world position is used directly as the pixel to tap.
    const tb::Vec3 at = face->transform()->position();
    engine->System<tb::InputSystem>().Tap(tb::Vec2(at.x, at.y));
    Step(3);
  };
  tap("ButtonNavNext");
  // Together with the tap's own frames this is well past the half second of a move, so the next
  // tap is not ignored.
  Step(33);
  EXPECT_EQ(showroom->CurrentBlockItem(), 1);
  tap("ButtonNavPrev");
  Step(33);
  EXPECT_EQ(showroom->CurrentBlockItem(), 0);
  tap("ButtonGalleryIncome");
  EXPECT_NE(showroom->WindowGalleryIncomeClaim(), nullptr);
  tap("ButtonBack");
  EXPECT_EQ(engine->sceneName(), "scene_play");
}

TEST_F(ShowroomTest, AMissingReferenceStopsTheSetUpWithAnError) {
  tb::LogCapture log;
  // The component gets a tap handler beside it but none of its references.
  tb::SceneObject* o =
      Spawn({{"name", "Broken"}, {"components", {{{"type", "QZInputHandlerTap"}}, {{"type", "ControllerShowRoom"}}}}});
  ASSERT_NE(o, nullptr);
  Step(3);
  // The count of 1 after three frames shows that the error is reported once and not in each frame.
  EXPECT_EQ(log.Count(tb::LogLevel::Error, ": Broken: ControllerShowRoom._uiMoney is required but unset"), 1)
      << (log.Entries().empty() ? "" : log.Entries()[0].text);
  // The set-up stops before any pedestal is made, so no half-built carousel is left in the scene.
  EXPECT_EQ(engine->FindObjectsOfType<QZPfShowroomBlockItem>().size(), 0u);
}

}  // namespace
}  // namespace leveltest
