#include "blocks/BlockHub.h"

#include "engine/core/Transform.h"
#include "managers/IEffectBurst.h"
#include "managers/Managers.h"

namespace {

void StartAt(IEffectBurst* effect, const tb::Vec3& position) {
  auto* component = dynamic_cast<tb::Component*>(effect);
  if (!component) return;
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
