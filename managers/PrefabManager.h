// The hub's keeper of spawned coins: a list capped at MAX_COIN_COUNT whose
// oldest coin goes back to its pool when the cap is passed. Nothing in the
// game spawns coins yet; the list is kept for when something does.
#pragma once

#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "foundation/IGameManager.h"

class PrefabManager : public tb::Component, public IGameManager {
 public:
  ManagerStatus status() const override { return _status; }
  void Initialize() override { _status = ManagerStatus::Started; }
  bool IsInitialized() const { return _bInitialized; }

  // Appends the coin (a pooled coin component); past the cap the oldest
  // coins return to the pool (ObjectPoolManager::ReturnCoin) and leave the
  // list, even when the pool refuses them.
  template <class T>
  void AddCoin(T* coin) {
    if constexpr (std::is_convertible_v<T*, tb::Component*>)
      _AddCoin(coin);
    else
      _AddCoin(dynamic_cast<tb::Component*>(coin));
  }
  // Every coin back to the pool, first to last; the list empties.
  void CleanupCoin();

  int CoinCount() const { return static_cast<int>(_coins.size()); }

  int MAX_COIN_COUNT = 200;

  static void Describe(tb::Fields<PrefabManager>& f) { f.Add("MAX_COIN_COUNT", &PrefabManager::MAX_COIN_COUNT); }

 private:
  void _AddCoin(tb::Component* coin);
  void _ReturnCoin(tb::Component* coin);

  ManagerStatus _status = ManagerStatus::Shutdown;
  bool _bInitialized = false;
  std::vector<tb::Handle<tb::Component>> _coins;
};
