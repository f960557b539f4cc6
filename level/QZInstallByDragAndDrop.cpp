/*
 * Lets the player drag block copies onto their places. SetDragAndDropObject takes both lists,
 * pairs them by ID and switches input on; the pointer then drives _OnPress, _OnHold and
 * _OnRelease, which share _touchedBlockPart as the copy in hand. A release close enough to the
 * place uses up the copy and raises OnDragInstallComplete, and any other release over a known
 * place sends the copy back. Copies still waiting are destroyed by _Cleanup, while places are
 * merely forgotten.
 */
#include "level/QZInstallByDragAndDrop.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Vector.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "foundation/MyHelper.h"
#include "foundation/TagName.h"
#include "foundation/UtilCollisionDelegator.h"
#include "level/LevelHub.h"

REGISTER_COMPONENT(QZInstallByDragAndDrop);

namespace {

// A copy is shown larger while held when its drag scale says so.
bool ScalesAtDrag(const QZBlockPartBase& part) { return part.ScaleAtDrag() != 1.0f && part.ScaleAtDrag() > 0.0f; }

}  // namespace

// Limits the press ray to the layer of draggable things.
void QZInstallByDragAndDrop::Awake() { _layerToCheck = tb::Layers::GetMask(TagName::LayerTouchByDrag); }

void QZInstallByDragAndDrop::Update() { _UpdateForDragAndDrop(tb::Time::deltaTime()); }

void QZInstallByDragAndDrop::OnApplicationPause(bool paused) {
  // The release of a finger lifted while the app was away is never seen.
  if (paused && _touchedBlockPart) _OnRelease();
}

void QZInstallByDragAndDrop::SetDragAndDropObject(const PartList& dragObjects, const PartList& dropObjects) {
  // Destroys the copies left from the last round, so those must not be passed in again.
  _Cleanup();
  // Empty handles and repeats are dropped; a copy listed twice would otherwise be stored twice.
  for (const auto& copy : dragObjects)
    if (copy && !_IsWaiting(copy.Get())) _dragObjects.push_back(copy);
  // One place is kept for each ID, and a later one with the same ID replaces the earlier.
  for (const auto& place : dropObjects)
    if (place) _dropObjects[place->ID()] = place;
  _touchedBlockPart = nullptr;
  _enabled = true;
  _elapsedTime = 0.0f;
  _dragAndDropMode = true;
}

void QZInstallByDragAndDrop::_Cleanup() {
  _touchedBlockPart = nullptr;
  _targetBlockPart = nullptr;
  _touchObjectOriginalPosition = tb::Vec3(0.0f);
  _touchObjectOriginalRotation = tb::Quat(1.0f, 0.0f, 0.0f, 0.0f);
  for (const auto& copy : _dragObjects)
    if (copy) tb::Destroy(copy->object());
  _dragObjects.clear();
  _dropObjects.clear();
}

QZInstallByDragAndDrop::PartList QZInstallByDragAndDrop::GetDragObject() const {
  PartList out;
  // Destruction waits for the end of the frame, so a handle can still resolve to a copy that is
  // already on its way out.
  for (const auto& copy : _dragObjects)
    if (copy && !copy->object()->destroyQueued()) out.push_back(copy);
  return out;
}

bool QZInstallByDragAndDrop::GetDragAndDropObject(QZBlockPartBase*& drag, QZBlockPartBase*& drop) const {
  drag = nullptr;
  drop = nullptr;
  const PartList left = GetDragObject();
  if (left.empty()) return false;
  drag = left.front().Get();
  drop = _PlaceOf(*drag);
  // On false, drag may still be set: the first waiting copy was found but has no place.
  return drop != nullptr;
}

void QZInstallByDragAndDrop::_SetEnabled(bool bEnable) {
  _touchedBlockPart = nullptr;
  _enabled = bEnable;
  _elapsedTime = 0.0f;
}

