// The automatic player's first 24 levels from a fresh data folder, for two
// seeds: every level line and every save file as recorded in golden/seed<N>/
// beside this file. Speed and structure work must not change a frame of the
// game. When a deliberate game change alters the run, record it anew with
//   tools/record-golden-runs
// and say in the commit why it moved. The clock's start is fixed too: the
// daily bonuses and the gallery's claim notice go by it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "tests/support/ShellCommand.h"

namespace {

namespace fs = std::filesystem;

// The device key is drawn from the system's random source on first start.
constexpr const char* kUnrecordedFile = "device_key";
constexpr const char* kLevelLines = "levels.txt";
constexpr int kRecordedLevels = 24;
// The sanitizer build plays the first half: the whole loop test already takes
// it through every level, and the byte comparison of the rest gains nothing
// there but a minute.
#ifdef __SANITIZE_ADDRESS__
constexpr int kPlayedLevels = 12;
#else
constexpr int kPlayedLevels = kRecordedLevels;
#endif

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void ExpectTheRecordedRun(const std::string& seed) {
  const fs::path golden = fs::path(TB_APP_TESTS) / "golden" / ("seed" + seed);
  ASSERT_TRUE(fs::is_regular_file(golden / kLevelLines)) << "the recorded run in " << golden;
  // Every money tick saves: a memory file system keeps the run from waiting on the disk.
  const fs::path shm = "/dev/shm";
  const fs::path data = (fs::is_directory(shm) ? shm : fs::temp_directory_path()) /
                        ("tb-golden-" + seed + "-" + std::to_string(::getpid()));
  fs::remove_all(data);
  fs::create_directories(data);
  const std::unique_ptr<const fs::path, void (*)(const fs::path*)> removed(
      &data, [](const fs::path* p) { fs::remove_all(*p); });
  const testsupport::CommandRun run =
      testsupport::RunCommand(std::string(TB_APP) + " --seed " + seed + " --now 2026-03-02T09:00:00Z --autoplay " +
                              std::to_string(kPlayedLevels) + " --frames 0 --data " + data.string());
  EXPECT_EQ(run.code, 0) << run.output;

  std::string lines;
  std::istringstream out(run.output);
  for (std::string line; std::getline(out, line);)
    if (line.rfind("level=", 0) == 0) lines += line + "\n";
  std::string recordedLines;
  std::istringstream recorded(ReadFile(golden / kLevelLines));
  int count = 0;
  for (std::string line; count < kPlayedLevels && std::getline(recorded, line); ++count) recordedLines += line + "\n";
  EXPECT_EQ(lines, recordedLines);
  if (kPlayedLevels < kRecordedLevels) return;

  std::set<std::string> recordedFiles, saved;
  for (const auto& entry : fs::directory_iterator(golden))
    if (entry.path().filename() != kLevelLines) recordedFiles.insert(entry.path().filename().string());
  for (const auto& entry : fs::directory_iterator(data))
    if (entry.path().filename() != kUnrecordedFile) saved.insert(entry.path().filename().string());
  EXPECT_EQ(saved, recordedFiles) << "the files in the data folder";
  for (const std::string& name : recordedFiles)
    EXPECT_EQ(ReadFile(data / name), ReadFile(golden / name)) << "the save file " << name;
}

TEST(GoldenRun, SevenTwentyFourLevels) { ExpectTheRecordedRun("7"); }
TEST(GoldenRun, ElevenTwentyFourLevels) { ExpectTheRecordedRun("11"); }

}  // namespace
