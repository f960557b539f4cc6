// The contract of every manager on the hub: a start-up status and Initialize.
// The hub (managers/) calls Initialize once in its fixed order and then polls
// status until every manager reports Started.
#pragma once

#include <cstdint>

enum class ManagerStatus : std::int32_t { Shutdown = 0, Initializing = 1, Started = 2 };

class IGameManager {
 public:
  virtual ~IGameManager() = default;
  virtual ManagerStatus status() const = 0;
  virtual void Initialize() = 0;
};