QZBlockPartBase* QZInstallByDragAndDrop::_PlaceOf(const QZBlockPartBase& copy) const {
  const auto it = _dropObjects.find(copy.ID());
  return it == _dropObjects.end() ? nullptr : it->second.Get();
}

bool QZInstallByDragAndDrop::_IsWaiting(const QZBlockPartBase* copy) const {
  return copy && std::any_of(_dragObjects.begin(), _dragObjects.end(),
                             [copy](const tb::Handle<QZBlockPartBase>& c) { return c.Get() == copy; });
}

void QZInstallByDragAndDrop::_UpdateForDragAndDrop(float dt) { _UpdateForDragAndDrop(dt, PointerFrame::Read()); }

void QZInstallByDragAndDrop::_UpdateForDragAndDrop(float dt, const PointerFrame& pointer) {
  if (!_enabled) return;
  _elapsedTime += dt;
  if (pointer.down) {
    _OnPress(pointer.position);
    // A press and release in the same frame run both steps, so the copy does not stay in hand.
    if (pointer.up && _touchedBlockPart) _OnRelease();
  } else if (pointer.held && _touchedBlockPart) {
    _OnHold(pointer.position);
  } else if (pointer.up && _touchedBlockPart) {
    _OnRelease();
  }
}

void QZInstallByDragAndDrop::_OnPress(const tb::Vec3& position) {
  if (MyHelper::PointOverGui(tb::Vec2(position.x, position.y))) return;
  QZBlockPartBase* copy = _GetTouchedBlockToInstall(position);
  _touchedBlockPart = copy;
  if (!copy) return;
  // A drag scale of 1.5 on a copy scale of 0.8 shows it at 1.2; the release sets 0.8 again.
  if (ScalesAtDrag(*copy)) copy->SetScale(copy->ScaleAtDrag() * copy->ScaleOfCopyObject());
  OnDragBegin();
  if (HapticManager* haptic = LevelHub::Get(&Managers::Haptic)) haptic->HapticBlockPartSelected();
  // The pose is saved before the copy is turned below, because a failed drop restores it.
  _touchBeginPosition = copy->GetRigidPosition();
  _touchObjectOriginalPosition = _touchBeginPosition;
  _touchObjectOriginalRotation = copy->GetRigidRotation();
  // Keeps the copy from falling while the pointer carries it.
  copy->EnableGravity(false);
  QZBlockPartBase* place = _PlaceOf(*copy);
  _targetBlockPart = place;
  // A copy without a place can still be dragged, but has no marker to show.
  if (!place) return;
  copy->RotateRigidTo(place->GetRigidRotation());
  place->ShowPartByRender(true);
  // The place appears as a red marker, which _OnHold turns green once the copy is close enough.
  place->SetMaterialRed();
}

void QZInstallByDragAndDrop::_OnHold(const tb::Vec3& position) {
  QZBlockPartBase* copy = _touchedBlockPart.Get();
  if (!copy) return;
  _MoveObjectOnTouch(*copy, position);
  if (QZBlockPartBase* place = _PlaceOf(*copy)) {
    if (_IsObjectCloseEnough(copy, place))
      place->SetMaterialGreen();
    else
      place->SetMaterialRed();
  }
}

