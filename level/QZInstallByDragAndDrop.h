// Installs the draggable copies of a part on the figure by drag and drop.
// It sits on the build task's object; the task hands it a set of copies and
// their places and hears when a drag begins and ends and when a copy is
// installed (and whether it was the last of its set). While enabled, a press
// away from the interface picks up the copy under it (a ray on the layer
// "LayerTouchByDrag"), the copy follows the finger at a constant depth, its
// place shows red or green, and on release it is installed when it lies
// within 1 unit of its place's line of sight, else it glides back.
#pragma once

#include <map>
#include <vector>

#include "blocks/QZBlockPartBase.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/InstanceList.h"
#include "level/PointerFrame.h"

class QZInstallByDragAndDrop : public tb::Component {
 public:
  using PartList = std::vector<tb::Handle<QZBlockPartBase>>;
  // Squared distance from the place's line of sight that still installs.
  static constexpr float kInstallDistanceSqr = 1.0f;

  // (last, copy, place); last is true when no copy of the set is left.
  tb::Callback<bool, QZBlockPartBase*, QZBlockPartBase*> OnDragInstallComplete;
  tb::Callback<> OnDragBegin;
  // A held copy was released (with or without a known place).
  tb::Callback<> OnDragEnd;

  // Enrolled, so that the automatic player finds the level's installer every frame without a walk of the level.
  QZInstallByDragAndDrop() { tb::InstanceList<QZInstallByDragAndDrop>::Enrol(this); }
  void Awake() override;
  void Update() override;
  // A copy held when the app pauses is released where it is.
  void OnApplicationPause(bool paused) override;

  // A new set: the old one is cleaned up, places keyed by ID (a later one
  // replaces an earlier), the component enabled and the drag mode on.
  void SetDragAndDropObject(const PartList& dragObjects, const PartList& dropObjects);
  // Forgets the set, destroying every copy still there; mode and enabled stay.
  void Cleanup() { _Cleanup(); }
  // The copies still there.
  PartList GetDragObject() const;
  // The first copy still there and its place; false without a copy, true
  // when its place is known.
  bool GetDragAndDropObject(QZBlockPartBase*& drag, QZBlockPartBase*& drop) const;
  bool IsEnabled() const { return _enabled; }
  bool GetDragAndDropMode() const { return _dragAndDropMode; }
  void SetDragAndDropMode(bool mode) { _dragAndDropMode = mode; }
  float GetElapsedTime() const { return _elapsedTime; }
  void _SetEnabled(bool bEnable);
  QZBlockPartBase* TouchedBlockPart() const { return _touchedBlockPart.Get(); }

  // One frame with the platform's pointer, or with a given one (a press and
  // a release in one frame run as a press, then a release).
  void _UpdateForDragAndDrop(float dt);
  void _UpdateForDragAndDrop(float dt, const PointerFrame& pointer);
  // The waiting copy under a screen point; null without a camera.
  QZBlockPartBase* _GetTouchedBlockToInstall(const tb::Vec3& position) const;
  // Whether the copy lies within 1 unit of the line from the camera through
  // the place, at the copy's own distance from the camera.
  static bool _IsObjectCloseEnough(const QZBlockPartBase* drag, const QZBlockPartBase* drop);

 private:
  void _Cleanup();
  void _OnPress(const tb::Vec3& position);
  void _OnHold(const tb::Vec3& position);
  void _OnRelease();
  void _MoveObjectOnTouch(QZBlockPartBase& part, const tb::Vec3& position) const;
  QZBlockPartBase* _PlaceOf(const QZBlockPartBase& copy) const;
  bool _IsWaiting(const QZBlockPartBase* copy) const;

  tb::Handle<QZBlockPartBase> _touchedBlockPart;
  tb::Handle<QZBlockPartBase> _targetBlockPart;
  tb::Vec3 _touchObjectOriginalPosition{0.0f};
  tb::Quat _touchObjectOriginalRotation{1.0f, 0.0f, 0.0f, 0.0f};
  tb::Vec3 _touchBeginPosition{0.0f};
  bool _dragAndDropMode = false;
  int _layerToCheck = 0;
  bool _enabled = false;
  float _elapsedTime = 0.0f;
  PartList _dragObjects;
  std::map<int, tb::Handle<QZBlockPartBase>> _dropObjects;
};
