// A settable stand-in for the hub's reads, installed for the life of the object.
#pragma once

#include "foundation/IGameReads.h"

class FakeGameReads final : public IGameReads {
 public:
  FakeGameReads() { IGameReads::Install(this); }
  ~FakeGameReads() override { IGameReads::Install(nullptr); }
  FakeGameReads(const FakeGameReads&) = delete;
  FakeGameReads& operator=(const FakeGameReads&) = delete;

  int GetCurrentVirtualLevelIndex() const override { return levelIndex; }
  int UpgradeLevelIncome() const override { return incomeLevel; }
  float BoosterSpeedUpRemainedTime() const override { return speedUpLeft; }
  int OpenedBlockPartCount() const override { return openedParts; }

  int levelIndex = 0;
  int incomeLevel = 1;
  float speedUpLeft = 0.0f;
  int openedParts = 0;
};
