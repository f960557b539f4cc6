/*
 * Sends pointer positions, presses and releases through the event system and checks which elements
 * are hit and which buttons react. The first group casts rays directly and compares the names of
 * the hits in order. The button group goes through the input system, where a press, move or
 * release takes effect when the engine is next stepped, and collects clicks in a string. One
 * separate test runs two engines side by side to show that the current event system follows the
 * current engine.
 */
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/ui/UITestSupport.h"

namespace tb::testing {
namespace {

// Adds a ray cast that needs no frame step: a point in canvas units is turned into pixels, cast
// against the UI, and returned as object names with the frontmost first. Comparing names checks
// the set of hits and their order together.
class EventSystemTest : public UITest {
 protected:
  std::vector<std::string> HitsAt(Vec2 canvas_units) {
    PointerEventData data(EventSystem::current());
    data.position = Screen(canvas_units);
    std::vector<RaycastResult> hits;
    EventSystem::current()->RaycastAll(data, hits);
    std::vector<std::string> names;
    for (const RaycastResult& h : hits) names.push_back(h.object()->name());
    return names;
  }
  using Names = std::vector<std::string>;
};

// Among siblings the later one is in front, a child is in front of its parent, and a canvas with a
// higher sorting order is in front of the rest. The last three images cover every tested point but
// must not appear, as each is ruled out in a different way: no raycast target, inactive object,
// disabled graphic.
TEST_F(EventSystemTest, HitsComeFrontFirst) {
  Image* back = MakeImage("Back", canvas, {0, 0}, {400, 400});
  MakeImage("Child", back, {0, 0}, {100, 100});
  MakeImage("Front", canvas, {100, 0}, {200, 200});
  Canvas* top = MakeCanvas("Top", 10);
  MakeImage("Popup", top, {-150, 0}, {100, 100});
  Image* glass = MakeImage("Glass", canvas, {0, 0}, {1000, 1000});
  glass->raycastTarget = false;
  MakeImage("Hidden", canvas, {0, 0}, {1000, 1000})->object()->SetActive(false);
  MakeImage("Off", canvas, {0, 0}, {1000, 1000})->set_enabled(false);

  // Front spans x from 0 to 200, so this point lies exactly on its left edge, which counts as
  // inside.
  EXPECT_EQ(HitsAt({0, 0}), (Names{"Front", "Child", "Back"}));
  EXPECT_EQ(HitsAt({-150, 0}), (Names{"Popup", "Back"}));
  EXPECT_EQ(HitsAt({150, 0}), (Names{"Front", "Back"}));
  // Back ends at y = 200 and Front at y = 100, so only the three excluded images cover this point.
  EXPECT_EQ(HitsAt({0, 300}), Names{});
  // No frame is stepped before the next cast, so the new order has to be picked up at the time of
  // the cast.
  top->sortingOrder = -1;  // now under the first canvas
  EXPECT_EQ(HitsAt({-150, 0}), (Names{"Back", "Popup"}));
  top->set_enabled(false);
  EXPECT_EQ(HitsAt({-150, 0}), (Names{"Back"}));
}

TEST_F(EventSystemTest, HitsCarryObjectTagAndLayer) {
  Image* img = MakeImage("Tagged", canvas, {0, 0}, {100, 100});
  img->object()->set_tag("TagIgnorePointOnGUI");
  img->object()->set_layer(5);
  PointerEventData data(EventSystem::current());
  data.position = Screen({10, 10});
  std::vector<RaycastResult> hits;
  EventSystem::current()->RaycastAll(data, hits);
  // Stops the test if the count is wrong, since the lines below index the first hit.
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].object()->tag(), "TagIgnorePointOnGUI");
  EXPECT_EQ(hits[0].object()->layer(), 5);
  EXPECT_EQ(hits[0].graphic.Get(), img);
  EXPECT_EQ(hits[0].canvas.Get(), canvas);
  EXPECT_EQ(hits[0].screenPosition, data.position);
}

// A hit can be cut by a mask on a parent or by a filter on the element's own object. Overhang
// spans x from 50 to 250 but its masked parent ends at 100, so x = 90 hits both and x = 160 hits
// neither.
TEST_F(EventSystemTest, MasksAndFiltersCutHits) {
  Image* window = MakeImage("Window", canvas, {0, 0}, {200, 200});
  window->object()->AddComponent<Mask>();
  MakeImage("Overhang", window, {150, 0}, {200, 50});
  struct Hole : Component, IRaycastFilter {
    // The point arrives in screen pixels, where 540 is the middle of the screen: canvas x = -100
    // is pixel 440 and accepted, x = 100 is pixel 640 and refused.
    bool IsRaycastLocationValid(Vec2 p, Camera*) const override { return p.x < 540; }
  };
  Image* shade = MakeImage("Shade", canvas, {0, 400}, {1000, 200});
  shade->object()->AddComponent<Hole>();
  EXPECT_EQ(HitsAt({90, 0}), (Names{"Overhang", "Window"}));
  EXPECT_EQ(HitsAt({160, 0}), Names{});  // outside the mask
  EXPECT_EQ(HitsAt({-100, 400}), Names{"Shade"});
  EXPECT_EQ(HitsAt({100, 400}), Names{});  // the filter lets it through
}

TEST_F(EventSystemTest, PointerOverUiFollowsThePointer) {
  MakeImage("Panel", canvas, {0, 0}, {100, 100});
  EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject());
  input().Move(Screen({0, 0}));
  // The answer changes when the frame processes the pointer, not when the input is moved.
  engine.Step(kDt);
  EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject());
  input().Move(Screen({200, 0}));
  engine.Step(kDt);
  EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject());
}

