// Pictures of a seeded run of the real game, read as a person would look at
// them: at the first frame of level 1, in the middle of it and on its success
// screen, the HUD's buttons show their colours in their rectangles, the
// money counter's letters lie inside its label, and the figure's parts show
// their material colours inside the figure's projected screen box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "blocks/QZPfBlockBuilderBase.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/RandomGenerator.h"
#include "level/AutoPlayer.h"
#include "level/ControllerUI.h"
#include "level/ScreenDump.h"
#include "tests/engine/present/PictureSupport.h"
#include "tests/foundation/ArchiveTestSupport.h"
#include "tests/support/CheckedEngine.h"

namespace tb::testing {
namespace {

constexpr double kFrame = 1.0 / 60;

struct Box {
  Vec2 lo{1e9f}, hi{-1e9f};
  void Add(Vec2 p) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  Vec2 At(float fx, float fy) const { return lo + (hi - lo) * Vec2(fx, fy); }
  float Area() const { return std::max(hi.x - lo.x, 0.0f) * std::max(hi.y - lo.y, 0.0f); }
};

// An overlay element's screen rectangle (world units are pixels there).
Box ScreenBox(const SceneObject& o) {
  Box box;
  for (const Vec3& c : dynamic_cast<const RectTransform*>(o.transform())->worldCorners()) box.Add(Vec2(c));
  return box;
}

class GamePictureTest : public ::testing::Test {
 protected:
  GamePictureTest() {
    RandomGenerator::Instance().Seed(1);
    EXPECT_TRUE(engine.LoadSceneNow("scene_splash"));
  }
  ControllerUI::UIMode Mode() const {
    const auto* ui = engine.FindObjectOfType<ControllerUI>();
    return ui ? ui->GetCurrentUIMode() : ControllerUI::UIMode::None;
  }
  // Frames until `done` holds (the automatic player playing when `play`).
  template <class Done>
  bool Run(Done done, bool play, int limit) {
    for (int frame = 0; frame < limit; ++frame) {
      if (done()) return static_cast<bool>(EngineIsValid(engine));
      if (play) player.Frame(engine);
      engine.Step(kFrame);
    }
    return false;
  }
  Json Status() { return ScreenDump::Capture(engine)["archives"]["status"]; }

  // The button's face shows its image colour beside its text, and its text's
  // letters lie inside the text's rectangle.
  void ExpectButton(const std::string& face, const std::string& label) {
    SCOPED_TRACE(face);
    SceneObject* o = engine.Find(face);
    ASSERT_TRUE(o);
    const Image* image = o->GetComponent<Image>();
    ASSERT_TRUE(image);
    const Box box = ScreenBox(*o);
    EXPECT_TRUE(Near(picture.At(box.At(0.06f, 0.5f)), image->color(), 0.04f));
    ExpectText(label);
  }
  void ExpectText(const std::string& label) {
    SCOPED_TRACE(label);
    SceneObject* o = engine.Find(label);
    ASSERT_TRUE(o);
    const Text* text = o->GetComponent<Text>();
    ASSERT_TRUE(text);
    const Box box = ScreenBox(*o);
    const Color want = text->color();
    const int letters = picture.Count(box.lo, box.hi, [&](const Color& c) { return Near(c, want, 0.1f); });
    // A few hundred pixels of the letters at half size; the rest of the rectangle is background.
    EXPECT_GT(letters, 40) << "\"" << text->text() << "\" in " << box.lo.x << "," << box.lo.y;
    EXPECT_LT(letters, picture.scale() * picture.scale() * box.Area() * 0.6f);
  }
  // The figure's shown parts: their colours cover a good share of their screen box.
  void ExpectFigure(float share) {
    const auto* figure = engine.FindObjectOfType<QZPfBlockBuilderBase>();
    ASSERT_TRUE(figure);
    const Camera* camera = Camera::main();
    ASSERT_TRUE(camera);
    Box box;
    std::vector<Color> colours;
    for (const MeshRenderer* r : figure->object()->GetComponentsInChildren<MeshRenderer>()) {
      if (!r->enabled() || !r->sharedMaterial() || r->sharedMaterial()->color().a < 0.9f) continue;
      colours.push_back(r->sharedMaterial()->color());
      const Bounds b = r->bounds();
      for (int k = 0; k < 8; ++k) {
        const Vec3 corner(k & 1 ? b.max().x : b.min().x, k & 2 ? b.max().y : b.min().y, k & 4 ? b.max().z : b.min().z);
        box.Add(Vec2(camera->WorldToScreenPoint(corner)));
      }
    }
    ASSERT_FALSE(colours.empty()) << "no part of the figure is shown";
    box.lo = glm::max(box.lo, Vec2(0));
    box.hi = glm::min(box.hi, Vec2(engine.screenWidth(), engine.screenHeight()));
    const int matched = picture.Count(box.lo, box.hi, [&](const Color& c) {
      return std::any_of(colours.begin(), colours.end(), [&](const Color& m) { return Shaded(c, m); });
    });
    const float pixels = picture.scale() * picture.scale() * box.Area();
    EXPECT_GT(matched, share * pixels) << colours.size() << " parts in " << box.lo.x << "," << box.lo.y << " - "
                                       << box.hi.x << "," << box.hi.y;
  }

  archivetest::ArchiveEnvironment data;
  Engine engine;
  LogCapture log;
  AutoPlayer player;
  Picture picture;
};

TEST_F(GamePictureTest, Level1FromItsFirstFrameToItsSuccessScreen) {
  ASSERT_TRUE(picture.ok());
  ASSERT_TRUE(Run([&] { return Mode() == ControllerUI::UIMode::Playing; }, false, 600));
  engine.Step(kFrame);
  picture.Draw(engine);
  ExpectButton("Canvas/MenuPlaying/AddBlock/Pivot/Money", "Canvas/MenuPlaying/AddBlock/Pivot/Money/Cost");
  ExpectButton("Canvas/MenuPlaying/IncomeLevel/Pivot/Money", "Canvas/MenuPlaying/IncomeLevel/Pivot/Money/Cost");
  ExpectText("Canvas/MenuPlaying/Money/Text");

  ASSERT_TRUE(Run([&] { return Status()["openedBlockPartCount"].get<int>() >= 6; }, true, 20000));
  picture.Draw(engine);
  ExpectFigure(0.2f);
  ExpectText("Canvas/MenuPlaying/Money/Text");

  ASSERT_TRUE(Run([&] { return Mode() == ControllerUI::UIMode::PlayResultSuccess; }, true, 20000));
  engine.StepFrames(90, kFrame);  // the success screen settles in
  picture.Draw(engine);
  ExpectFigure(0.2f);
}

TEST_F(GamePictureTest, TheSameRunGivesTheSamePicture) {
  ASSERT_TRUE(picture.ok());
  ASSERT_TRUE(Run([&] { return Mode() == ControllerUI::UIMode::Playing; }, false, 600));
  picture.Draw(engine);
  int w = 0, h = 0;
  const std::vector<std::uint8_t> first = picture.presenter().Pixels(w, h);
  picture.Draw(engine);
  const std::vector<std::uint8_t>& second = picture.presenter().Pixels(w, h);
  ASSERT_EQ(first.size(), second.size());
  int differ = 0;
  for (std::size_t i = 0; i < first.size(); ++i) differ += std::abs(first[i] - second[i]) > 8;
  EXPECT_LT(differ, 50) << "drawing changes nothing in the scene";
}

}  // namespace
}  // namespace tb::testing
