// The player's balances and possessions ("qeldata2"): money, gems, video
// tickets, the completed figures, the income level and the booster stock.
// Owned by ArchiveManager; the build task, shops and showroom change it and
// save it at once through ArchiveManager::SaveArchiveItems.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/DescriptorElement.h"
#include "foundation/FileArchiveBase.h"

class ArchiveItems : public FileArchiveBase {
 public:
  using QZBlockType = DescriptorElement::QZBlockType;
  static constexpr std::int32_t kSignature = 0x423F34DB;
  static constexpr std::int32_t kVersion = 1;

  ArchiveItems() : FileArchiveBase(kSignature, kVersion) {}

  float Money() const { return _money; }
  // Negative and non-finite amounts store 0: a NaN balance would pass every price check.
  void SetMoney(float value);
  std::int32_t Gem() const { return _gem; }
  void SetGem(std::int32_t value) { _gem = value < 0 ? 0 : value; }
  std::int32_t VideoTicket() const { return _videoTicket; }
  void SetVideoTicket(std::int32_t value) { _videoTicket = value < 0 ? 0 : value; }

  // Appends the figure unless it is there already.
  void AddBlock(QZBlockType block);
  // Index in the completed figures, -1 when absent.
  int FindRetainedBlock(QZBlockType block) const { return _FindRetainedBlock(block); }
  int GetRetainedBlockCount() const { return static_cast<int>(_RetainedBlock.size()); }
  // None for an index outside the list.
  QZBlockType GetRetainedBlock(int index) const;
  QZBlockType GetCurrentBlockType() const { return GetRetainedBlock(_CurrentBlock); }
  // Only a figure in the list becomes current.
  void SetCurrentBlock(QZBlockType block);

  std::int32_t UpgradeLevelIncome = 1;
  std::int32_t BoosterAutoTap = 0;
  std::int32_t BoosterSpeedUp = 0;

 protected:
  void _OnClear() override;
  bool _OnLoad(tb::BinaryReader& reader) override;
  bool _OnSave(tb::BinaryWriter& writer) override;

 private:
  int _FindRetainedBlock(QZBlockType block) const;

  float _money = 0.0f;
  std::int32_t _gem = 0;
  std::int32_t _videoTicket = 0;
  std::int32_t _CurrentBlock = 0;
  std::vector<QZBlockType> _RetainedBlock;
  std::int32_t reserved1 = 0, reserved2 = 0, reserved3 = 0, reserved4 = 0, reserved5 = 0;
};
