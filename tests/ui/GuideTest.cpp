// The guides from their templates: the picture guide's pop-in, its close on
// the next press back into the pool, and the 3D guide's two views, the
// figure it films and the parts it highlights as hints.
#include <algorithm>

#include "blocks/QZBlockPartBase.h"
#include "managers/MaterialManager.h"
#include "managers/ObjectPoolManager.h"
#include "tests/ui/UITestSupport.h"
#include "ui/QZPfUI3DGuide.h"
#include "ui/QZPfUIImageGuide.h"

namespace uitest {
namespace {

using Kind = ResourceLoader::PrefabKind;
using ImageGuideTest = UITest;

// Follows one picture guide through its whole life: taken from the pool, popped in, closed by a
// press, and handed out again. The close action must run once, and the return must clear it,
// because the pool gives the same object to the next opener.
TEST_F(ImageGuideTest, PopsInOnceAndTheNextPressClosesItIntoItsPool) {
  auto* guide = pool->PopupUIImageGuide(nullptr);
  ASSERT_NE(guide, nullptr);
  int closes = 0;
  guide->SetOnClose(tb::Callback<>([&] { ++closes; }));
  guide->ShowGuide(true);
  engine->StepFrames(8, kFrame64);
  // Taken while the pop-in is still under way. If the second ShowGuide restarted it, the scale one
  // frame later would be smaller than this value, not greater.
  const float growing = guide->pivot()->localScale().x;
  guide->ShowGuide(true);  // already showing: the pop-in goes on
  engine->StepFrames(1, kFrame64);
  EXPECT_GT(guide->pivot()->localScale().x, growing);
  engine->StepFrames(40, kFrame64);
  EXPECT_TRUE(guide->IsShowing());
  // Time alone does not close the guide; it is still open 49 frames after it was first shown.
  EXPECT_EQ(closes, 0);
  // The tap lands near a corner of the screen, not on a particular button, and is handled in the
  // frames stepped after it.
  engine->System<tb::InputSystem>().Tap(tb::Vec2(10, 10));
  engine->StepFrames(2, kFrame64);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(guide->IsShowing());
  EXPECT_EQ(Idle(Kind::QZPfUIImageGuide), 1);
  auto* again = pool->PopupUIImageGuide(nullptr);
  EXPECT_EQ(again, guide);
  EXPECT_FALSE(again->OnClose) << "the last opener's action is dropped on return";
}

// Builds the guide from its template and steps one frame, so it has started before a test touches
// it. Tests then hand it figures through Figure, pick part IDs with Parts and read the result from
// the scene: button pivots, view size and renderer materials.
class Guide3DTest : public UITest {
 protected:
  Guide3DTest() {
    guide = Menu<QZPfUI3DGuide>("QZPfUI3DGuide");
    engine->StepFrames(1, kFrame64);
  }
  QZPfBlockBuilderBase* Figure(const std::string& name) {
    tb::SceneObject* o = engine->Instantiate("Prefabs/Block/" + name);
    engine->StepFrames(1, kFrame64);  // a figure the game hands over has started
    return o ? o->GetComponent<QZPfBlockBuilderBase>() : nullptr;
  }
  // The figure's parts that its ids find, with a renderer.
  std::vector<QZBlockPartBase*> Parts(QZPfBlockBuilderBase* figure) {
    // Looks each part up again by its own ID and keeps what the figure returns, since that is the
    // part a hint given by ID will reach. Parts sharing an ID lead to the same result, which
    // std::find keeps from entering twice. Parts without renderers are left out, so Hinted can
    // read the first renderer of anything in this list.
    std::vector<QZBlockPartBase*> out;
    for (QZBlockPartBase* p : figure->object()->GetComponentsInChildren<QZBlockPartBase>(true)) {
      QZBlockPartBase* found = figure->FindBlockPartByID(p->ID());
      if (found && !found->Renderers().empty() && std::find(out.begin(), out.end(), found) == out.end())
        out.push_back(found);
    }
    return out;
  }
  // Compares the first renderer's whole material set with the hint set, so a part with one swapped
  // material among others does not count as hinted.
  bool Hinted(QZBlockPartBase* p) { return p->Renderers()[0]->sharedMaterials() == hub->Materials()->BlockHintSubSet1; }
  // Every button of the guide shows and hides its pivot.
  bool Shown(tb::Component* b) { return b->object()->Find("Pivot")->activeSelf(); }

