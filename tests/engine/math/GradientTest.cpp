/*
 * Tests colour gradients whose colour keys and alpha keys are separate lists, blended
 * independently and combined at evaluation. Also covered are default keys, sorting, holding beyond
 * the outer keys and the limit on key count.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/math/Gradient.h"
#include "tests/engine/math/Near.h"

namespace tb {
namespace {

TEST(GradientTest, DefaultsToWhite) {
  const Gradient g;
  for (float t : {-1.0f, 0.0f, 0.5f, 1.0f, 2.0f}) EXPECT_EQ(g.Evaluate(t), Color::white);
  EXPECT_EQ(g.colorKeys().size(), 2u);
  // Empty lists fall back to the default keys, so this equals a default gradient.
  EXPECT_EQ(Gradient({}, {}), g);
}

TEST(GradientTest, BlendsColourAndAlphaSeparately) {
  // At 0.25 the colour is three quarters red and one quarter green, while alpha has fallen from 1
  // to 0.75.
  const Gradient g({{Color::red, 0}, {Color::green, 1}}, {{1, 0}, {0, 1}});
  struct Case {
    float time;
    Color color;
  };
  const Case cases[] = {
      {0, {1, 0, 0, 1}},
      {0.25f, {0.75f, 0.25f, 0, 0.75f}},
      {0.5f, {0.5f, 0.5f, 0, 0.5f}},
      {1, {0, 1, 0, 0}},
      {-3, {1, 0, 0, 1}},
      {4, {0, 1, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_TRUE(Near(g.Evaluate(c.time), c.color, 1e-6f)) << c.time;
}

TEST(GradientTest, InnerKeysHoldFlatOutside) {
  // Keys sorted on the way in; before the first and after the last the colour holds.
  const Gradient g({{Color::blue, 0.8f}, {Color::red, 0.2f}, {Color::green, 0.5f}}, {{0.5f, 0.6f}});
  EXPECT_EQ(g.colorKeys().front().time, 0.2f);
  EXPECT_TRUE(Near(g.Evaluate(0.1f), Color{1, 0, 0, 0.5f}, 1e-6f));
  // Midway between red at 0.2 and green at 0.5. The single alpha key gives 0.5 at any time.
  EXPECT_TRUE(Near(g.Evaluate(0.35f), Color{0.5f, 0.5f, 0, 0.5f}, 1e-6f));
  EXPECT_TRUE(Near(g.Evaluate(0.65f), Color{0, 0.5f, 0.5f, 0.5f}, 1e-6f));
  EXPECT_TRUE(Near(g.Evaluate(0.9f), Color{0, 0, 1, 0.5f}, 1e-6f));
}

TEST(GradientTest, KeepsAtMostEightKeys) {
  std::vector<GradientColorKey> keys;
  for (int i = 0; i < 10; ++i) keys.push_back({Color::white, i / 9.0f});
  LogCapture log;
  const Gradient g(keys, {});
  // Ten keys go in; the surplus is dropped with a logged error and the gradient stays usable.
  EXPECT_EQ(g.colorKeys().size(), 8u);
  EXPECT_TRUE(log.Has(LogLevel::Error, "Gradient"));
  EXPECT_EQ(g.Evaluate(1), Color::white);
}

}  // namespace
}  // namespace tb
