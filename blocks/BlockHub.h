// The hub's managers as block building reaches them. Each is null while
// there is no hub or it lacks that manager; callers then skip the sound,
// vibration, effect, look or save.
#pragma once

#include "engine/math/Euler.h"

class ArchiveManager;
class ArchiveStatus;
class AudioManager;
class HapticManager;
class MaterialManager;
class ObjectPoolManager;

class BlockHub {
 public:
  static ObjectPoolManager* Pool();
  static AudioManager* Audio();
  static HapticManager* Haptic();
  static MaterialManager* Materials();
  static ArchiveManager* Archive();
  // The status archive of Archive().
  static ArchiveStatus* Status();
  // The status archive's usable base piece level (0 to 8); 0 without one.
  static int BlockPieceBaseLevel();

  // A pooled part-added or piece-merged effect placed at `position` and
  // started with auto-return; nothing when the pool gives none.
  static void ShowEffectBlockPartAdded(const tb::Vec3& position);
  static void ShowEffectBlockPieceMerged(const tb::Vec3& position);
};
