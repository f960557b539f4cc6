// Turns the primary pointer into UI events. Early in Update, on frames with a
// press, a release or a held drag, the current event system ray-casts the UI
// at the pointer and delivers,
// to the first object up from the hit that handles them:
//   press   -> OnPointerDown (the press goes to that object, or to the first
//              click handler when none takes the down);
//   move    -> OnBeginDrag once the pointer moved pixelDragThreshold from the
//              press, then OnDrag each frame it moves (a drag taken by another
//              object than the pressed one cancels the press: OnPointerUp, no
//              click);
//   release -> OnPointerUp to the pressed object, OnPointerClick when the
//              click handler above the release hit is that same object, and
//              OnEndDrag when dragging.
// Only enabled components of active objects receive events. RaycastAll
// returns every raycast-target graphic under a point, front first.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

namespace tb {

class EventSystem : public Component {
 public:
  static constexpr int kExecutionOrder = -1000;  // events land before game updates

  // The first enabled event system; null when the scene has none.
  static EventSystem* current();

  float pixelDragThreshold = 10;

  // Hits at data.position, front first: pixel-space (overlay) canvases
  // before the others, then higher sorting order, then (camera and world
  // canvases) nearer, then drawn later (later siblings, deeper children).
  void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;
  // Whether a raycast target lies under the pointer now.
  bool IsPointerOverGameObject() const;
  bool IsPointerOverGameObject(int /*pointerId*/) const { return IsPointerOverGameObject(); }

  // The pointer as processed this frame; its current hit is the one of the
  // last press, release or drag (other frames cast no ray).
  const PointerEventData& pointer() const { return pointer_; }
  // The object that took the last press (input fields keep focus while it is theirs).
  SceneObject* currentSelectedGameObject() const { return selected_.Get(); }
  void SetSelectedGameObject(SceneObject* o) { selected_ = o; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  static void Describe(Fields<EventSystem>& f) { f.Add("pixelDragThreshold", &EventSystem::pixelDragThreshold); }

 private:
  void Press();
  void Drag(bool held);
  void Release();

  PointerEventData pointer_{this};
  std::vector<RaycastResult> hits_;
  mutable std::vector<RaycastResult> scratch_;
  Handle<SceneObject> selected_;
};

}  // namespace tb
