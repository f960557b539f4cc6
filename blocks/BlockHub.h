// The hub's managers as block building reaches them. Each is null while
// there is no hub or it lacks that manager; callers then skip the sound,
// vibration, effect, look or save.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Transform.h"

class ArchiveManager;
class ArchiveStatus;
class AudioManager;
class ControllerCamera;
class HapticManager;
class MaterialManager;
class ObjectPoolManager;
class VirtualCameraManager;

class BlockHub {
 public:
  static ObjectPoolManager* Pool();
  static AudioManager* Audio();
  static HapticManager* Haptic();
  static MaterialManager* Materials();
  static ArchiveManager* Archive();
  static VirtualCameraManager* VirtualCamera();
  // The play scene's camera (the camera controller beside its controller);
  // null in scenes without one, such as the showroom.
  static ControllerCamera* PlayCamera();
  // The status archive of Archive().
  static ArchiveStatus* Status();
  // The status archive's usable base piece level (0 to 8); 0 without one.
  static int BlockPieceBaseLevel();

  // A pooled part-added or piece-merged effect placed at `position` and
  // started with auto-return; nothing when the pool gives none.
  static void ShowEffectBlockPartAdded(const tb::Vec3& position);
  static void ShowEffectBlockPieceMerged(const tb::Vec3& position);
  // The racing car's burst, at `position` without a parent.
  static void ShowEffectShootCar(const tb::Vec3& position);
  // The muzzle flash: popped under `parent`, put at `position` with scale
  // one, then detached keeping its world pose.
  static void ShowEffectBulletFired(tb::Transform* parent, const tb::Vec3& position);

  // Makes `callback` the animation-event callback of the relay on `relay`'s
  // object (replacing any earlier one); false when the object has none.
  static bool BindAnimationEvent(const tb::Transform* relay, tb::Callback<> callback);
};
