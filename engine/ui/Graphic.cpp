/*
 * Hit-tests a graphic's rectangle and links it to its canvas. Raycast goes from cheap to costly:
 * first the point against the graphic's own rectangle, then a walk up the parents, where one
 * refusal is enough to reject the hit.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/render/ColorField.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGeometry.h"

namespace tb {

void Graphic::Describe(Fields<Graphic>& f) {
  f.Add("color", &Graphic::color_).Add("raycastTarget", &Graphic::raycastTarget);
}

RectTransform* Graphic::rectTransform() const { return ComponentCasts::Cast<RectTransform>(transform()); }

Canvas* Graphic::canvas() const { return object() ? object()->GetComponentInParent<Canvas>() : nullptr; }

bool Graphic::Raycast(Vec2 screen, Camera* camera, float* distance, Vec3* world) const {
  const RectTransform* rt = rectTransform();
  if (!rt) return false;
  Vec2 local;
  if (!UIGeometry::ScreenToLocal(*rt, screen, camera, local, distance, world)) return false;
  const Rect r = rt->rect();
  // Points exactly on an edge count as inside.
  if (local.x < r.xMin() || local.x > r.xMax() || local.y < r.yMin() || local.y > r.yMax()) return false;
  // The walk runs to the scene root and does not stop at the canvas. Disabled masks and filters
  // have no say.
  for (const SceneObject* o = object(); o; o = o->parent()) {
    for (const auto& c : o->components()) {
      if (!c->alive() || !c->enabled()) continue;
      // A mask clips only what lies below it, so one on the graphic's own object is passed over
      // here.
      if (const auto* mask = ComponentCasts::Cast<Mask>(c.get()); mask && o != object()) {
        const auto* mask_rect = ComponentCasts::Cast<RectTransform>(o->transform());
        if (mask_rect && !UIGeometry::RectContainsScreenPoint(*mask_rect, screen, camera)) return false;
      }
      if (const auto* filter = ComponentCasts::Cast<IRaycastFilter>(c.get()))
        if (!filter->IsRaycastLocationValid(screen, camera)) return false;
    }
  }
  return true;
}

}  // namespace tb
