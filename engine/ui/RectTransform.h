// The transform of a UI element: a rectangle placed inside its parent's
// rectangle by anchors (fractions of the parent), a pivot (fraction of its
// own size) and an anchored position (pivot offset from the anchor point).
// Its size is sizeDelta plus the anchors' share of the parent's size, so it
// follows the parent when the parent resizes. A template lists
// {"type": "RectTransform", ...} among its components to use one; there its
// "position" is [anchored x, anchored y, z]. localPosition keeps the plain
// meaning: the pivot relative to the parent's pivot. A root screen-space
// canvas on the same object drives the rectangle (see Canvas.h).
#pragma once

#include <array>

#include "engine/core/Transform.h"
#include "engine/render/Rect.h"

namespace tb {

class Canvas;
class SceneObject;

class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  // A new live, active object with a rectangle, under `parent` (a scene
  // root when null), on the UI layer: centred anchors and pivot, 100 x 100.
  static constexpr int kUILayer = 5;
  static RectTransform* Create(std::string name, SceneObject* parent = nullptr);

  const Vec2& anchorMin() const { return anchor_min_; }
  const Vec2& anchorMax() const { return anchor_max_; }
  const Vec2& pivot() const { return pivot_; }
  const Vec2& sizeDelta() const { return size_delta_; }
  Vec2 anchoredPosition() const { return Vec2(local_position_); }
  Vec3 anchoredPosition3D() const { return local_position_; }
  void set_anchorMin(Vec2 v);
  void set_anchorMax(Vec2 v);
  // Keeps the anchored position: the rectangle moves around the pivot's place.
  void set_pivot(Vec2 v);
  void set_sizeDelta(Vec2 v);
  void set_anchoredPosition(Vec2 v);
  void set_anchoredPosition3D(const Vec3& v);

  // Edges relative to the anchors: lower-left and upper-right.
  Vec2 offsetMin() const { return anchoredPosition() - size_delta_ * pivot_; }
  Vec2 offsetMax() const { return anchoredPosition() + size_delta_ * (Vec2(1) - pivot_); }
  void set_offsetMin(Vec2 v);
  void set_offsetMax(Vec2 v);

  // The rectangle in its own space (origin at the pivot).
  Rect rect() const;
  // Lower-left, upper-left, upper-right, lower-right, in world space.
  std::array<Vec3, 4> worldCorners() const;
  std::array<Vec3, 4> localCorners() const;
  // Sets the size along one axis; anchors and the pivot's place stay.
  void SetSizeKeepingAnchors(Axis axis, float size);

  // The pivot relative to the parent's pivot (parent space).
  const Vec3& localPosition() const override;
  void set_localPosition(const Vec3& p) override;

  static void Describe(Fields<RectTransform>& f) {
    f.Inherit<Transform>()
        .Add("anchorMin", &RectTransform::anchor_min_)
        .Add("anchorMax", &RectTransform::anchor_max_)
        .Add("pivot", &RectTransform::pivot_)
        .Add("sizeDelta", &RectTransform::size_delta_);
  }

  // Re-lays this rectangle and everything below it (canvases call this when
  // the screen or scale changes).
  void MarkLayoutDirty() { Invalidate(); }

 protected:
  Mat4 LocalMatrix() const override;

 private:
  // Size and pivot of the parent's rectangle; zero for a plain parent.
  void ParentRect(Vec2& size, Vec2& pivot) const;
  // Where anchoredPosition counts from, relative to the parent's pivot.
  Vec2 AnchorReference() const;
  const Canvas* DrivingCanvas() const;

  Vec2 anchor_min_{0.5f, 0.5f};
  Vec2 anchor_max_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 size_delta_{100, 100};
  mutable Vec3 shown_local_{0};  // backs the reference localPosition() returns
};

}  // namespace tb
