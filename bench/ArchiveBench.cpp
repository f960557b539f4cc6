// Start-up load and per-change save of the save archives, on a data folder
// holding a well-played game (a hundred levels of logs and records).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/storage/DataFolder.h"
#include "foundation/ArchiveManager.h"

namespace {

// Fills a fresh data folder through a manager of its own, which is gone when the constructor
// returns; the benchmarks get the game back only by loading the files. Declare it before any other
// manager in a benchmark, so that the folder is removed last.
class PlayedGameFolder {
 public:
  PlayedGameFolder() {
    std::random_device rd;
    folder_ = std::filesystem::temp_directory_path() / ("tb-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(folder_);
    // Must come before the manager is initialized, or the archives would be read from and saved to
    // the usual data folder.
    tb::DataFolder::SetOverride(folder_);
    ArchiveManager manager;
    manager.Initialize();
    using Piece = DescriptorElement::QZBlockPieceType;
    // Each level adds one call of every kind, so the logs and records grow with the level count;
    // changing 100 changes what the load and save figures mean.
    for (int level = 1; level <= 100; ++level) {
      manager.LevelLog().AddLevelStartLog(level, 2);
      manager.LevelLog().AddLevelCompleteSuccessLog(level, 1);
      manager.Status().AddLevelFailCount(level);
      manager.Status().AddLevelGemBonus(level, 0);
      manager.Tutorial().AddTutorialMergeShowCouint(level, 1);
    }
    for (int position = 0; position < 4; ++position) manager.Status().SetBlockPieceAt(position, Piece::Level3);
    for (auto type : DescriptorElement::GetAllBlockTypes()) {
      manager.Items().AddBlock(type);
      manager.GalleryIncome().AddGalleryIncomeEarningBlock(type);
    }
    // The calls above change the archives in memory; these saves put them in the folder.
    manager.SaveArchiveItems();
    manager.SaveArchiveStatus();
    manager.SaveArchiveTutorial();
    manager.SaveArchiveLevelLog();
    manager.SaveArchiveGalleryIncome();
    manager.MapStatus()->SaveLastActiveTimeToNow();
    manager.SaveArchiveMapStatus();
  }
  ~PlayedGameFolder() {
    tb::DataFolder::SetOverride({});
    // With an error_code a failed removal is ignored instead of throwing out of a destructor.
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

 private:
  std::filesystem::path folder_;
};

void BM_LoadEveryArchive(benchmark::State& state) {
  PlayedGameFolder folder;
  for (auto _ : state) {
    // Built anew in each pass, so the timing covers construction and destruction as well as the
    // load.
    ArchiveManager manager;
    manager.Initialize();
    benchmark::DoNotOptimize(manager.Items().Money());
  }
}
BENCHMARK(BM_LoadEveryArchive);

void BM_SaveEveryArchive(benchmark::State& state) {
  PlayedGameFolder folder;
  ArchiveManager manager;
  manager.Initialize();
  for (auto _ : state) {
    // The chain stops at the first save that fails, so a time is meaningful only when all eight
    // succeed.
    bool ok = manager.SaveArchiveItems() && manager.SaveArchiveBoosterStatus() && manager.SaveArchiveOption() &&
              manager.SaveArchiveStatus() && manager.SaveArchiveTutorial() && manager.SaveArchiveLevelLog() &&
              manager.SaveArchiveGalleryIncome() && manager.SaveArchiveMapStatus();
    if (!ok) state.SkipWithError("a save failed");
  }
}
BENCHMARK(BM_SaveEveryArchive)->Unit(benchmark::kMillisecond);

// The most frequent save: after every income tick and purchase.
void BM_SaveItems(benchmark::State& state) {
  PlayedGameFolder folder;
  ArchiveManager manager;
  manager.Initialize();
  for (auto _ : state) {
    // Changes the balance before each save, as a tick or purchase would; the change is part of the
    // measured time.
    manager.Items().SetMoney(manager.Items().Money() + 1.0f);
    if (!manager.SaveArchiveItems()) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SaveItems)->Unit(benchmark::kMicrosecond);

// Encoding and decoding alone, without the file system.
void BM_EncodeDecodeStatus(benchmark::State& state) {
  PlayedGameFolder folder;
  ArchiveManager manager;
  manager.Initialize();
  for (auto _ : state) {
    // Writer, reader and copy are new in each pass, so their allocations count and no bytes pile
    // up from one pass to the next.
    tb::BinaryWriter writer;
    manager.Status().Save(writer);
    tb::BinaryReader reader(writer.bytes());
    ArchiveStatus copy;
    benchmark::DoNotOptimize(copy.Load(reader));
  }
}
BENCHMARK(BM_EncodeDecodeStatus);

}  // namespace
