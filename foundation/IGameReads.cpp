/*
 * Keeps one pointer to the installed reads and answers with a constant neutral object while it is
 * null, so callers of Get need no null check.
 */
#include "foundation/IGameReads.h"

namespace {

class NeutralReads final : public IGameReads {
 public:
  int GetCurrentVirtualLevelIndex() const override { return 0; }
  int UpgradeLevelIncome() const override { return 1; }
  float BoosterSpeedUpRemainedTime() const override { return 0.0f; }
  int OpenedBlockPartCount() const override { return 0; }
};

const NeutralReads kNeutral;
const IGameReads* installed = nullptr;

}  // namespace

void IGameReads::Install(const IGameReads* reads) { installed = reads; }

const IGameReads& IGameReads::Get() { return installed ? *installed : kNeutral; }
