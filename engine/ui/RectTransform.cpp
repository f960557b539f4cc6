/*
 * Works out a UI rectangle from its anchors, pivot and size on every call instead of caching a
 * size. rect() and AnchorReference() read the parent through ParentRect, which calls the parent's
 * rect(), so the work climbs the hierarchy until a parent that is not a RectTransform.
 * local_position_ holds the anchored position, not the distance between pivots; LocalMatrix and
 * localPosition add the anchor reference to it. Setters must end in Invalidate, directly or
 * through another setter.
 */
#include "engine/ui/RectTransform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace tb {

REGISTER_COMPONENT(RectTransform);

RectTransform* RectTransform::Create(std::string name, SceneObject* parent) {
  // Live objects cannot swap their transform, so build it detached and clone it in.
  std::unique_ptr<SceneObject> proto = SceneObject::CreateDetached(name);
  proto->ReplaceTransform(TypeOf<RectTransform>());
  proto->set_layer(kUILayer);
  SceneObject* o = Engine::Current().Instantiate(*proto, parent);
  o->set_name(std::move(name));
  return static_cast<RectTransform*>(o->transform());
}

void RectTransform::set_anchorMin(Vec2 v) {
  anchor_min_ = v;
  Invalidate();
}
void RectTransform::set_anchorMax(Vec2 v) {
  anchor_max_ = v;
  Invalidate();
}
void RectTransform::set_pivot(Vec2 v) {
  pivot_ = v;
  Invalidate();
}
void RectTransform::set_sizeDelta(Vec2 v) {
  size_delta_ = v;
  Invalidate();
}
void RectTransform::set_anchoredPosition(Vec2 v) {
  local_position_.x = v.x;
  local_position_.y = v.y;
  Invalidate();
}
void RectTransform::set_anchoredPosition3D(const Vec3& v) {
  local_position_ = v;
  Invalidate();
}

// Moves the lower-left corner and leaves the upper-right where it is. With size 100, pivot 0.5 and
// position 0, going from -50 to -30 gives d = 20, size 80 and position 10, so offsetMax stays 50.
void RectTransform::set_offsetMin(Vec2 v) {
  const Vec2 d = v - offsetMin();
  size_delta_ -= d;
  set_anchoredPosition(anchoredPosition() + d * (Vec2(1) - pivot_));
}

void RectTransform::set_offsetMax(Vec2 v) {
  const Vec2 d = v - offsetMax();
  size_delta_ += d;
  set_anchoredPosition(anchoredPosition() + d * pivot_);
}

void RectTransform::ParentRect(Vec2& size, Vec2& pivot) const {
  const auto* p = ComponentCasts::Cast<RectTransform>(parent());
  if (!p) {
    size = Vec2(0);
    pivot = Vec2(0.5f);
    return;
  }
  size = p->rect().size();
  pivot = p->pivot_;
}

Rect RectTransform::rect() const {
  Vec2 parent_size, parent_pivot;
  ParentRect(parent_size, parent_pivot);
  // Anchors 0 to 1 in a parent 200 wide with sizeDelta -20 give a width of 180; equal anchors
  // leave sizeDelta alone.
  const Vec2 size = size_delta_ + (anchor_max_ - anchor_min_) * parent_size;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference() const {
  Vec2 parent_size, parent_pivot;
  ParentRect(parent_size, parent_pivot);
  const Vec2 parent_min = -parent_pivot * parent_size;
  // The pivot picks the point between the anchors: parent width 200 and pivot 0.5, anchors 0 to 1
  // and own pivot 0.25 give -100 + 200 * 0.25 = -50.
  return parent_min + parent_size * (anchor_min_ + (anchor_max_ - anchor_min_) * pivot_);
}

std::array<Vec3, 4> RectTransform::localCorners() const {
  const Rect r = rect();
  return {Vec3(r.xMin(), r.yMin(), 0), Vec3(r.xMin(), r.yMax(), 0), Vec3(r.xMax(), r.yMax(), 0),
          Vec3(r.xMax(), r.yMin(), 0)};
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
  std::array<Vec3, 4> c = localCorners();
  for (Vec3& p : c) p = TransformPoint(p);
  return c;
}

void RectTransform::SetSizeKeepingAnchors(Axis axis, float size) {
  Vec2 parent_size, parent_pivot;
  ParentRect(parent_size, parent_pivot);
  const int i = static_cast<int>(axis);
  Vec2 d = size_delta_;
  // Solves the formula in rect() for sizeDelta.
  d[i] = size - parent_size[i] * (anchor_max_[i] - anchor_min_[i]);
  set_sizeDelta(d);
}

const Canvas* RectTransform::DrivingCanvas() const {
  if (!object()) return nullptr;
  const Canvas* c = object()->GetComponent<Canvas>();
  return c && c->DrivesTransform() ? c : nullptr;
}

Mat4 RectTransform::LocalMatrix() const {
  if (const Canvas* c = DrivingCanvas()) {
    const Transform* p = parent();
    // The parent's inverse cancels out in the world matrix, leaving exactly the canvas's matrix.
    return p ? glm::inverse(p->localToWorldMatrix()) * c->WorldMatrix() : c->WorldMatrix();
  }
  const Vec3 pos(AnchorReference() + Vec2(local_position_), local_position_.z);
  return glm::scale(glm::translate(Mat4(1), pos) * glm::mat4_cast(local_rotation_), local_scale_);
}

// The returned reference points at shown_local_, so a later call on the same object overwrites the
// value seen through it.
const Vec3& RectTransform::localPosition() const {
  if (DrivingCanvas())
    shown_local_ = Vec3(LocalMatrix()[3]);
  else
    shown_local_ = Vec3(AnchorReference() + Vec2(local_position_), local_position_.z);
  return shown_local_;
}

void RectTransform::set_localPosition(const Vec3& p) {
  const Vec2 ref = AnchorReference();
  local_position_ = Vec3(p.x - ref.x, p.y - ref.y, p.z);
  Invalidate();
}

}  // namespace tb