// Two buttons, A over x from -300 to -100 and B over 100 to 300, each append their name to one
// string when clicked. The string thus records how many clicks came, from which button and in what
// order.
class ButtonTest : public EventSystemTest {
 protected:
  ButtonTest() {
    a = MakeButton("A", {-200, 0});
    b = MakeButton("B", {200, 0});
  }
  Button* MakeButton(const std::string& name, Vec2 pos) {
    Image* img = MakeImage(name, canvas, pos, {200, 100});
    Button* button = img->object()->AddComponent<Button>();
    // The name is captured by value because the listener outlives this call.
    button->onClick.AddListener([this, name] { clicks += name; });
    return button;
  }
  Button *a, *b;
  std::string clicks;
};

// Each engine drives its pointer with its own event system.
TEST(EventSystemRunState, EachEngineHasItsOwnCurrentEventSystem) {
  Engine a;
  EventSystem* inA = SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
  EXPECT_EQ(EventSystem::current(), inA);
  {
    Engine b;
    // Constructing the second engine makes it the current one, so the lookup no longer finds the
    // first engine's event system.
    EXPECT_EQ(EventSystem::current(), nullptr) << "a fresh engine has none";
    EventSystem* inB = SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::current(), inB);
    a.MakeCurrent();
    EXPECT_EQ(EventSystem::current(), inA);
    b.MakeCurrent();
  }
  // The second engine was current when it was destroyed, so the first has to be made current again
  // before the lookup.
  a.MakeCurrent();
  EXPECT_EQ(EventSystem::current(), inA);
}

TEST_F(ButtonTest, ClickFiresOnReleaseOverTheSameButton) {
  Tap(Screen({-200, 0}));
  EXPECT_EQ(clicks, "A");
  // Neither tap may add a letter: a click needs press and release on the same button.
  Tap(Screen({-200, 0}), Screen({200, 0}));  // down on A, up on B
  Tap(Screen({-200, 0}), Screen({0, 300}));  // up over nothing
  EXPECT_EQ(clicks, "A");
  // Nothing until the release.
  input().Press(Screen({200, 0}));
  engine.Step(kDt);
  EXPECT_EQ(clicks, "A");
  // Ten units away from the press in each direction but still on B, so a small slip of the finger
  // does not lose the click.
  input().Release(Screen({210, 10}));
  engine.Step(kDt);
  EXPECT_EQ(clicks, "AB");
}

TEST_F(ButtonTest, InteractableAndLabelsOnTop) {
  a->set_interactable(false);
  Tap(Screen({-200, 0}));
  EXPECT_EQ(clicks, "");
  a->set_interactable(true);
  MakeImage("Label", a, {0, 0}, {100, 40});  // the hit goes to the label, the click to its button
  Tap(Screen({-200, 0}));
  EXPECT_EQ(clicks, "A");
  // Turned off between press and release.
  input().Press(Screen({-200, 0}));
  engine.Step(kDt);
  // Whether the button may be used has to be checked again on release; a check made on the press
  // alone would let this click through.
  a->set_interactable(false);
  input().Release();
  engine.Step(kDt);
  EXPECT_EQ(clicks, "A");
}

TEST_F(ButtonTest, ListenersAreRemovedAndOwnerBound) {
  SceneObject* owner = SceneObject::Create("Owner");
  auto* c = owner->AddComponent<Component>();
  int owned = 0;
  // Bound to a component, so the listener stops being called once its owner is destroyed. The next
  // one has no owner and has to be removed by its id.
  a->onClick.AddListener({c, [&owned] { ++owned; }});
  const auto id = a->onClick.AddListener([&owned] { owned += 100; });
  Tap(Screen({-200, 0}));
  // The bound listener adds 1 and the free one 100, so 101 shows that each ran exactly once.
  EXPECT_EQ(owned, 101);
  a->onClick.RemoveListener(id);
  Destroy(owner);
  Tap(Screen({-200, 0}));
  EXPECT_EQ(owned, 101);
  // The listener added by the fixture is untouched by both removals and has counted two taps.
  EXPECT_EQ(clicks, "AA");
  a->onClick.RemoveAllListeners();
  Tap(Screen({-200, 0}));
  // Removing all listeners takes the fixture's own with it, so the third tap leaves no trace.
  EXPECT_EQ(clicks, "AA");
}

TEST_F(ButtonTest, DraggingAScrollViewCancelsTheClick) {
  // A scroll view under both buttons: a drag that starts on A scrolls and does not click.
  RectTransform* view = MakeRect("View", canvas, {0, 0}, {1000, 400});
  auto* sv = view->object()->AddComponent<ScrollView>();
  RectTransform* content = MakeRect("Content", view, {0, 0}, {1000, 1200});
  sv->content = content;
  // Passing true keeps A where it was on the screen, so the press below still lands on it.
  a->transform()->SetParent(content, true);
  input().Press(Screen({-200, 0}));
  engine.Step(kDt);
  // The move gets a frame of its own so that it is seen as a drag. A travels with the content and
  // is still under the pointer at the release, so the click is dropped because of the drag and not
  // for missing the button.
  input().Move(Screen({-200, 50}));
  engine.Step(kDt);
  input().Release(Screen({-200, 50}));
  engine.Step(kDt);
  EXPECT_EQ(clicks, "");
  EXPECT_NEAR(content->anchoredPosition().y, 50, 1e-3);
}

}  // namespace
}  // namespace tb::testing
