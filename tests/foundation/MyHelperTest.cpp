/*
 * Tests a set of static helpers for damping, geometry, camera and canvas conversions, UI raycasts
 * and mesh pivots. The fixture fixes the screen at 540 x 960 and can build a main camera and a
 * canvas with three overlapping squares, and the expected numbers follow from that layout. Several
 * tests call the helpers first without a camera, canvas or event system to pin down the fallback
 * results, and then add the missing piece.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "foundation/MyHelper.h"
#include "foundation/TagName.h"
#include "tests/support/CheckedEngine.h"

namespace {

// Passes when every component differs by less than 0.001.
MATCHER_P(Near, v, "") { return glm::all(glm::lessThan(glm::abs(arg - v), tb::Vec3(1e-3f))); }

class MyHelperTest : public ::testing::Test {
 protected:
  // Must equal the size set in the constructor below, since expected positions are computed from
  // these constants.
  static constexpr float kW = 540, kH = 960;
  MyHelperTest() { engine.SetScreenSize(540, 960); }

  // A main camera at the origin looking along +Z.
  tb::Camera* MakeCamera(const char* name = "Camera") {
    tb::SceneObject* o = tb::SceneObject::Create(name);
    // The tag is what marks this as the scene's main camera.
    o->set_tag(tb::Camera::kMainCameraTag);
    return o->AddComponent<tb::Camera>();
  }
  // An overlay canvas (reference 1080 x 1920) with 400 x 400 squares in its
  // centre, later siblings in front: Back (UI layer), Front (UI layer, the
  // pass-through tag) and Plain (default layer).
  tb::SceneObject* MakeCanvas() {
    const std::string square =
        R"("components": [{"type": "RectTransform", "sizeDelta": [400, 400]}, {"type": "Image"}])";
    const std::string text = R"({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
        {"type": "CanvasScaler"}], "children": [
        {"name": "Back", "layer": 5, )" +
                             square + R"(},
        {"name": "Front", "layer": 5, "tag": "TagIgnorePointOnGUI", )" +
                             square + R"(},
        {"name": "Plain", )" +
                             square + "}]}";
    std::string error;
    prototype = engine.resources().Parse(text, "canvas", error);
    EXPECT_TRUE(prototype) << error;
    return engine.Instantiate(*prototype);
  }
  // Keeps the order of the hits, so tests can check front to back. It also copies the names, so
  // the result outlasts the next raycast.
  static std::vector<std::string> Names(const std::vector<tb::RaycastResult>& hits) {
    std::vector<std::string> out;
    for (const auto& r : hits) out.push_back(r.object()->name());
    return out;
  }

  tb::testing::CheckedEngine engine;
  // Declared after the engine and therefore destroyed before it.
  std::unique_ptr<tb::SceneObject> prototype;
};

TEST_F(MyHelperTest, PlainHelpers) {
  struct Dampen {
    float dampening, elapsed, factor;
  };
  // For positive inputs the factor is 1 - exp(-dampening * elapsed), so 1 and 1 give 0.632. A
  // negative dampening gives 1 even with no time elapsed, while zero dampening or a time of zero
  // or less gives 0.
  for (const Dampen c : {Dampen{-1, 0, 1}, {-1, 5, 1}, {0, 3, 0}, {2, 0, 0}, {2, -1, 0}, {1, 1, 0.63212055f}}) {
    EXPECT_NEAR(MyHelper::DampenFactor(c.dampening, c.elapsed), c.factor, 1e-6f) << c.dampening << " " << c.elapsed;
  }

  struct Pointer {
    float x, y;
    bool valid;
  };
  // The margin of 100 pixels is uneven at its edge: x = 640 is still accepted, but y = 1060 is not
  // and 1059 is the last whole value. Below zero there is no margin at all.
  for (const Pointer c : {Pointer{0, 0, true},
                          {kW + 100, 0, true},
                          {kW + 101, 0, false},
                          {0, kH + 99, true},
                          {0, kH + 100, false},
                          {-1, 5, false},
                          {5, -0.5f, false}}) {
    EXPECT_EQ(MyHelper::IsValidMouseInput({c.x, c.y, 0}), c.valid) << c.x << ", " << c.y;
  }

  // The line is endless, so the result may lie past either point: x = 5 on a line given by 0 and
  // 2. If both points coincide there is no direction, and that point is returned.
  EXPECT_THAT(MyHelper::GetClosestOnLineFromPoint({0, 0, 0}, {2, 0, 0}, {5, 3, 0}), Near(tb::Vec3(5, 0, 0)));
  EXPECT_THAT(MyHelper::GetClosestOnLineFromPoint({0, 0, 0}, {2, 0, 0}, {-1, -3, 0}), Near(tb::Vec3(-1, 0, 0)));
  EXPECT_THAT(MyHelper::GetClosestOnLineFromPoint({1, 1, 1}, {1, 1, 1}, {5, 3, 0}), Near(tb::Vec3(1, 1, 1)));
  // Divides by component: 2 / 2, 3 / 0.5 and 4 / 8.
  EXPECT_THAT(MyHelper::TranslateScaleAgainst({2, 3, 4}, {2, 0.5f, 8}), Near(tb::Vec3(1, 6, 0.5f)));

  tb::SceneObject* bear = tb::SceneObject::Create("Bear");
  // The middle object has an empty name, which appears in the path as a placeholder.
  tb::SceneObject* arm = tb::SceneObject::Create("Arm", tb::SceneObject::Create("", bear));
  EXPECT_EQ(MyHelper::NameWithRoot(arm->transform()), "Bear/[No Name]/Arm");
  EXPECT_EQ(MyHelper::NameWithRoot(bear->transform()), "Bear");
  EXPECT_EQ(MyHelper::NameWithRoot(nullptr), "[Invalid Object]");
}

TEST_F(MyHelperTest, CameraConversions) {
  const tb::Vec3 ahead(0, 0, 10);
  // Without a camera the conversions give zero, but the effect position comes back unchanged.
  EXPECT_EQ(MyHelper::GetCamera(), nullptr);
  EXPECT_EQ(MyHelper::WorldToScreenPoint(ahead), tb::Vec3(0));
  EXPECT_EQ(MyHelper::GetWorldPositionFromCamera({1, 2}, 3), tb::Vec3(0));
  EXPECT_EQ(MyHelper::GetSmallSuccessEffectPosition(ahead), ahead);
  EXPECT_EQ(MyHelper::GetDirectionFromPositionByCamera(ahead, MyHelper::MyDirection::Left), tb::Vec3(0));

  tb::Camera* camera = MakeCamera();
  EXPECT_EQ(MyHelper::GetCamera(), camera);
  // The point is on the camera's axis, so it lands in the middle of the screen. The z value is the
  // distance from the camera.
  EXPECT_THAT(MyHelper::WorldToScreenPoint(ahead), Near(tb::Vec3(kW / 2, kH / 2, 10)));
  EXPECT_THAT(MyHelper::GetWorldPositionFromCamera({kW / 2, kH / 2}, 5), Near(tb::Vec3(0, 0, 5)));
  // The effect is moved 0.65 towards the camera, from 10 to 9.35.
  EXPECT_THAT(MyHelper::GetSmallSuccessEffectPosition(ahead), Near(tb::Vec3(0, 0, 9.35f)));
  struct Case {
    MyHelper::MyDirection direction;
    tb::Vec3 expected;
  };
  // The camera is unrotated and the point is straight ahead, so the directions coincide with the
  // world axes.
  for (const Case c : {Case{MyHelper::MyDirection::Forward, {0, 0, 1}},
                       {MyHelper::MyDirection::Backward, {0, 0, -1}},
                       {MyHelper::MyDirection::Left, {-1, 0, 0}},
                       {MyHelper::MyDirection::Right, {1, 0, 0}},
                       {MyHelper::MyDirection::Top, {0, 1, 0}},
                       {MyHelper::MyDirection::Bottom, {0, -1, 0}}}) {
    EXPECT_THAT(MyHelper::GetDirectionFromPositionByCamera(ahead, c.direction), Near(c.expected))
        << static_cast<int>(c.direction);
  }

  // The cache follows the scene's main camera once the cached one goes off.
  tb::Camera* other = MakeCamera("Other");
  // A second main camera does not displace the cached one while that is still enabled.
  EXPECT_EQ(MyHelper::GetCamera(), camera);
  camera->set_enabled(false);
  EXPECT_EQ(MyHelper::GetCamera(), other);
}

TEST_F(MyHelperTest, CanvasConversions) {
  tb::SceneObject* loose = tb::SceneObject::Create("Loose");
  // With no canvas above the object the two directions differ: one gives zero, the other returns
  // its input.
  EXPECT_EQ(MyHelper::ScreenToCanvasPoint({10, 20, 3}, loose->transform()), tb::Vec3(0));
  EXPECT_EQ(MyHelper::CanvasToScreenPoint({10, 20, 3}, loose->transform()), tb::Vec3(10, 20, 3));
  EXPECT_EQ(MyHelper::FindCanvasOf(nullptr), nullptr);
  EXPECT_EQ(MyHelper::GetCanvasSize(nullptr), tb::Vec2(0));

  tb::SceneObject* canvas = MakeCanvas();
  tb::Transform* back = canvas->Find("Back")->transform();
  EXPECT_EQ(MyHelper::FindCanvasOf(back), canvas->GetComponent<tb::Canvas>());
  EXPECT_EQ(MyHelper::GetCanvasSize(MyHelper::FindCanvasOf(back)), tb::Vec2(1080, 1920));
  // 1080 x 1920 canvas units on a 540 x 960 screen.
  EXPECT_THAT(MyHelper::ScreenToCanvasPoint({10, 20, 3}, back), Near(tb::Vec3(20, 40, 3)));
  // On an overlay canvas world units are pixels already.
  EXPECT_THAT(MyHelper::CanvasToScreenPoint({10, 20, 3}, back), Near(tb::Vec3(10, 20, 3)));

  MakeCamera();
  // The middle of the screen, (270, 480), doubles to canvas units, and the depth of 10 is kept.
  EXPECT_THAT(MyHelper::WorldToCanvasPoint({0, 0, 10}, back), Near(tb::Vec3(540, 960, 10)));
  const auto* rect = dynamic_cast<const tb::RectTransform*>(back);
  EXPECT_THAT(MyHelper::CanvasToWorldPoint(rect, {3, 4, 7}), Near(tb::Vec3(0, 0, 7)));
}

TEST_F(MyHelperTest, RaycastsAndPointerOverTheUI) {
  // The squares cover 200 x 200 pixels, x from 170 to 370 and y from 380 to 580, so the centre
  // hits all three and the corner none.
  const tb::Vec2 centre(kW / 2, kH / 2), corner(5, 5);
  tb::SceneObject* canvas = MakeCanvas();
  EXPECT_TRUE(MyHelper::RaycastGui(centre).empty());  // no event system
  EXPECT_FALSE(MyHelper::PointOverGui(centre));

  tb::SceneObject::Create("EventSystem")->AddComponent<tb::EventSystem>();
  // A mask of -1 admits every layer. The default admits only the UI layer, so Plain drops out of
  // the next result.
  EXPECT_EQ(Names(MyHelper::RaycastGui(centre, -1)), (std::vector<std::string>{"Plain", "Front", "Back"}));
  EXPECT_EQ(Names(MyHelper::RaycastGui(centre)), (std::vector<std::string>{"Front", "Back"}));
  EXPECT_TRUE(MyHelper::RaycastGui(corner).empty());
  // Every call refills the same list, so a returned reference shows the latest raycast. Copy the
  // hits if they are needed after another call.
  EXPECT_EQ(&MyHelper::RaycastGui(centre), &MyHelper::RaycastGui(corner));  // one shared list

  tb::SceneObject* front = canvas->Find("Front");
  tb::SceneObject* back = canvas->Find("Back");
  ASSERT_TRUE(front && back);
  EXPECT_TRUE(MyHelper::PointOverGui(centre));
  EXPECT_FALSE(MyHelper::PointOverGui(corner));
  // Back lies behind Front and still counts: the object need only be among the hits, not on top.
  EXPECT_TRUE(MyHelper::PointOverGui(centre, back));
  EXPECT_FALSE(MyHelper::PointOverGui(centre, canvas->Find("Plain")));  // not on the UI layer

  EXPECT_TRUE(MyHelper::PointOverGuiExclude(centre, TagName::TagIgnorePointOnGUI));  // Back is untagged
  EXPECT_TRUE(MyHelper::PointOverGuiExclude(centre, std::string_view()));
  // Front is left out, but Back is still hit.
  EXPECT_TRUE(MyHelper::PointOverGuiExclude(centre, front));
  std::vector<tb::SceneObject*> both{front, back};
  EXPECT_TRUE(MyHelper::PointOverGuiExclude(centre, both));
  EXPECT_FALSE(MyHelper::PointOverGuiExclude(corner, both));

  back->set_tag(std::string(TagName::TagIgnorePointOnGUI));
  EXPECT_FALSE(MyHelper::PointOverGuiExclude(centre, TagName::TagIgnorePointOnGUI));  // every hit is tagged
  back->SetActive(false);
  // With Back inactive, Front is the only UI hit left, and it is excluded.
  EXPECT_FALSE(MyHelper::PointOverGuiExclude(centre, front));
  std::vector<tb::SceneObject*> onlyFront{front};
  EXPECT_FALSE(MyHelper::PointOverGuiExclude(centre, onlyFront));
}

TEST_F(MyHelperTest, MeshBoundsAndPivot) {
  tb::Vec3 min, max, size;
  MyHelper::CalculateMeshBounds(nullptr, min, max, size);
  EXPECT_EQ(size, tb::Vec3(0));

  struct Case {
    tb::Vec3 pivot;
    tb::Vec3 newMin;  // the box (0,0,0)..(2,4,6) after the change
  };
  // The pivot is measured in half sizes from the box's centre, and the half size here is (1, 2,
  // 3). A y of 1 gives a new minimum of 1 * 2 - 2 = 0, and -1 gives -4. A component outside -1..1
  // counts as 0: the z of 5 gives -3, as in the first row.
  for (const Case c : {Case{{0, 0, 0}, {-1, -2, -3}}, {{0, 1, 0}, {-1, 0, -3}}, {{-1, -1, 5}, {-2, -4, -3}}}) {
    tb::SceneObject* o = tb::SceneObject::Create("Mesh");
    o->transform()->set_position({10, 10, 10});
    // A scale other than 1 shows whether the move that makes up for the new pivot is scaled too.
    o->transform()->set_localScale({2, 2, 2});
    auto mesh = std::make_shared<tb::Mesh>();
    mesh->set_vertices({{0, 0, 0}, {2, 4, 6}, {2, 0, 0}});
    mesh->set_triangles({0, 1, 2});
    o->AddComponent<tb::MeshFilter>()->set_sharedMesh(mesh);
    // The object must not appear to move. In the first row this vertex goes from (0, 0, 0) to (-1,
    // -2, -3), so the position has to change from 10 to 12, 14 and 16 to keep it at (10, 10, 10).
    const tb::Vec3 firstVertexInWorld = o->transform()->TransformPoint(mesh->vertices()[0]);

    ASSERT_TRUE(MyHelper::ChangeMeshPivot(o->transform(), c.pivot));
    // The change is made in the shared mesh itself, so anything else using that mesh gets the
    // shifted vertices as well.
    MyHelper::CalculateMeshBounds(mesh.get(), min, max, size);
    EXPECT_THAT(min, Near(c.newMin)) << c.pivot.x << c.pivot.y;
    EXPECT_THAT(size, Near(tb::Vec3(2, 4, 6)));
    EXPECT_THAT(o->transform()->TransformPoint(mesh->vertices()[0]), Near(firstVertexInWorld));
    // The stored bounds must follow the moved vertices.
    EXPECT_EQ(mesh->bounds().min(), min);
  }

  tb::SceneObject* bare = tb::SceneObject::Create("Bare");
  EXPECT_FALSE(MyHelper::ChangeMeshPivot(bare->transform(), {}));
  // A mesh without vertices has no box to place a pivot in, so it is refused like a missing filter
  // or a null transform.
  bare->AddComponent<tb::MeshFilter>()->set_sharedMesh(std::make_shared<tb::Mesh>());
  EXPECT_FALSE(MyHelper::ChangeMeshPivot(bare->transform(), {}));
  EXPECT_FALSE(MyHelper::ChangeMeshPivot(nullptr, {}));
}

}  // namespace
