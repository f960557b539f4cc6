/*
 * Checks how anchors, pivot, size delta and anchored position combine into a rectangle, and how
 * writes to one of them or to a position show up in the others. Tests place children in one panel
 * of known size and read results in that panel's space, which cancels out where the canvas puts
 * it. The last test builds the same kind of rectangle from a JSON template.
 */
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UITestSupport.h"

namespace tb::testing {
namespace {

using Axis = RectTransform::Axis;

class RectTransformTest : public UITest {
 protected:
  RectTransformTest() {
    // A 400 x 200 panel centred on the canvas, pivot at its bottom-left.
    panel = MakeRect("Panel", canvas, {0, 0}, {400, 200});
    // With this pivot the panel's own space runs from 0 to 400 and from 0 to 200, so expected
    // positions read directly as distances from its bottom-left corner.
    panel->set_pivot({0, 0});
  }
  RectTransform* panel;
};

// Size is the span between the anchors plus the size delta, and the pivot sits at the anchored
// position from the anchor point. In the second case that point is (400, 200): the pivot lands at
// (390, 190), and taking off the full 100 x 50 puts the bottom-left corner at (290, 140). In the
// third the span is 400 x 200, and -40 each way leaves 360 x 160.
TEST_F(RectTransformTest, AnchorsPivotAndSize) {
  struct Case {
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    Rect rect;           // own space
    Vec3 bottomLeft;     // in the panel's space (origin at its bottom-left)
    Vec3 localPosition;  // pivot relative to the panel's pivot
  };
  const Case cases[] = {
      // centred 100 x 50
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {-50, -25, 100, 50}, {150, 75, 0}, {200, 100, 0}},
      // top-right corner anchor, pivot top-right, 10 px in
      {{1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -10}, {-100, -50, 100, 50}, {290, 140, 0}, {390, 190, 0}},
      // full stretch with 20 px margins: size delta is negative
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -40}, {0, 0}, {-180, -80, 360, 160}, {20, 20, 0}, {200, 100, 0}},
      // horizontal stretch along the bottom, 30 high
      {{0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 5}, {-200, 0, 400, 30}, {0, 5, 0}, {200, 5, 0}},
  };
  for (const Case& c : cases) {
    RectTransform* r = RectTransform::Create("R", panel->object());
    r->set_anchorMin(c.anchorMin);
    r->set_anchorMax(c.anchorMax);
    r->set_pivot(c.pivot);
    r->set_sizeDelta(c.sizeDelta);
    r->set_anchoredPosition(c.anchored);
    EXPECT_EQ(r->rect(), c.rect);
    // Corner 0 is the bottom left. Corners come in world space, so they are brought back into the
    // panel's space to compare.
    ExpectNear(panel->InverseTransformPoint(r->worldCorners()[0]), c.bottomLeft);
    ExpectNear(r->localPosition(), c.localPosition);
    DestroyImmediate(r->object());
  }
}

// The anchors span the panel's top edge, so width follows the panel (600 - 20 = 580) and height
// stays 40. The pivot moves from (200, 195) to (300, 295) in the panel's space, although the
// anchored position does not change.
TEST_F(RectTransformTest, StretchedChildFollowsItsParent) {
  RectTransform* bar = RectTransform::Create("Bar", panel->object());
  bar->set_anchorMin({0, 1});
  bar->set_anchorMax({1, 1});
  bar->set_pivot({0.5f, 1});
  bar->set_sizeDelta({-20, 40});
  bar->set_anchoredPosition({0, -5});
  const Vec3 before = bar->position();
  panel->set_sizeDelta({600, 300});
  EXPECT_EQ(bar->rect().width, 580);
  EXPECT_EQ(bar->anchoredPosition(), Vec2(0, -5));  // kept; the place follows the top edge
  ExpectNear(bar->position() - before, Vec3(100, 100, 0));
  ExpectNear(bar->localPosition(), Vec3(300, 295, 0));
}

TEST_F(RectTransformTest, SetSizeKeepingAnchors) {
  RectTransform* r = RectTransform::Create("R", panel->object());
  r->set_anchorMin({0.25f, 0});
  r->set_anchorMax({0.75f, 1});  // 50 % of 400 wide, full 200 high
  r->SetSizeKeepingAnchors(Axis::Horizontal, 260);
  r->SetSizeKeepingAnchors(Axis::Vertical, 50);
  // The size delta is what remains after the anchor span: 260 - 200 = 60 and 50 - 200 = -150.
  EXPECT_EQ(r->sizeDelta(), Vec2(60, -150));
  EXPECT_EQ(r->rect().size(), Vec2(260, 50));
  EXPECT_EQ(r->anchorMin(), Vec2(0.25f, 0));
  panel->set_sizeDelta({800, 200});  // still stretches with the parent
  // Half of 800 is 400, plus the kept delta of 60.
  EXPECT_EQ(r->rect().width, 460);
}

TEST_F(RectTransformTest, LocalAndWorldPositionWritesMoveTheAnchoredPosition) {
  RectTransform* r = RectTransform::Create("R", panel->object());
  r->set_anchorMin({1, 1});
  r->set_anchorMax({1, 1});
  r->set_localPosition({350, 150, 7});
  // The anchor point is the panel's top-right corner, (400, 200), so a local position of (350,
  // 150) is (-50, -50) from it.
  EXPECT_EQ(r->anchoredPosition(), Vec2(-50, -50));
  EXPECT_EQ(r->anchoredPosition3D().z, 7);
  r->set_position(panel->TransformPoint({0, 0, 0}));
  EXPECT_EQ(r->anchoredPosition(), Vec2(-400, -200));
  r->set_offsetMin({-100, -100});
  r->set_offsetMax({0, 0});
  EXPECT_EQ(r->rect().size(), Vec2(100, 100));
  // The offsets place the two corners relative to the anchors, so the centre pivot lies 50 left of
  // and 50 below (400, 200). The z of 7 was replaced by the earlier world position write.
  ExpectNear(r->localPosition(), Vec3(350, 150, 0));
}

TEST_F(RectTransformTest, TemplatesListTheRectangleAmongComponents) {
  std::string error;
  auto proto = engine.resources().Parse(R"({"name": "Badge", "components": [
      {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
       "sizeDelta": [40, 20], "position": [-4, 6, 0]}]})",
                                        "Badge.json", error);
  ASSERT_TRUE(proto) << error;
  SceneObject* badge = engine.Instantiate(*proto, panel->object());
  // Checks that the listed component became the object's transform, and not an extra component
  // beside a plain one.
  auto* rt = dynamic_cast<RectTransform*>(badge->transform());
  ASSERT_TRUE(rt);
  EXPECT_EQ(rt->anchoredPosition(), Vec2(-4, 6));
  // Corner 2 is the top right. From the anchor at (400, 0), 4 to the left gives 396, and 6 up plus
  // the height of 20 gives 26.
  ExpectNear(panel->InverseTransformPoint(rt->worldCorners()[2]), Vec3(396, 26, 0));
}

}  // namespace
}  // namespace tb::testing
