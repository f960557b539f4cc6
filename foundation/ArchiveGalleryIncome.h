// Showroom income ("qeldata_ge"): which completed figures earn in the
// showroom, since when, and when the player last claimed. The build task
// registers figures; the showroom and the HUD refresh and read the income.
#pragma once

#include <cstdint>

#include "foundation/DescriptorElement.h"
#include "foundation/FileArchiveBase.h"

class ArchiveGalleryIncome : public FileArchiveBase {
 public:
  using QZBlockType = DescriptorElement::QZBlockType;
  static constexpr std::int32_t kSignature = 0x12119432;
  static constexpr std::int32_t kVersion = 1;
  // Seconds after a claim before the claim badge shows again.
  static constexpr double kClaimNotificationSeconds = 300;

  // The last claim time starts at the time of construction.
  ArchiveGalleryIncome();

  // Registers a figure with the time now; the first one also restarts the claim clock.
  void AddGalleryIncomeEarningBlock(QZBlockType block);
  void RefreshCurrentGalleryIncome();
  // The values of the last refresh.
  float GetTotalGalleryIncome() const { return _totalGalleryIncome; }
  float GetMaximumGalleryIncome() const { return _maxGalleryIncome; }
  bool CanShowClaimNotification() const;
  // After a claim: every figure and the claim time restart now; the income is 0.
  void GalleryIncomeReset();

  int GetGalleryIncomeBlockCount() const { return static_cast<int>(_galleryIncome.size()); }
  const OrderedSlotMap<QZBlockType, tb::DateTime>& GetGalleryIncomeBlocks() const { return _galleryIncome; }

  tb::DateTime LastClaimTime;

 protected:
  void _OnClear() override;
  bool _OnLoad(tb::BinaryReader& reader) override;
  bool _OnSave(tb::BinaryWriter& writer) override;

 private:
  OrderedSlotMap<QZBlockType, tb::DateTime> _galleryIncome;
  std::int32_t reserved1 = 0, reserved2 = 0;
  float _totalGalleryIncome = 0.0f;
  float _maxGalleryIncome = 0.0f;
};
