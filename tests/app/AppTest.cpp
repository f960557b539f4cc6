// Runs the executable as a player would, to pin what it does with bad flags
// and bad files: a message and exit code 2, or a warning and a normal run.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

struct GameRun {
  int code = -1;
  std::string output;  // stdout and stderr
};

GameRun RunGame(const std::string& args) {
  GameRun run;
  const std::string command = std::string(TB_APP) + " " + args + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
  const int status = ::pclose(pipe);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

class AppTest : public ::testing::Test {
 protected:
  AppTest() : dir_(fs::temp_directory_path() / ("tb-app-" + std::to_string(::getpid()))) {
    fs::create_directories(dir_ / "data");
  }
  ~AppTest() override { fs::remove_all(dir_); }
  std::string File(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return (dir_ / name).string();
  }
  std::string Data() const { return " --data " + (dir_ / "data").string(); }

  fs::path dir_;
};

TEST_F(AppTest, FlagValuesMustBePlainFiniteDecimalsInRange) {
  struct Case {
    const char* args;
    int code;
    const char* says;
  };
  const Case cases[] = {
      {"--fps nan", 2, "--fps: must be a plain decimal number from 1 to 1000, not 'nan'"},
      {"--fps 0x10", 2, "not '0x10'"},
      {"--fps inf", 2, "not 'inf'"},
      {"--fps 1e2", 2, "not '1e2'"},
      {"--fps 0", 2, "not '0'"},
      {"--fps -5", 2, "not '-5'"},
      {"--fps 1000.5", 2, "not '1000.5'"},
      {"--frames 1.5", 2, "--frames: must be a whole number"},
      {"--frames +3", 2, "not '+3'"},
      {"--seed 18446744073709551616", 2, "--seed: must be a whole number from 0 to 18446744073709551615"},
      {"--seed -1", 2, "not '-1'"},
      {"--fps 30.5 --frames 3 --seed 18446744073709551615", 0, "ran 3 frames, 0.098361 s"},
  };
  for (const Case& c : cases) {
    GameRun run = RunGame(std::string(c.args) + Data());
    EXPECT_EQ(run.code, c.code) << c.args << "\n" << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << c.args << "\n" << run.output;
  }
}

TEST_F(AppTest, InputScriptsAreCheckedBeforeTheRun) {
  fs::create_directories(dir_ / "folder");
  const std::string huge = File("huge.txt", "0 tap 1 1\n");
  fs::resize_file(huge, (1u << 20) + 1);
  struct Case {
    std::string input;
    int code;
    std::string says;
  };
  const Case cases[] = {
      {"/dev/zero", 2, "/dev/zero: cannot read the input script: not a regular file"},
      {(dir_ / "folder").string(), 2, "cannot read the input script: it is a folder"},
      {huge, 2, "larger than the limit of 1048576 bytes"},
      {File("far.txt", "0 drag 0 0 1 1 1e300\n"), 2, "far.txt:1: the drag must end by 1000000 s"},
      {File("long.txt", "# a\n0 drag 0 0 1 1 10000000\n"), 2, "long.txt:2: the drag must end by 1000000 s"},
      {File("ok.txt", "0 drag 0 0 500 500 900000\n0.5 tap 1 1\n"), 2, "ok.txt:2: time goes backwards"},
      {File("play.txt", "0.01 drag 0 0 500 500 100000\n"), 0, "ran 30 frames"},
  };
  for (const Case& c : cases) {
    GameRun run = RunGame("--frames 30 --input " + c.input + Data());
    EXPECT_EQ(run.code, c.code) << c.input << "\n" << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << c.input << "\n" << run.output;
  }
}

TEST_F(AppTest, BinaryInputIsShownEscaped) {
  std::string binary = "0 tap \x1b]0;owned\x07\xff\xfe 1\n";
  binary += std::string("\0\x01\x02", 3);
  GameRun run = RunGame("--input " + File("bin.txt", binary) + Data());
  EXPECT_EQ(run.code, 2);
  EXPECT_NE(run.output.find("bin.txt:1: \"\\x1B]0;owned\\x07\\xFF\\xFE\" is not a number"), std::string::npos)
      << run.output;
  for (char c : run.output) {
    const auto byte = static_cast<unsigned char>(c);
    EXPECT_TRUE(c == '\n' || (byte >= 0x20 && byte < 0x7F)) << "raw byte " << int(byte);
  }
}

TEST_F(AppTest, UnusableDataFolderIsReportedOnceAndTheGameRuns) {
  const std::string file = File("not-a-folder", "x");
  for (const std::string& data : {file, file + "/below"}) {
    GameRun run = RunGame("--frames 5 --data " + data);
    EXPECT_EQ(run.code, 0) << run.output;
    const std::string said = "the data folder " + data + " cannot be used";
    const auto first = run.output.find(said);
    EXPECT_NE(first, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(said, first + 1), std::string::npos) << "reported once\n" << run.output;
    EXPECT_NE(run.output.find("ran 5 frames"), std::string::npos) << run.output;
  }
}

// A first level that is broken or missing stops the run with an error naming
// the file (and line and column), not an empty play scene.
TEST_F(AppTest, ALevelThatCannotLoadStopsTheRun) {
  struct Case {
    const char* text;  // of Levels/Level1.json; null: no such file
    std::string said;
  };
  const Case cases[] = {
      {"{\"name\": \"Level1\",\n  \"children\": [}\n", "Levels/Level1.json:2:16: not valid JSON"},
      {nullptr, "level 1 cannot be loaded: its template Levels/Level1 is missing; the game stops"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    fs::remove_all(dir_ / "content");
    fs::remove_all(dir_ / "data");
    fs::copy(TB_CONTENT_DIR, dir_ / "content", fs::copy_options::recursive);
    if (c.text)
      File("content/Levels/Level1.json", c.text);
    else
      fs::remove(dir_ / "content" / "Levels" / "Level1.json");
    GameRun run = RunGame("--frames 300 --content " + (dir_ / "content").string() + Data());
    EXPECT_EQ(run.code, 1) << run.output;
    EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("ran 300 frames"), std::string::npos) << "stopped at once\n" << run.output;
  }
  fs::remove_all(dir_ / "content");
}

TEST_F(AppTest, LeftoverTemporaryFilesAreRemovedAtStart) {
  File("data/.qeldata2.tmp.Ab3xY9", "half a save");
  File("data/qeldata2", "kept");
  GameRun run = RunGame("--frames 1" + Data());
  EXPECT_EQ(run.code, 0) << run.output;
  EXPECT_FALSE(fs::exists(dir_ / "data" / ".qeldata2.tmp.Ab3xY9"));
  EXPECT_TRUE(fs::exists(dir_ / "data" / "qeldata2"));
}

TEST_F(AppTest, DumpWritesTheScreenAsJsonAndAutoplayTakesALevelCount) {
  const std::string dump = (dir_ / "screen.json").string();
  GameRun run = RunGame("--frames 120 --seed 1 --dump " + dump + Data());
  EXPECT_EQ(run.code, 0) << run.output;
  std::ifstream in(dump);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("\"scene\": \"scene_play\""), std::string::npos) << text.substr(0, 200);
  EXPECT_EQ(RunGame("--autoplay 0" + Data()).code, 2);
  run = RunGame("--autoplay --frames 10" + Data());
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.output.find("stopped after 10 frames with 0 of 12 levels cleared"), std::string::npos) << run.output;
}

