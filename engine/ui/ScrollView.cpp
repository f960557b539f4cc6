/*
 * Moves a content rectangle against a viewport and expresses its place as a fraction per axis.
 * Bounds are measured afresh in the viewport's space, while the moves themselves are applied to
 * world positions. A drag stores its starting point in OnBeginDrag, and OnDrag sets the content
 * from that start and then clamps it. LateUpdate compares world positions, so onValueChanged
 * covers moves made by other code as well.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/UIGeometry.h"

namespace tb {

REGISTER_COMPONENT(ScrollView);

void ScrollView::Describe(Fields<ScrollView>& f) {
  f.Add("content", &ScrollView::content)
      .Add("viewport", &ScrollView::viewport)
      .Add("horizontal", &ScrollView::horizontal)
      .Add("vertical", &ScrollView::vertical)
      .Add("movementType", &ScrollView::movementType)
      .Add("onValueChanged", &ScrollView::onValueChanged);
}

RectTransform* ScrollView::viewRect() const {
  if (RectTransform* v = viewport.Get()) return v;
  return ComponentCasts::Cast<RectTransform>(transform());
}

Rect ScrollView::ViewBounds() const {
  const RectTransform* v = viewRect();
  return v ? v->rect() : Rect{};
}

Rect ScrollView::ContentBounds() const {
  const RectTransform* v = viewRect();
  const RectTransform* c = content.Get();
  if (!v || !c) return {};
  Vec2 lo(INFINITY), hi(-INFINITY);
  for (const Vec3& w : c->worldCorners()) {
    const Vec2 p(v->InverseTransformPoint(w));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

float ScrollView::Normalized(int axis) const {
  const Rect view = ViewBounds(), c = ContentBounds();
  const float hidden = c.size()[axis] - view.size()[axis];
  // How far the content reaches past the view's lower or left edge. A view of 100 over content of
  // 300 hides 200; with a gap of 50 the position is 0.25.
  const float gap = view.min()[axis] - c.min()[axis];
  // Sizes that match would divide by zero, so the result is just 1 or 0, by the side the content
  // is displaced to.
  if (std::abs(hidden) <= 1e-4f) return gap > 1e-4f ? 1.0f : 0.0f;
  return gap / hidden;
}

void ScrollView::MoveContent(Vec2 delta) {
  RectTransform* c = content.Get();
  const RectTransform* v = viewRect();
  if (!c || !v || delta == Vec2(0)) return;
  c->set_position(c->position() + v->TransformVector(Vec3(delta, 0)));
}

void ScrollView::SetNormalized(int axis, float value) {
  const Rect view = ViewBounds(), c = ContentBounds();
  if (movementType == MovementType::Clamped) value = std::clamp(value, 0.0f, 1.0f);
  // Content smaller than the view (hidden < 0) lines up with the view's
  // bottom at 0 and its top at 1.
  const float hidden = c.size()[axis] - view.size()[axis];
  // The inverse of Normalized: with the view's minimum at 0, hidden 200 and value 0.25, the
  // content's minimum goes to -50.
  const float target_min = view.min()[axis] - value * hidden;
  Vec2 delta(0);
  delta[axis] = target_min - c.min()[axis];
  MoveContent(delta);
}

void ScrollView::set_normalizedPosition(Vec2 v) {
  SetNormalized(0, v.x);
  SetNormalized(1, v.y);
}

void ScrollView::Clamp() {
  if (movementType != MovementType::Clamped) return;
  const Rect view = ViewBounds(), c = ContentBounds();
  for (int axis = 0; axis < 2; ++axis) {
    if (c.size()[axis] <= view.size()[axis]) {
      SetNormalized(axis, axis == 1 ? 1.0f : 0.0f);  // small content: top-left
      continue;
    }
    const float n = Normalized(axis);
    // Positions within range are left untouched, so clamping does not disturb a normal drag.
    if (n < 0 || n > 1) SetNormalized(axis, std::clamp(n, 0.0f, 1.0f));
  }
}

void ScrollView::OnBeginDrag(PointerEventData& data) {
  const RectTransform* v = viewRect();
  RectTransform* c = content.Get();
  if (data.button != 0 || !isActiveAndEnabled() || !v || !c) return;
  // From the press, so the content keeps up with the pointer over the drag threshold.
  if (!UIGeometry::ScreenToLocal(*v, data.pressPosition, data.pointerPressRaycast.eventCamera(), drag_start_local_))
    return;
  drag_start_content_ = c->position();
  // Set last, once both start values are stored, as OnDrag relies on them.
  dragging_ = true;
}

void ScrollView::OnDrag(PointerEventData& data) {
  const RectTransform* v = viewRect();
  RectTransform* c = content.Get();
  Vec2 local;
  if (!dragging_ || !v || !c ||
      !UIGeometry::ScreenToLocal(*v, data.position, data.pointerPressRaycast.eventCamera(), local))
    return;
  Vec2 delta = local - drag_start_local_;
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  // Set from the drag's start instead of adding steps, so overshoot cut off by Clamp does not
  // build up and the content follows again when the pointer comes back.
  c->set_position(drag_start_content_ + v->TransformVector(Vec3(delta, 0)));
  Clamp();
}

void ScrollView::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollView::LateUpdate() {
  const RectTransform* c = content.Get();
  if (!c) return;
  const Vec3 now = c->position();
  // The first call only records the position, so the initial placement raises no event. Since now
  // was read before the listeners run, a move made by a listener is reported in the next
  // LateUpdate.
  if (seen_ && now != last_content_) onValueChanged.Invoke(normalizedPosition());
  last_content_ = now;
  seen_ = true;
}

}  // namespace tb
