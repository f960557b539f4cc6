/*
 * Drags a block piece from one merge spot to another. Each frame the mouse state becomes a pointer
 * sample that leads to a press, a hold or a release; _touchedSpot, set by a press on a spot with a
 * piece, is what lets the other two run. A hold moves the piece and lights the spot under the
 * pointer. A release sends the piece home or passes both spots to OnDropComplete.
 */
#include "blocks/QZMergeByDragAndDrop.h"

#include <algorithm>

#include "blocks/BlockHub.h"
#include "blocks/QZPfBlockPiece.h"
#include "blocks/QZPfMergeSpotBase.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "foundation/MyHelper.h"
#include "foundation/TagName.h"
#include "foundation/UtilCollisionDelegator.h"
#include "managers/HapticManager.h"

REGISTER_COMPONENT(QZMergeByDragAndDrop);

void QZMergeByDragAndDrop::Awake() { _layerToCheck = tb::Layers::GetMask(TagName::LayerTouchByDrag); }

void QZMergeByDragAndDrop::Update() { _UpdateForDragAndDrop(tb::Time::deltaTime()); }

QZPfMergeSpotBase* QZMergeByDragAndDrop::TouchedSpot() const { return _touchedSpot.Get(); }
QZPfMergeSpotBase* QZMergeByDragAndDrop::SpotOnDrag() const { return _spotOnDrag.Get(); }

void QZMergeByDragAndDrop::SetEnabled(bool bEnable) {
  // Runs when enabling too, so a held piece goes home and no spot stays lit across the change.
  _Cleanup();
  _enabled = bEnable;
  _elapsedTime = 0.0f;
}

void QZMergeByDragAndDrop::_Cleanup() {
  if (QZPfMergeSpotBase* held = _touchedSpot.Get())
    if (QZPfBlockPiece* piece = held->GetBlockPiece()) piece->ResetLocalTransform(true);
  _LightSpot(nullptr);
  _touchedSpot = nullptr;
}

void QZMergeByDragAndDrop::_UpdateForDragAndDrop(float dt) {
  PointerSample pointer;
  pointer.down = tb::Input::GetMouseButtonDown(0);
  pointer.held = tb::Input::GetMouseButton(0);
  pointer.up = tb::Input::GetMouseButtonUp(0);
  const tb::Vec3 position = tb::Input::mousePosition();
  pointer.position = tb::Vec2(position.x, position.y);
  _UpdateForDragAndDrop(dt, pointer);
}

void QZMergeByDragAndDrop::_UpdateForDragAndDrop(float dt, const PointerSample& pointer) {
  if (!_enabled) return;
  _elapsedTime += dt;
  if (pointer.down) {
    _OnPress(pointer.position);
    // Press and release can fall in the same frame; without this the piece would stay held until
    // the next press.
    if (pointer.up && _touchedSpot) _OnRelease(pointer.position);
  } else if (pointer.held && _touchedSpot) {
    _OnHold(pointer.position);
  } else if (pointer.up && _touchedSpot) {
    _OnRelease(pointer.position);
  }
}

void QZMergeByDragAndDrop::_OnPress(const tb::Vec2& screen) {
  _Cleanup();  // a hold whose release was never seen
  if (MyHelper::PointOverGui(screen)) return;
  QZPfMergeSpotBase* spot = _FindSpotUnderPointer(screen);
  QZPfBlockPiece* piece = spot ? spot->GetBlockPiece() : nullptr;
  if (!piece) return;
  _touchedSpot = spot;
  OnDragBegin();
  if (HapticManager* haptic = BlockHub::Haptic()) haptic->HapticBlockPartSelected();
  // Kept for its z, from which the drag depth is worked out on each hold.
  _touchBeginPosition = piece->Position();
}

void QZMergeByDragAndDrop::_OnHold(const tb::Vec2& screen) {
  QZPfMergeSpotBase* under = _FindSpotUnderPointer(screen);
  if (under == _touchedSpot.Get()) under = nullptr;
  // Acts only on a change of spot; otherwise the effect would stop and start again on every held
  // frame.
  if (under != _spotOnDrag.Get()) _LightSpot(under);
  _MoveObjectOnTouch(screen);
}

void QZMergeByDragAndDrop::_OnRelease(const tb::Vec2& screen) {
  QZPfMergeSpotBase* held = _touchedSpot.Get();
  // Spot and piece are read before the state is cleared, so OnDropComplete runs with no hold and
  // no lit spot left.
  QZPfBlockPiece* piece = held ? held->GetBlockPiece() : nullptr;
  _LightSpot(nullptr);
  _touchedSpot = nullptr;
  // The piece went (collected, or the board was cleaned) while it was held.
  if (!piece) return;
  QZPfMergeSpotBase* under = _FindSpotUnderPointer(screen);
  if (!under || under == held)
    piece->ResetLocalTransform(true);
  else
    OnDropComplete(held, under);
}

void QZMergeByDragAndDrop::_LightSpot(QZPfMergeSpotBase* spot) {
  if (QZPfMergeSpotBase* lit = _spotOnDrag.Get()) lit->StopEffect();
  _spotOnDrag = spot;
  if (spot) spot->StartEffect();
}

QZPfMergeSpotBase* QZMergeByDragAndDrop::_FindSpotUnderPointer(const tb::Vec2& screen) const {
  const tb::Camera* camera = MyHelper::GetCamera();
  if (!camera) return nullptr;
  const tb::Ray ray = camera->ScreenPointToRay(screen);
  for (const tb::RaycastHit& hit :
       tb::Physics::RaycastAll(ray.origin, ray.direction, tb::Physics::kInfinity, _layerToCheck))
    if (QZPfMergeSpotBase* spot = UtilCollisionDelegator::FindComponent<QZPfMergeSpotBase>(hit.object)) return spot;
  return nullptr;
}

void QZMergeByDragAndDrop::_MoveObjectOnTouch(const tb::Vec2& screen) {
  const tb::Camera* camera = MyHelper::GetCamera();
  QZPfMergeSpotBase* held = _touchedSpot.Get();
  QZPfBlockPiece* piece = held ? held->GetBlockPiece() : nullptr;
  if (!camera || !piece) return;
  const tb::Vec3 p = piece->Position();
  // The depth is that of a point at the start z less 4: a start of 1 gives -3. Using the start z,
  // not the current one, keeps the piece from shifting by another 4 on each held frame.
  const float depth = camera->WorldToScreenPoint(tb::Vec3(p.x, p.y, _touchBeginPosition.z - 4.0f)).z;
  const tb::Vec3 w = camera->ScreenToWorldPoint(tb::Vec3(screen.x, screen.y, depth));
  // The height is kept at 0 or above, while x and z follow the pointer.
  piece->SetPosition(tb::Vec3(w.x, std::max(w.y, 0.0f), w.z));
}
