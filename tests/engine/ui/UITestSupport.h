// Shared fixture: an engine with an overlay canvas (scaler at the 1080 x 1920
// reference), an event system, and helpers to build UI elements and to
// press and release the pointer.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/CheckedEngine.h"

namespace tb::testing {

inline void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class UITest : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 64;

  UITest() {
    canvas = MakeCanvas("Canvas");
    SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
  }

  Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0, SceneObject* parent = nullptr) {
    RectTransform* rt = RectTransform::Create(name, parent);
    Canvas* c = rt->object()->AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    rt->object()->AddComponent<CanvasScaler>();
    return c;
  }
  // A centred element of `size` at anchored position `pos`.
  static RectTransform* MakeRect(const std::string& name, Component* parent, Vec2 pos, Vec2 size) {
    RectTransform* rt = RectTransform::Create(name, parent->object());
    rt->set_anchoredPosition(pos);
    rt->set_sizeDelta(size);
    return rt;
  }
  static Image* MakeImage(const std::string& name, Component* parent, Vec2 pos, Vec2 size) {
    return MakeRect(name, parent, pos, size)->object()->AddComponent<Image>();
  }

  InputSystem& input() { return engine.System<InputSystem>(); }
  // Press at `a`, release at `b`, one frame each.
  void Tap(Vec2 a, Vec2 b) {
    input().Press(a);
    engine.Step(kDt);
    input().Release(b);
    engine.Step(kDt);
  }
  void Tap(Vec2 a) { Tap(a, a); }
  // Pixel position of a point given in canvas units from the canvas centre
  // (the canvas is 1080 x 1920 units on a 1080 x 1920 screen by default).
  Vec2 Screen(Vec2 canvas_units) const {
    return Vec2(engine.screenWidth(), engine.screenHeight()) * 0.5f + canvas_units * canvas->scaleFactor();
  }

  CheckedEngine engine;
  Canvas* canvas = nullptr;
};

}  // namespace tb::testing
