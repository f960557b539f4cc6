// Every save archive reads the input as its file. Whatever loads must save to
// a file that loads again and saves to the same bytes (a fixed point), with
// the balances finite and not negative.
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/ArchiveBoosterStatus.h"
#include "foundation/ArchiveGalleryIncome.h"
#include "foundation/ArchiveItems.h"
#include "foundation/ArchiveLevelLog.h"
#include "foundation/ArchiveMapStatus.h"
#include "foundation/ArchiveOption.h"
#include "foundation/ArchiveStatus.h"
#include "foundation/ArchiveTutorial.h"
#include "fuzz/FuzzSupport.h"

namespace {

// Gives every archive type a factory of the same signature, so one loop can build them all from
// the table.
template <class T>
std::unique_ptr<FileArchiveBase> Make() {
  return std::make_unique<T>();
}

const std::function<std::unique_ptr<FileArchiveBase>()> kArchives[] = {
    Make<ArchiveItems>,    Make<ArchiveBoosterStatus>, Make<ArchiveOption>,        Make<ArchiveStatus>,
    Make<ArchiveTutorial>, Make<ArchiveLevelLog>,      Make<ArchiveGalleryIncome>, Make<ArchiveMapStatus>,
};

// Saves into memory, so two saves can be compared byte for byte.
std::vector<std::byte> Saved(FileArchiveBase& archive) {
  tb::BinaryWriter writer;
  fuzz::Check(archive.Save(writer), "a loaded archive saves");
  return writer.Take();
}

// Picks the checks by the archive's real type; types matching neither cast pass through unchecked.
void CheckBalances(FileArchiveBase& archive) {
  if (auto* items = dynamic_cast<ArchiveItems*>(&archive)) {
    // Infinity would pass the comparison with 0, so finiteness is tested as well.
    fuzz::Check(std::isfinite(items->Money()) && items->Money() >= 0, "money is finite and not negative");
    fuzz::Check(items->Gem() >= 0 && items->VideoTicket() >= 0, "gems and tickets are not negative");
  }
  if (auto* boosters = dynamic_cast<ArchiveBoosterStatus*>(&archive)) {
    fuzz::Check(
        std::isfinite(boosters->BoosterAutoTapRemainedTime) && std::isfinite(boosters->BoosterSpeedUpRemainedTime),
        "booster times are finite");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool silenced = (fuzz::SilenceLog(), true);
  (void)silenced;
  for (const auto& make : kArchives) {
    auto archive = make();
    tb::BinaryReader reader(fuzz::Bytes(data, size));
    // Refusing the input is a valid result; the same bytes then go to the next archive type.
    if (!archive->Load(reader)) continue;
    CheckBalances(*archive);
    // The first save is the reference, not the input: loading may accept bytes that saving writes
    // differently.
    const std::vector<std::byte> once = Saved(*archive);
    // A fresh object starts without the first one's values, so a field missing from the saved
    // bytes cannot be hidden by what was loaded before.
    auto again = make();
    tb::BinaryReader back(once);
    fuzz::Check(again->Load(back), "a saved archive loads");
    fuzz::Check(Saved(*again) == once, "saving what was loaded is a fixed point");
  }
  return 0;
}
