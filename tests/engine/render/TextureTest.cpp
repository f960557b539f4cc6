/*
 * Checks how a texture stores, clamps and refuses texels, and how a sprite turns a pixel
 * rectangle, a pivot fraction and a density into bounds in units.
 */
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/RenderFixture.h"

namespace tb::testing {
namespace {

TEST(TextureTest, TexelsAreThirtyTwoBit) {
  Texture2D t(4, 2);
  EXPECT_EQ(t.GetPixel(0, 0), Color::clear);
  t.SetPixel(3, 1, {1, 0.5f, 0, 1});
  // Half of 255 is 127.5, which is stored rounded up as 128.
  EXPECT_EQ(t.GetPixel32(3, 1), (Color32{255, 128, 0, 255}));  // stored in 8 bits a channel
  EXPECT_EQ(t.GetPixel32(9, 9), (Color32{255, 128, 0, 255}));  // reads clamp to the edge
  t.SetPixel(4, 0, Color::white);                              // writes outside are dropped
  EXPECT_EQ(t.GetPixel(3, 0), Color::clear);
  t.Apply();
  EXPECT_EQ(t.applyCount(), 1);

  LogCapture log;
  EXPECT_FALSE(t.SetPixels32(std::vector<Color32>(3)));
  t.isReadable = false;
  EXPECT_EQ(t.GetPixel(3, 1), Color::clear);
  Texture2D huge(Texture2D::kMaxSize + 1, 1);
  EXPECT_EQ(huge.width(), 0);
  // One error each comes from 3 texels offered for 8, the read while not readable, and the width
  // above the limit.
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

TEST(TextureTest, SpriteKeepsRectPivotDensityAndBorder) {
  auto tex = std::make_shared<Texture2D>(128, 64);
  auto s = Sprite::Create(tex, {0, 0, 64, 32}, {0.25f, 1}, 32, {1, 2, 3, 4});
  EXPECT_EQ(s->texture(), tex);
  EXPECT_EQ(s->pivot(), Vec2(16, 32));
  EXPECT_EQ(s->pixelsPerUnit(), 32);
  EXPECT_EQ(s->border(), Vec4(1, 2, 3, 4));
  EXPECT_EQ(s->bounds().size(), Vec3(2, 1, 0));
  // The pivot is the origin: x is (32 - 16) / 32 = 0.5 and y is (16 - 32) / 32 = -0.5.
  EXPECT_EQ(s->bounds().center, Vec3(0.5f, -0.5f, 0));
  EXPECT_EQ(Sprite::Create(tex, {0, 0, 1, 1}, Vec2(0.5f), 0)->pixelsPerUnit(), 100);  // no division by zero
}

}  // namespace
}  // namespace tb::testing
