// The manager hub: the one persistent object of the first scene, carrying
// every manager component. It fetches them from its own object, starts them
// in a fixed order (every Initialize runs inside its set-up), then counts
// once a frame until all report Started; it survives scene loads with all it
// holds. Everything else reaches the managers through Managers::Instance().
// It also runs delayed calls for others and shows the "not enough" toast.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "foundation/ArchiveManager.h"
#include "foundation/UmbGlobal.h"
#include "managers/ADManagerBase.h"
#include "managers/AnimationCurveManager.h"
#include "managers/AudioManager.h"
#include "managers/ColorManager.h"
#include "managers/HapticManager.h"
#include "managers/LevelManager.h"
#include "managers/MaterialManager.h"
#include "managers/ObjectPoolManager.h"
#include "managers/PrefabManager.h"
#include "managers/SpriteManager.h"
#include "managers/VirtualCameraManager.h"

class Managers : public tb::Component {
 public:
  // The hub. When none is known (or it was destroyed), the first active hub
  // of the loaded scenes, set up before it is returned; null when there is
  // none (the next call looks again). Valid for one call.
  static Managers* Instance();

  // The managers, null when the hub's object lacks one (logged at set-up).
  LevelManager* Level() const { return _level.Get(); }
  ArchiveManager* Archive() const { return _archive.Get(); }
  MaterialManager* Materials() const { return _materials.Get(); }
  SpriteManager* Sprites() const { return _sprites.Get(); }
  ColorManager* Colors() const { return _colors.Get(); }
  PrefabManager* Prefabs() const { return _prefabs.Get(); }
  AnimationCurveManager* AnimCurves() const { return _animCurves.Get(); }
  ADManagerBase* AD() const { return _ad.Get(); }
  AudioManager* Audio() const { return _audio.Get(); }
  HapticManager* Haptic() const { return _haptic.Get(); }
  ObjectPoolManager* ObjectPool() const { return _objectPool.Get(); }
  VirtualCameraManager* VirtualCamera() const { return _virtualCamera.Get(); }

  tb::Transform* MapRoot() const { return _mapRoot.Get(); }
  int LayerMaskAll() const { return _layerMaskAll; }
  // While the start-up count runs (it ends once every manager is Started).
  bool IsStartingUp() const { return _startup.Running(); }

  // Calls `func` after `delay` seconds of scaled time through a routine of
  // the hub (so it outlives scene loads); at once, inside this call, for a
  // delay of 0 or less or not a number.
  void InvokeDelayFunction(float delay, tb::Callback<> func);
  // A red, size-64, centred toast from the pools; nothing when none can be made.
  void ShowMessageNotEnough(std::string_view str);

  template <class T = ControllerGame>
  T* GetControllerGame() const {
    return UmbGlobal::FindControllerGame<T>();
  }
  void _InitializeLayerMask() { _layerMaskAll = -1; }

  // The first hub sets itself up; a later one destroys its own object
  // before any of its managers start.
  void Awake() override;

  static void Describe(tb::Fields<Managers>& f) { f.Add("_mapRoot", &Managers::_mapRoot); }

 private:
  void _Initialize();
  tb::Routine _StartupManagers();
  tb::Routine _CoroutineInvokeDelay(float delay, tb::Callback<> func);
  template <class M>
  void _Fetch(tb::Handle<M>& slot, const char* name);

  tb::Handle<tb::Transform> _mapRoot;
  tb::Handle<LevelManager> _level;
  tb::Handle<ArchiveManager> _archive;
  tb::Handle<MaterialManager> _materials;
  tb::Handle<SpriteManager> _sprites;
  tb::Handle<ColorManager> _colors;
  tb::Handle<PrefabManager> _prefabs;
  tb::Handle<AnimationCurveManager> _animCurves;
  tb::Handle<ADManagerBase> _ad;
  tb::Handle<AudioManager> _audio;
  tb::Handle<HapticManager> _haptic;
  tb::Handle<ObjectPoolManager> _objectPool;
  tb::Handle<VirtualCameraManager> _virtualCamera;
  // The managers present, in start order.
  std::vector<tb::Handle<tb::Component>> _startSequence;
  tb::RoutineHandle _startup;
  int _layerMaskAll = 0;
  bool _setUp = false;
};