void QZInstallByDragAndDrop::_OnRelease() {
  QZBlockPartBase* copy = _touchedBlockPart.Get();
  // Cleared before the callbacks, so a later release step, such as one from a pause, finds nothing
  // in hand.
  _touchedBlockPart = nullptr;
  _targetBlockPart = nullptr;
  // The copy went (cleaned up) while it was held.
  if (!copy) return;
  copy->EnableGravity(true);
  if (ScalesAtDrag(*copy)) copy->SetScale(copy->ScaleOfCopyObject());
  // Every drag that began ends, so the owner can switch back what it paused.
  OnDragEnd();
  QZBlockPartBase* place = _PlaceOf(*copy);
  // Without a place the copy stays where it was let go and keeps waiting.
  if (!place) return;
  if (!_IsObjectCloseEnough(copy, place)) {
    // A miss restores the pose from the press and hides the marker; the copy stays in the list and
    // can be dragged again.
    copy->MoveRigidTo(_touchObjectOriginalPosition);
    copy->RotateRigidTo(_touchObjectOriginalRotation);
    place->SetMaterialOriginal();
    place->ShowPartByRender(false);
    return;
  }
  // Taken off the list before the test for the last copy, which would otherwise have to rely on
  // the queued destruction alone.
  std::erase_if(_dragObjects, [copy](const tb::Handle<QZBlockPartBase>& c) { return c.Get() == copy; });
  // Destroyed at the end of the frame: the handlers below still see the copy.
  tb::Destroy(copy->object());
  place->SetMaterialOriginal();
  place->ShowPartByRender(false);
  const bool last = GetDragObject().empty();
  if (last) {
    // Switched off before OnDragInstallComplete, so a handler may start the next round with
    // SetDragAndDropObject without this block undoing it.
    _dragAndDropMode = false;
    _enabled = false;
    _elapsedTime = 0.0f;
  }
  OnDragInstallComplete(last, copy, place);
}

QZBlockPartBase* QZInstallByDragAndDrop::_GetTouchedBlockToInstall(const tb::Vec3& position) const {
  const tb::Camera* camera = MyHelper::GetCamera();
  if (!camera) return nullptr;
  const tb::Ray ray = camera->ScreenPointToRay(position);
  tb::RaycastHit hit;
  if (!tb::Physics::Raycast(ray.origin, ray.direction, hit, tb::Physics::kInfinity, _layerToCheck)) return nullptr;
  QZBlockPartBase* part = UtilCollisionDelegator::FindComponent<QZBlockPartBase>(hit.object);
  // Other block parts on the same layer can be hit too, but only a waiting copy may be picked up.
  return _IsWaiting(part) ? part : nullptr;
}

void QZInstallByDragAndDrop::_MoveObjectOnTouch(QZBlockPartBase& part, const tb::Vec3& position) const {
  const tb::Camera* camera = MyHelper::GetCamera();
  if (!camera) return;
  const tb::Vec3 p = part.GetRigidPosition();
  // The screen depth is taken at the z the copy had when pressed, not at its present z, so changes
  // of z during the drag do not feed back into the next move.
  const float depth = camera->WorldToScreenPoint(tb::Vec3(p.x, p.y, _touchBeginPosition.z)).z;
  part.SetRigidPosition(camera->ScreenToWorldPoint(tb::Vec3(position.x, position.y, depth)));
}

// Compares the copy with the line of sight from the camera through the place, so a copy nearer or
// farther than the place can still match if it covers it on the screen.
bool QZInstallByDragAndDrop::_IsObjectCloseEnough(const QZBlockPartBase* drag, const QZBlockPartBase* drop) {
  const tb::Camera* camera = MyHelper::GetCamera();
  if (!drag || !drop || !camera) return false;
  const tb::Vec3 c = camera->transform()->position();
  const tb::Vec3 toPlace = drop->GetRigidPosition() - c;
  const float placeDistance = tb::Magnitude(toPlace);
  // A place at the camera itself has no direction; the zero vector avoids dividing by zero.
  const tb::Vec3 u = placeDistance <= 0.00001f ? tb::Vec3(0.0f) : toPlace / placeDistance;
  const tb::Vec3 copy = drag->GetRigidPosition();
  const float r = tb::Magnitude(copy - c);
  // The point on the line that is as far from the camera as the copy. With the camera at the
  // origin, the place at (0, 0, 10) and the copy at (3, 0, 4), r is 5, the point is (0, 0, 5) and
  // the squared distance is 9 + 1 = 10.
  const tb::Vec3 onLine = c + r * u;
  return tb::SqrMagnitude(copy - onLine) <= kInstallDistanceSqr;
}
