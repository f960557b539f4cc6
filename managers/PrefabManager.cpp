/*
 * Keeps coins in arrival order, oldest at the front, and hands them back through the hub's object
 * pool.
 */
#include "managers/PrefabManager.h"

#include "managers/Managers.h"

REGISTER_COMPONENT(PrefabManager);

void PrefabManager::_AddCoin(tb::Component* coin) {
  _coins.push_back(coin);
  // The signed cast matters for a negative cap: at -1 the list drains and the empty check ends the
  // loop.
  while (static_cast<int>(_coins.size()) > MAX_COIN_COUNT && !_coins.empty()) {
    tb::Component* oldest = _coins.front().Get();
    _coins.erase(_coins.begin());
    _ReturnCoin(oldest);
  }
}

void PrefabManager::CleanupCoin() {
  std::vector<tb::Handle<tb::Component>> coins = std::move(_coins);
  _coins.clear();
  for (const auto& coin : coins) _ReturnCoin(coin.Get());
}

void PrefabManager::_ReturnCoin(tb::Component* coin) {
  Managers* hub = Managers::Instance();
  if (ObjectPoolManager* pool = hub ? hub->ObjectPool() : nullptr) pool->ReturnCoin(coin);
}