TEST_F(AppTest, TheAutomaticPlayerPlaysTheSameRunFromTheSameSeedAndData) {
  std::string lines[2];
  for (int i = 0; i < 2; ++i) {
    const std::string data = (dir_ / ("run" + std::to_string(i))).string();
    fs::create_directories(data);
    GameRun run = RunGame("--autoplay 1 --seed 7 --data " + data);
    EXPECT_EQ(run.code, 0) << run.output;
    for (std::size_t at = run.output.find("level="); at != std::string::npos; at = run.output.find("level=", at + 1))
      lines[i] += run.output.substr(at, run.output.find('\n', at) - at) + "\n";
  }
  EXPECT_EQ(lines[0].rfind("level=1 figure=\"Bear\" seconds=", 0), 0u) << lines[0];
  EXPECT_EQ(lines[0], lines[1]);
}

}  // namespace

namespace {

// The whole game from a fresh data folder: the automatic player clears the
// first three levels through the pointer and the HUD's and the success
// screen's buttons alone, and the screen it ends on lists the HUD's faces.
TEST_F(AppTest, TheAutomaticPlayerClearsThreeLevelsThroughTheButtons) {
  const std::string dump = (dir_ / "end.json").string();
  const GameRun run = RunGame("--autoplay 3 --seed 1 --dump " + dump + Data());
  EXPECT_EQ(run.code, 0) << run.output;
  for (const char* line : {"level=1 figure=\"Bear\"", "level=2 figure=\"Gun\"", "level=3 figure=\"Kangaroo\""})
    EXPECT_NE(run.output.find(line), std::string::npos) << run.output;
  std::ifstream in(dump);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("\"widgets\""), std::string::npos);
  EXPECT_NE(text.find("Canvas/MenuPlayResultSuccess/Continue/Pivot/Normal"), std::string::npos);
}

}  // namespace
