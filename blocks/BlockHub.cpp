/*
 * Gives block building null-safe access to the managers and plays pooled effects. The hub is
 * looked up afresh on each call and no manager pointer is kept here, so a missing hub shows up as
 * null. Status and base level go through the archive manager; effects are popped from the pool,
 * placed and then started.
 */
#include "blocks/BlockHub.h"

#include "engine/core/SceneSingleton.h"
#include "managers/ControllerCamera.h"
#include "managers/IAnimationEventReceiver.h"
#include "managers/IEffectBurst.h"
#include "managers/Managers.h"

namespace {

void StartAt(IEffectBurst* effect, const tb::Vec3& position) {
  // The effect interface is cast across to the component that implements it, because only the
  // component has a transform. A null effect casts to null too, so an empty pool result ends at
  // the check below.
  auto* component = dynamic_cast<tb::Component*>(effect);
  if (!component) return;
  // Placed before the start, so the burst begins at its spot and not where the pooled object was
  // last used.
  component->transform()->set_position(position);
  effect->StartEffect(true);
}

}  // namespace

ObjectPoolManager* BlockHub::Pool() {
  Managers* hub = Managers::Instance();
  return hub ? hub->ObjectPool() : nullptr;
}

AudioManager* BlockHub::Audio() {
  Managers* hub = Managers::Instance();
  return hub ? hub->Audio() : nullptr;
}

HapticManager* BlockHub::Haptic() {
  Managers* hub = Managers::Instance();
  return hub ? hub->Haptic() : nullptr;
}

MaterialManager* BlockHub::Materials() {
  Managers* hub = Managers::Instance();
  return hub ? hub->Materials() : nullptr;
}

ArchiveManager* BlockHub::Archive() {
  Managers* hub = Managers::Instance();
  return hub ? hub->Archive() : nullptr;
}

VirtualCameraManager* BlockHub::VirtualCamera() {
  Managers* hub = Managers::Instance();
  return hub ? hub->VirtualCamera() : nullptr;
}

ControllerCamera* BlockHub::PlayCamera() { return tb::SceneSingleton<ControllerCamera>::Get(); }

ArchiveStatus* BlockHub::Status() {
  ArchiveManager* archive = Archive();
  return archive ? &archive->Status() : nullptr;
}

int BlockHub::BlockPieceBaseLevel() {
  const ArchiveStatus* status = Status();
  return status ? status->UsableBlockPieceBaseLevel() : 0;
}

void BlockHub::ShowEffectBlockPartAdded(const tb::Vec3& position) {
  if (ObjectPoolManager* pool = Pool()) StartAt(pool->PopupEffectBlockPartAdded<IEffectBurst>(nullptr), position);
}

void BlockHub::ShowEffectBlockPieceMerged(const tb::Vec3& position) {
  if (ObjectPoolManager* pool = Pool()) StartAt(pool->PopupEffectBlockPieceMerged<IEffectBurst>(nullptr), position);
}

void BlockHub::ShowEffectShootCar(const tb::Vec3& position) {
  if (ObjectPoolManager* pool = Pool()) StartAt(pool->PopupEffectShootCar<IEffectBurst>(nullptr), position);
}

// The parent only matters while the flash is being set up. Once detached, it stays where the shot
// was fired even if the parent moves on or goes away.
void BlockHub::ShowEffectBulletFired(tb::Transform* parent, const tb::Vec3& position) {
  ObjectPoolManager* pool = Pool();
  IEffectBurst* effect = pool ? pool->PopupEffectBulletFired<IEffectBurst>(parent) : nullptr;
  auto* component = dynamic_cast<tb::Component*>(effect);
  if (!component) return;
  tb::Transform* t = component->transform();
  t->set_localScale(tb::Vec3(1.0f));
  t->set_position(position);
  // Detaching comes after scale and position, since the scale of one is relative to the parent,
  // and before the start, so the effect already runs unparented.
  t->SetParent(nullptr, true);
  effect->StartEffect(true);
}

bool BlockHub::BindAnimationEvent(const tb::Transform* relay, tb::Callback<> callback) {
  IAnimationEventReceiver* receiver = relay ? relay->GetComponent<IAnimationEventReceiver>() : nullptr;
  if (!receiver) return false;
  receiver->set_OnFireAnimationEvent(std::move(callback));
  return true;
}