  QZPfUI3DGuide* guide = nullptr;
};

TEST_F(Guide3DTest, StartsSmallGrowsBigAndBack) {
  EXPECT_TRUE(Shown(guide->guideButton()));
  EXPECT_TRUE(Shown(guide->hintSmall()));
  EXPECT_FALSE(Shown(guide->exitButton()));
  EXPECT_FALSE(Shown(guide->hintBig()));
  EXPECT_FALSE(guide->frame()->object()->activeSelf());
  EXPECT_EQ(guide->view()->sizeDelta(), tb::Vec2(260, 260));
  guide->FireButtonClick();
  engine->StepFrames(10, kFrame64);
  EXPECT_TRUE(guide->frame()->object()->activeSelf());
  // The frame appears as soon as the growth begins, but the exit button waits for its end,
  // somewhere between frame 10 and frame 40.
  EXPECT_FALSE(Shown(guide->exitButton())) << "the view is still moving";
  engine->StepFrames(30, kFrame64);
  EXPECT_TRUE(Shown(guide->exitButton()));
  EXPECT_TRUE(Shown(guide->hintBig()));
  EXPECT_FALSE(Shown(guide->hintSmall()));
  EXPECT_EQ(guide->view()->sizeDelta(), tb::Vec2(900, 900));
  guide->exitButton()->_OnButtonNormal();
  engine->StepFrames(40, kFrame64);
  // Compared exactly, without a tolerance: the move has to finish on the small size itself, not
  // merely close to it.
  EXPECT_EQ(guide->view()->sizeDelta(), tb::Vec2(260, 260));
  EXPECT_TRUE(Shown(guide->hintSmall()));
  EXPECT_FALSE(Shown(guide->exitButton()));
}

TEST_F(Guide3DTest, SmallWithinTheBigMoveKillsItAndExitNeverShows) {
  guide->SetGuideModeBig(true);
  engine->StepFrames(10, kFrame64);
  guide->SetGuideModeSmall(true);
  bool exitShown = false;
  // Checks after every frame, because an exit button that flashed up and vanished would be missed
  // by one look at the end. Sixty frames also outlast the 40 in which the full growth completes in
  // the test above, so a leftover end action of the big move would have had time to run.
  for (int i = 0; i < 60; ++i) {
    engine->StepFrames(1, kFrame64);
    exitShown = exitShown || Shown(guide->exitButton());
  }
  EXPECT_FALSE(exitShown);
  EXPECT_EQ(guide->view()->sizeDelta(), tb::Vec2(260, 260));
}

TEST_F(Guide3DTest, AFigureHangsUnderTheAnchorCompleteAndAReplacementDestroysIt) {
  QZPfBlockBuilderBase* bear = Figure("QZPfBlockBuilderBear");
  ASSERT_NE(bear, nullptr);
  guide->Set3DObject(bear, 3.0f);
  EXPECT_EQ(bear->transform()->parent(), guide->GetRootOf3DObject());
  EXPECT_EQ(bear->transform()->localScale(), tb::Vec3(2.0f)) << "the multiplier is for Set3DObjectScale";
  for (QZBlockPartBase* p : Parts(bear)) EXPECT_TRUE(p->IsVisible());
  guide->Set3DObjectScale(1.5f);
  EXPECT_EQ(bear->transform()->localScale(), tb::Vec3(3.0f));
  guide->SetCameraSetting(tb::Vec3(0, 2, -10), tb::Vec3(0), tb::Vec3(0));
  const tb::Vec3 forward = guide->guideCamera()->transform()->forward();
  const tb::Vec3 toAnchor =
      glm::normalize(guide->GetRootOf3DObject()->position() - guide->guideCamera()->transform()->position());
  // Both vectors have length 1, so their dot product is the cosine of the angle between them. A
  // tolerance of 1e-4 allows a little under one degree.
  EXPECT_NEAR(glm::dot(forward, toAnchor), 1.0f, 1e-4f) << "the camera looks at the anchor";
  // A handle reads as null once its object is destroyed, whereas a raw pointer could not be tested
  // after the replacement.
  tb::Handle<tb::SceneObject> old(bear->object());
  guide->Set3DObject(Figure("QZPfBlockBuilderDog"), 1.0f);
  engine->StepFrames(1, kFrame64);
  EXPECT_FALSE(old);
}

TEST_F(Guide3DTest, HintsHighlightFoundPartsOnlyAndANewHintClearsTheOld) {
  std::vector<int> none{1};
  guide->ShowHint(none, true);  // no figure yet
  EXPECT_FALSE(guide->IsShowingHint());
  QZPfBlockBuilderBase* bear = Figure("QZPfBlockBuilderBear");
  guide->Set3DObject(bear, 1.0f);
  const std::vector<QZBlockPartBase*> parts = Parts(bear);
  // The checks below index parts 0 and 1, so a figure with fewer must end the test here.
  ASSERT_GE(parts.size(), 2u);
  // The unknown ID 99999 is skipped without cancelling the hint for the part that was found.
  guide->ShowHint({parts[0]->ID(), 99999}, true);
  EXPECT_TRUE(guide->IsShowingHint());
  EXPECT_TRUE(Hinted(parts[0]));
  EXPECT_FALSE(Hinted(parts[1]));
  guide->ShowHint({parts[1]->ID()}, true);
  EXPECT_FALSE(Hinted(parts[0]));
  EXPECT_TRUE(Hinted(parts[1]));
  guide->CleanupAllHint();
  EXPECT_FALSE(guide->IsShowingHint());
  // Clearing a hint removes the highlight and leaves the part itself visible.
  EXPECT_TRUE(parts[1]->IsVisible());
}

TEST_F(Guide3DTest, HintButtonsCountAndRaiseOnTheirMoneyFace) {
  std::vector<bool> raised;
  guide->OnButtonShowHintClicked = tb::Callback<bool>([&](bool b) { raised.push_back(b); });
  guide->SetHintCount(3);
  guide->EnableShowHintButton(true);
  guide->hintSmall()->_OnButtonObtainByMoney();
  engine->StepFrames(30, kFrame64);
  // Comparing the whole vector checks two things at once: the action ran a single time, and its
  // argument was false.
  EXPECT_EQ(raised, std::vector<bool>{false});
  guide->EnableShowHintButton(false);
  // With the hint button disabled, the position reported for the small button falls back to that
  // of the view.
  EXPECT_EQ(guide->GetSmallButtonPosition(), guide->view()->position());
}

}  // namespace
}  // namespace uitest
