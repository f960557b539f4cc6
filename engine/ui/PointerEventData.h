// What the event system knows about the pointer, handed to UI handlers:
// position, movement, where it was pressed, what it pressed and drags, and
// the hits under it. Also the hit record of a UI ray cast and the handler
// interfaces that components implement to receive pointer events (found on
// the hit object or its parents, see EventSystem.h).
#pragma once

#include "engine/core/SceneObject.h"
#include "engine/math/VectorTypes.h"

namespace tb {

class Camera;
class Canvas;
class EventSystem;
class Graphic;

// One graphic under a screen point.
struct RaycastResult {
  Handle<SceneObject> gameObject;  // the graphic's object
  Handle<Graphic> graphic;
  Handle<Canvas> canvas;  // the root canvas it is drawn on
  float distance = 0;     // from the event camera; 0 in pixel space
  int sortingOrder = 0;
  int depth = 0;  // draw position: higher is drawn later, in front
  int index = 0;  // position in the result list
  Vec2 screenPosition{0, 0};
  Vec3 worldPosition{0, 0, 0};

  SceneObject* object() const { return gameObject.Get(); }
  bool isValid() const { return gameObject.Get() != nullptr; }
  Camera* eventCamera() const;
  void Clear() { *this = RaycastResult(); }
};

class PointerEventData {
 public:
  explicit PointerEventData(EventSystem* system = nullptr);
  // Ready for another use: clears the used flag (the record is reusable).
  void Reset() { used_ = false; }
  void Use() { used_ = true; }
  bool used() const { return used_; }
  EventSystem* eventSystem() const;

  int pointerId = -1;
  int button = 0;  // left
  Vec2 position{0, 0};
  Vec2 delta{0, 0};
  Vec2 pressPosition{0, 0};
  int clickCount = 0;
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;
  Handle<SceneObject> pointerPress;     // received the press (down or click handler)
  Handle<SceneObject> rawPointerPress;  // the object hit at the press
  Handle<SceneObject> pointerDrag;      // receives drag events
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;

 private:
  Handle<EventSystem> system_;
  bool used_ = false;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
// Released over the object that took the press.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};

// A component on a graphic's object or its parents that can refuse hits at
// some points (a hole in an overlay, a round button).
class IRaycastFilter {
 public:
  virtual ~IRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vec2 screenPosition, Camera* eventCamera) const = 0;
};

}  // namespace tb
