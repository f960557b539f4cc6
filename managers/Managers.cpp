#include "managers/Managers.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneSingleton.h"
#include "engine/device/Screen.h"
#include "foundation/ArchiveManager.h"
#include "foundation/Define.h"
#include "foundation/MyDebug.h"
#include "managers/HubGameReads.h"
#include "managers/IUIEffectToastMessage.h"

REGISTER_COMPONENT(Managers);

Managers* Managers::Instance() {
  if (Managers* hub = tb::SceneSingleton<Managers>::Held()) return hub;
  // Found before its own Awake (another object's Awake asked first): set up now.
  Managers* found = tb::SceneSingleton<Managers>::Get();
  if (found) found->_Initialize();
  return found;
}

void Managers::Awake() {
  if (!tb::SceneSingleton<Managers>::Claim(this)) {
    tb::Destroy(object());
    return;
  }
  _Initialize();
}

template <class M>
void Managers::_Fetch(tb::Handle<M>& slot, const char* name) {
  slot = GetComponent<M>();
  if (slot)
    _startSequence.push_back(tb::Handle<tb::Component>(slot.Get()));
  else
    MyDebug::LogError(std::string("the manager hub has no ") + name + "; it is skipped");
}

void Managers::_Initialize() {
  if (_setUp) return;
  _setUp = true;
  // The formulas of the foundation read the live values through the hub from now on.
  static const HubGameReads reads;
  IGameReads::Install(&reads);
  _layerMaskAll = -1;
  tb::Engine::Current().System<tb::Screen>().sleepTimeout = tb::Screen::kNeverSleep;
  // Fetched and started in this order.
  _startSequence.clear();
  _Fetch(_level, "LevelManager");
  _Fetch(_archive, "ArchiveManager");
  _Fetch(_materials, "MaterialManager");
  _Fetch(_sprites, "SpriteManager");
  _Fetch(_colors, "ColorManager");
  _Fetch(_prefabs, "PrefabManager");
  _Fetch(_animCurves, "AnimationCurveManager");
  _Fetch(_ad, "ADManagerBase");
  _Fetch(_audio, "AudioManager");
  _Fetch(_haptic, "HapticManager");
  _Fetch(_objectPool, "ObjectPoolManager");
  _Fetch(_virtualCamera, "VirtualCameraManager");
  _startup = StartRoutine(_StartupManagers());
  object()->DontDestroyOnLoad();
}

tb::Routine Managers::_StartupManagers() {
  // Each Initialize runs here, inside the set-up: managers are usable as soon
  // as Instance() returns. The count afterwards only watches.
  for (const auto& manager : _startSequence)
    if (auto* m = dynamic_cast<IGameManager*>(manager.Get())) m->Initialize();
  // A kill during the last level change may have left the figure's fields behind.
  if (_level && _archive) _level->MatchArchiveStatus(*_archive);
  co_await tb::NextFrame();
  const int numModules = static_cast<int>(_startSequence.size());
  int numReady = 0;
  while (numReady < numModules) {
    numReady = 0;
    for (const auto& manager : _startSequence)
      if (auto* m = dynamic_cast<IGameManager*>(manager.Get()); m && m->status() == ManagerStatus::Started) ++numReady;
    co_await tb::NextFrame();
  }
}

void Managers::InvokeDelayFunction(float delay, tb::Callback<> func) {
  if (!(delay > 0.0f)) {
    func();
    return;
  }
  StartRoutine(_CoroutineInvokeDelay(delay, std::move(func)));
}

tb::Routine Managers::_CoroutineInvokeDelay(float delay, tb::Callback<> func) {
  co_await tb::WaitSeconds(delay);
  func();
}

void Managers::ShowMessageNotEnough(std::string_view str) {
  ObjectPoolManager* pool = ObjectPool();
  IUIEffectToastMessage* toast = pool ? pool->PopupUIEffectToastMessage<IUIEffectToastMessage>(nullptr) : nullptr;
  if (!toast) return;
  toast->set_Message(std::string(str));
  toast->set_FontSize(Define::FontSizeNotEnoughMoney);
  toast->set_TextColor(tb::Color::red);
  toast->SetPositionToCenter();
  toast->StartEffect(0.0f);
}
