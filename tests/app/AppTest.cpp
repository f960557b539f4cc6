// Runs the executable as a player would, to pin what it does with bad flags
// and bad files: a message and exit code 2, or a warning and a normal run.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include "tests/support/ShellCommand.h"

namespace {

namespace fs = std::filesystem;

using GameRun = testsupport::CommandRun;
using testsupport::RunCommand;

// `args` is joined in unescaped, so callers can use shell quoting such as '' for an empty value.
GameRun RunGame(const std::string& args) { return RunCommand(std::string(TB_APP) + " " + args); }

// The same run, but stopped (SIGSTOP) for 10 ms of every 30 ms: it takes half
// as long again by the wall clock, as on a loaded machine.
GameRun RunGameSlowly(const std::string& args) {
  GameRun run;
  int out[2];
  // Without a pipe there is nothing to capture, so the result goes back unfilled.
  if (::pipe(out) != 0) return run;
  const pid_t pid = ::fork();
  // The child sends stdout and stderr into the same pipe, then closes the spare descriptors so
  // that only 1 and 2 hold its write end.
  if (pid == 0) {
    ::dup2(out[1], 1);
    ::dup2(out[1], 2);
    ::close(out[0]);
    ::close(out[1]);
    // `exec` puts the game in the shell's place, so `pid` is the game itself and the stop signal
    // does not merely pause a waiting shell.
    const std::string command = "exec " + std::string(TB_APP) + " " + args;
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  // Read on a thread of its own, because the game would block on a full pipe while this thread is
  // busy pausing it. The loop ends at end of file, which can come only because the parent closed
  // its own write end above.
  std::thread reader([&] {
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) run.output.append(buffer, n);
  });
  int status = 0;
  // WNOHANG makes waitpid return 0 while the child lives. Stops are not reported, since WUNTRACED
  // is not passed, so only the real end of the game leaves the loop. Until then the pid stays
  // reserved and the signals cannot reach another process.
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ::kill(pid, SIGSTOP);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ::kill(pid, SIGCONT);
  }
  // The thread appends to run.output, so it must finish before the result is returned.
  reader.join();
  ::close(out[0]);
  // A death by signal is given the way a shell gives it: signal 11 becomes 139.
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

// Picks out the text from each "level=" to the end of its line, so that runs can be compared
// without the rest of their output. If the last one has no newline, the length computed from npos
// is huge and substr simply stops at the end of the text.
std::string LevelLines(const std::string& output) {
  std::string lines;
  for (std::size_t at = output.find("level="); at != std::string::npos; at = output.find("level=", at + 1))
    lines += output.substr(at, output.find('\n', at) - at) + "\n";
  return lines;
}

// Every file below `folder`, by relative path, with its bytes.
std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    // Folders are skipped, so an empty one leaves no trace in the result.
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    // Relative names as keys let folders at different places be compared entry by entry.
    files[std::filesystem::relative(entry.path(), folder).string()] =
        std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  return files;
}

// Gives each test a fresh scratch folder with an empty data folder inside, and deletes it
// afterwards. The process id in the name keeps test processes that run side by side out of each
// other's files.
class AppTest : public ::testing::Test {
 protected:
  AppTest() : dir_(fs::temp_directory_path() / ("tb-app-" + std::to_string(::getpid()))) {
    fs::create_directories(dir_ / "data");
  }
  ~AppTest() override { fs::remove_all(dir_); }
  std::string File(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before a game starts. The parent folder must exist already, as a stream creates none.
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return (dir_ / name).string();
  }
  // Begins with a space so that it can be appended straight to other flags.
  std::string Data() const { return " --data " + (dir_ / "data").string(); }

  fs::path dir_;
};

TEST_F(AppTest, FlagValuesMustBePlainFiniteDecimalsInRange) {
  // A command line, the exit code it must give and a piece of text that its output must contain.
  struct Case {
    const char* args;
    int code;
    const char* says;
  };
  // The seed cases sit on both sides of the 64-bit limit: 18446744073709551615 is 2^64 - 1 and
  // runs, one more is refused. 2026 is not a leap year, so its 29 February is no date. In the last
  // case 3 frames at 30.5 per second take 3 / 30.5 = 0.098361 s.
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
      {"--now 2026-03-01", 2, "--now: must be a UTC time as YYYY-MM-DDTHH:MM:SSZ"},
      {"--now 2026-03-01T09:00:00+01:00", 2, "not '2026-03-01T09:00:00+01:00'"},
      {"--now 2026-02-29T09:00:00Z", 2, "not '2026-02-29T09:00:00Z'"},
      {"--now 2026-03-01T09:00:00Z --realtime", 2, "--realtime excludes --now"},
      {"--now 2026-03-01T09:00:00.25Z --frames 1", 0, "ran 1 frames"},
      {"--version", 0, "toyblocks 1.0.0"},
      {"--fps 30.5 --frames 3 --seed 18446744073709551615", 0, "ran 3 frames, 0.098361 s"},
  };
  for (const Case& c : cases) {
    GameRun run = RunGame(std::string(c.args) + Data());
    EXPECT_EQ(run.code, c.code) << c.args << "\n" << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << c.args << "\n" << run.output;
  }
}

// An empty value would silently stand for the default folder, for no dump or
// for no script.
TEST_F(AppTest, EmptyValuesAreBadValues) {
  for (const char* flag : {"--data", "--dump", "--autoplay", "--input", "--content", "--now"}) {
    // The quotes make the shell pass an empty argument; without them the flag would have no
    // argument after it. The single frame keeps the run short if the value is wrongly accepted,
    // and leaves the text that the last check looks for.
    const GameRun run = RunGame("--frames 1 " + std::string(flag) + " ''");
    EXPECT_EQ(run.code, 2) << flag << "\n" << run.output;
    EXPECT_NE(run.output.find(std::string(flag) + ": must not be empty"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("ran 1 frames"), std::string::npos) << flag << " must stop the run\n" << run.output;
  }
}

// Writing by rename would put a regular file in place of a device or a pipe
// (as root, of /dev/full itself): such a target is refused before the run.
TEST_F(AppTest, DumpRefusesATargetThatIsNotARegularFile) {
  // Nothing reads from this pipe, so a game that opened it for writing in the ordinary way would
  // hang instead of refusing.
  const fs::path pipe = dir_ / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  fs::create_directories(dir_ / "folder");
  for (const fs::path& target : {pipe, dir_ / "folder"}) {
    const GameRun run = RunGame("--frames 1 --dump " + target.string() + Data());
    // The flag is well formed and only its target is unusable, so the code is 1 and not the 2 of a
    // bad value.
    EXPECT_EQ(run.code, 1) << run.output;
    const std::string why = target == pipe ? "it exists and is not a regular file" : "it is a folder";
    EXPECT_NE(run.output.find("cannot write " + target.string() + ": " + why), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("ran 1 frames"), std::string::npos) << "said before the run\n" << run.output;
  }
  // The refusal must leave both targets as they were: the pipe not replaced by a file, the folder
  // without a stray temporary file.
  EXPECT_TRUE(fs::is_fifo(pipe));
  EXPECT_TRUE(fs::is_empty(dir_ / "folder"));
}

// `cmake --install` lays out PREFIX/bin, PREFIX/lib/toyblocks and
// PREFIX/share/toyblocks/content; the installed game, and a build moved
// beside a content folder, find their content from where they are.
TEST_F(AppTest, AnInstalledOrMovedGameFindsItsContentFromItsOwnFolder) {
  const fs::path prefix = dir_ / "prefix";
  // Installs from the build tree into the scratch folder, so nothing outside it is written by the
  // install step's prefix layout.
  GameRun install = RunCommand(std::string(TB_CMAKE) + " --install " + TB_BUILD_DIR + " --prefix " + prefix.string());
  ASSERT_EQ(install.code, 0) << install.output;
  const std::string installed = (prefix / "bin" / "toyblocks").string();
  // Stops here if the content was not installed, so that this is not mistaken for a failed search
  // by the game.
  ASSERT_TRUE(fs::is_regular_file(prefix / "share" / "toyblocks" / "content" / "Scenes" / "scenes.json"));
  // No --content is passed here or below: the game has to find the folder by itself, and the boot
  // message shows which one it took.
  GameRun game = RunCommand(installed + " --frames 2" + Data());
  EXPECT_EQ(game.code, 0) << game.output;
  EXPECT_NE(game.output.find("booted scene scene_splash from " + (prefix / "share/toyblocks/content").string()),
            std::string::npos)
      << game.output;
  EXPECT_NE(RunCommand(installed + " --version").output.find("toyblocks 1.0.0"), std::string::npos);

  const fs::path moved = dir_ / "moved";
  fs::create_directories(moved);
  // The executable is a real copy, so its own location is the new folder; the content beside it
  // can be a link.
  fs::copy_file(TB_APP, moved / "toyblocks");
  fs::create_directory_symlink(TB_CONTENT_DIR, moved / "content");
  game = RunCommand((moved / "toyblocks").string() + " --frames 2" + Data());
  EXPECT_EQ(game.code, 0) << game.output;
  EXPECT_NE(game.output.find("booted scene scene_splash from " + (moved / "content").string()), std::string::npos)
      << game.output;
}

TEST_F(AppTest, InputScriptsAreCheckedBeforeTheRun) {
  fs::create_directories(dir_ / "folder");
  const std::string huge = File("huge.txt", "0 tap 1 1\n");
  // Grows the file to 1048577 bytes, one more than the limit, so size alone must get it refused.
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
  // The length is given because the literal starts with a null byte, which would otherwise end it
  // at once and add nothing.
  binary += std::string("\0\x01\x02", 3);
  GameRun run = RunGame("--input " + File("bin.txt", binary) + Data());
  EXPECT_EQ(run.code, 2);
  // Printable characters stay as they are and other bytes become \x with two hex digits, so the
  // escape byte reads \x1B.
  EXPECT_NE(run.output.find("bin.txt:1: \"\\x1B]0;owned\\x07\\xFF\\xFE\" is not a number"), std::string::npos)
      << run.output;
  for (char c : run.output) {
    // Plain char may be signed, and then 0xFF would compare as -1; the cast gives the byte its
    // value from 0 to 255.
    const auto byte = static_cast<unsigned char>(c);
    EXPECT_TRUE(c == '\n' || (byte >= 0x20 && byte < 0x7F)) << "raw byte " << int(byte);
  }
}

TEST_F(AppTest, UnusableDataFolderIsReportedOnceAndTheGameRuns) {
  const std::string file = File("not-a-folder", "x");
  // The first path is an ordinary file; the second lies below that file, where no folder can be
  // created.
  for (const std::string& data : {file, file + "/below"}) {
    GameRun run = RunGame("--frames 5 --data " + data);
    EXPECT_EQ(run.code, 0) << run.output;
    const std::string said = "the data folder " + data + " cannot be used";
    const auto first = run.output.find(said);
    EXPECT_NE(first, std::string::npos) << run.output;
    // Searching on from just after the first match finds a second report, if there is one.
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
  // The column can be counted in the second line: two spaces, ten characters of quoted name, a
  // colon, a space and the bracket make 15, so the stray brace is at 16.
  const Case cases[] = {
      {"{\"name\": \"Level1\",\n  \"children\": [}\n", "Levels/Level1.json:2:16: not valid JSON"},
      {nullptr, "level 1 cannot be loaded: its template Levels/Level1 is missing; the game stops"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    // Both folders go before each case, so that neither the broken level nor saved data of one
    // case reaches the next.
    fs::remove_all(dir_ / "content");
    fs::remove_all(dir_ / "data");
    // Works on a full copy because the case overwrites or deletes a level file, which must not
    // happen to the real content.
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
  // The leftover has the finished file's name inside its own; only the leftover may go.
  File("data/.qeldata2.tmp.Ab3xY9", "half a save");
  File("data/qeldata2", "kept");
  GameRun run = RunGame("--frames 1" + Data());
  EXPECT_EQ(run.code, 0) << run.output;
  EXPECT_FALSE(fs::exists(dir_ / "data" / ".qeldata2.tmp.Ab3xY9"));
  EXPECT_TRUE(fs::exists(dir_ / "data" / "qeldata2"));
}

TEST_F(AppTest, DumpWritesTheScreenAsJsonAndAutoplayTakesALevelCount) {
  const std::string dump = (dir_ / "screen.json").string();
  // The game boots into scene_splash, so finding scene_play in the dump also shows that 120 frames
  // are enough to get past it.
  GameRun run = RunGame("--frames 120 --seed 1 --dump " + dump + Data());
  EXPECT_EQ(run.code, 0) << run.output;
  std::ifstream in(dump);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("\"scene\": \"scene_play\""), std::string::npos) << text.substr(0, 200);
  // A count of 0 is a bad value and gives 2. Without a count the goal is all 12 levels, so ten
  // frames cannot reach it and the run ends with 1.
  EXPECT_EQ(RunGame("--autoplay 0" + Data()).code, 2);
  run = RunGame("--autoplay --frames 10" + Data());
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.output.find("stopped after 10 frames with 0 of 12 levels cleared"), std::string::npos) << run.output;
}

// The game's clock follows the frame loop, not the wall clock: a run stepped
// more slowly reads the same times, so it plays the same levels and
// leaves the same bytes in every file of its data folder.
TEST_F(AppTest, ASlowerRunOfTheSameSeedDataAndStartTimeIsTheSameRun) {
  GameRun runs[2];
  fs::path data[2];
  for (int i = 0; i < 2; ++i) {
    data[i] = dir_ / ("run" + std::to_string(i));
    fs::create_directories(data[i]);
    // The same device: its key is random on a first start.
    std::ofstream(data[i] / "device_key") << "0123456789abcdef0123456789abcdef";
    // Seed, start time and device key are the same for both runs, which leaves the pace as the
    // intended difference.
    const std::string args = "--autoplay 1 --seed 7 --now 2026-03-01T09:00:00Z --data " + data[i].string();
    runs[i] = i == 0 ? RunGame(args) : RunGameSlowly(args);
    EXPECT_EQ(runs[i].code, 0) << runs[i].output;
  }
  // rfind from position 0 can match only at the start, so this is a prefix test. It also keeps two
  // empty results from passing as equal in the next check.
  EXPECT_EQ(LevelLines(runs[0].output).rfind("level=1 figure=\"Bear\"", 0), 0u) << runs[0].output;
  EXPECT_EQ(LevelLines(runs[0].output), LevelLines(runs[1].output));
  const auto first = FolderContents(data[0]), second = FolderContents(data[1]);
  // Guards against comparing two folders that are nearly empty, which would prove little.
  EXPECT_GE(first.size(), 5u);
  for (const auto& [name, bytes] : first) {
    const auto other = second.find(name);
    // Must be an ASSERT, since the iterator is dereferenced in the next check.
    ASSERT_NE(other, second.end()) << name;
    // Compared as a plain condition so that a failure does not print the raw bytes of both files.
    EXPECT_TRUE(bytes == other->second) << name << " differs";
  }
  // The loop misses files that only the second run wrote; equal counts rule those out.
  EXPECT_EQ(first.size(), second.size());
}

// The game's random source takes all 64 bits of --seed: seeds equal in their
// low 32 bits are different runs.
TEST_F(AppTest, SeedsThatShareTheirLow32BitsGiveDifferentRuns) {
  std::string dumps[2];
  const char* seeds[] = {"7", "4294967303"};  // 7 + 2^32
  for (int i = 0; i < 2; ++i) {
    const fs::path data = dir_ / ("seed" + std::to_string(i)), dump = dir_ / ("seed" + std::to_string(i) + ".json");
    fs::create_directories(data);
    // Device key and start time are fixed, so a difference between the dumps has to come from the
    // seed.
    std::ofstream(data / "device_key") << "0123456789abcdef0123456789abcdef";
    const GameRun run = RunGame(std::string("--autoplay 1 --now 2026-03-01T09:00:00Z --seed ") + seeds[i] + " --dump " +
                                dump.string() + " --data " + data.string());
    EXPECT_EQ(run.code, 0) << run.output;
    std::ifstream in(dump);
    dumps[i].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Shows that the first dump was really written, since an empty one would also differ from the
  // second.
  EXPECT_NE(dumps[0].find("\"scene\""), std::string::npos);
  EXPECT_NE(dumps[0], dumps[1]) << "the pieces fly to random places of their own";
}

TEST_F(AppTest, TheAutomaticPlayerPlaysTheSameRunFromTheSameSeedAndData) {
  std::string lines[2];
  for (int i = 0; i < 2; ++i) {
    const std::string data = (dir_ / ("run" + std::to_string(i))).string();
    fs::create_directories(data);
    // Neither start time nor device key is fixed here, so the level lines are compared and the
    // saved files are not.
    GameRun run = RunGame("--autoplay 1 --seed 7 --data " + data);
    EXPECT_EQ(run.code, 0) << run.output;
    for (std::size_t at = run.output.find("level="); at != std::string::npos; at = run.output.find("level=", at + 1))
      lines[i] += run.output.substr(at, run.output.find('\n', at) - at) + "\n";
  }
  // The lines include the seconds each level took, so equal lines mean equal timing as well as
  // equal levels.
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
  // The figures are checked by name, so the levels must also be the expected ones.
  for (const char* line : {"level=1 figure=\"Bear\"", "level=2 figure=\"Gun\"", "level=3 figure=\"Kangaroo\""})
    EXPECT_NE(run.output.find(line), std::string::npos) << run.output;
  std::ifstream in(dump);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("\"widgets\""), std::string::npos);
  // This path belongs to the success screen's continue button, so the run must end on that screen.
  EXPECT_NE(text.find("Canvas/MenuPlayResultSuccess/Continue/Pivot/Normal"), std::string::npos);
}

}  // namespace
