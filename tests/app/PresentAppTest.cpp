// The executable's pictures and window, used as a person would: flags that
// are refused at start, pictures written off-screen, a headless run that
// never loads a graphics library, and a window under a virtual X server
// (started here) played with the mouse through xdotool.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <png.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ShellCommand.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using Outcome = testsupport::CommandRun;

Outcome Shell(const std::string& command) { return testsupport::RunCommand(command); }

// env goes in front of the executable, so it may be an assignment such as LD_DEBUG=files or a
// whole wrapper such as env -u DISPLAY.
Outcome Game(const std::string& args, const std::string& env = "") {
  return Shell(env + " " + std::string(TB_APP) + " " + args);
}

// Four bytes a pixel, in the order red, green, blue, alpha. A picture that could not be read has
// no bytes and zero width and height.
struct Png {
  std::vector<std::uint8_t> rgba;
  int width = 0, height = 0;
};

// The format must be set between the two libpng calls, because PNG_IMAGE_SIZE depends on it: 540 x
// 960 in RGBA takes 2,073,600 bytes. The zero stride asks for rows packed without gaps.
Png ReadPng(const fs::path& path) {
  Png out;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return out;
  image.format = PNG_FORMAT_RGBA;
  out.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) return {};
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  return out;
}

// With exceptions turned off, a missing or broken file gives a discarded value, for which
// is_object() is false, so the caller can report it with the game's output.
nlohmann::json ReadJson(const fs::path& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in, nullptr, false);
}

// Gives each test an empty data folder for the game's saves, beside room for pictures, logs and
// dumps. All of it goes when the test ends.
class PresentAppTest : public ::testing::Test {
 protected:
  PresentAppTest() : dir_(fs::temp_directory_path() / ("tb-present-" + std::to_string(::getpid()))) {
    fs::create_directories(dir_ / "data");
  }
  ~PresentAppTest() override { fs::remove_all(dir_); }
  // Starts with a space so that it can be appended straight to other arguments.
  std::string Data() const { return " --data " + (dir_ / "data").string(); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  fs::path dir_;
};

TEST_F(PresentAppTest, PictureFlagsAreRefusedAtStart) {
  struct Case {
    std::string args;
    const char* says;
  };
  // Each row pairs arguments with a piece of the message they must bring. The --every rows try
  // both sides of the range, 0 and 1000001, and a number not written in plain digits.
  const Case cases[] = {
      {"--screenshots " + Path("s") + " --every 0", "--every: must be a whole number from 1 to 1000000, not '0'"},
      {"--screenshots " + Path("s") + " --every 1000001", "not '1000001'"},
      {"--screenshots " + Path("s") + " --every 1e3", "not '1e3'"},
      {"--every 5", "--every requires --screenshots"},
      {"--screenshots /proc/toyblocks-pictures", "--screenshots: cannot write pictures into /proc/toyblocks-pictures"},
      {"--screenshot /proc/shot.png", "--screenshot: cannot write a picture to /proc/shot.png"},
      {"--screenshot " + Path("missing/shot.png"), "cannot write a picture to"},
      {"--screenshot " + Path("data"), "cannot write a picture to"},
      {"--font /dev/null --screenshot " + Path("shot.png"), "cannot load the font /dev/null"},
  };
  for (const Case& c : cases) {
    const Outcome run = Game(c.args + " --frames 3" + Data());
    EXPECT_EQ(run.code, 2) << c.args << "\n" << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << c.args << "\n" << run.output;
    EXPECT_EQ(run.output.find("booted scene"), std::string::npos) << "refused before the game starts: " << c.args;
  }
  // The font row names a picture path that could be written, so this also shows that the refused
  // start left no picture behind.
  EXPECT_FALSE(fs::exists(Path("shot.png")));
}

TEST_F(PresentAppTest, NoDisplayOrNoOpenGLIsAOneLineErrorAndExitCode2) {
  const Outcome window = Game("--window --frames 3" + Data(), "env -u DISPLAY -u WAYLAND_DISPLAY");
  EXPECT_EQ(window.code, 2) << window.output;
  EXPECT_EQ(window.output, "no display for a window (DISPLAY or WAYLAND_DISPLAY is not set)\n");
  // Mesa without its drivers: no context can be made.
  const Outcome picture =
      Game("--screenshot " + Path("shot.png") + " --frames 3" + Data(), "LIBGL_DRIVERS_PATH=/nonexistent");
  EXPECT_EQ(picture.code, 2) << picture.output;
  EXPECT_NE(picture.output.find("no OpenGL: "), std::string::npos) << picture.output;
  // One newline in the whole output means that nothing else was printed around the error.
  EXPECT_EQ(std::count(picture.output.begin(), picture.output.end(), '\n'), 1) << picture.output;
}

TEST_F(PresentAppTest, AHeadlessRunNeverLoadsTheGraphicsLibraries) {
  const char* kGraphics[] = {"libtb_present", "libEGL", "libGLESv2", "libGLX", "libSDL2", "swrast_dri"};
  // The dynamic linker names every library it loads, dlopen included.
  const Outcome headless = Game("--frames 30 --autoplay" + Data(), "LD_DEBUG=files");
  for (const char* library : kGraphics)
    EXPECT_EQ(headless.output.find(library), std::string::npos) << library << " loaded by a headless run";
  // The counterpart of the run above: the libraries must show up in the trace once a picture is
  // asked for, or their absence there would prove nothing.
  const Outcome drawn = Game("--frames 30 --screenshot " + Path("shot.png") + Data(), "LD_DEBUG=files");
  // The linker's trace is long, so a failure prints just its last 2000 characters, where the
  // game's own last words are.
  EXPECT_EQ(drawn.code, 0) << drawn.output.substr(drawn.output.size() > 2000 ? drawn.output.size() - 2000 : 0);
  for (const char* library : {"libtb_present", "libEGL", "libGLESv2"})
    EXPECT_NE(drawn.output.find(library), std::string::npos) << library << " not loaded for a picture";
}

TEST_F(PresentAppTest, PicturesEveryNFramesAndTheSameRunGivesTheSamePicture) {
  const std::string args = " --seed 7 --frames 90 --input " + Path("taps.txt");
  std::ofstream(Path("taps.txt")) << "1.2 tap 770 180\n1.3 tap 540 900\n";
  const Outcome first =
      Game(args + " --screenshots " + Path("every") + " --every 30 --screenshot " + Path("a.png") + Data());
  ASSERT_EQ(first.code, 0) << first.output;
  EXPECT_NE(first.output.find("wrote the last frame to " + Path("a.png")), std::string::npos) << first.output;
  for (const char* name : {"frame-000030.png", "frame-000060.png", "frame-000090.png"})
    EXPECT_TRUE(fs::exists(dir_ / "every" / name)) << name;
  EXPECT_FALSE(fs::exists(dir_ / "every" / "frame-000045.png"));
  // The first run left saves here. Without a fresh folder the second run would start from them and
  // not from the same state.
  fs::remove_all(dir_ / "data");
  fs::create_directories(dir_ / "data");
  const Outcome second = Game(args + " --screenshot " + Path("b.png") + Data());
  ASSERT_EQ(second.code, 0) << second.output;
  const Png a = ReadPng(Path("a.png")), b = ReadPng(Path("b.png")), last = ReadPng(dir_ / "every" / "frame-000090.png");
  ASSERT_EQ(a.width, 540);
  ASSERT_EQ(a.height, 960);
  ASSERT_EQ(a.rgba.size(), b.rgba.size());
  ASSERT_EQ(a.rgba.size(), last.rgba.size());
  // Both counts are of bytes, not pixels. For 2,073,600 bytes, differ must stay below 2073, with
  // steps of up to 8 ignored. lit must exceed 518,400, which is just what the alpha bytes of an
  // opaque black picture give, so black alone fails.
  int differ = 0, lit = 0;
  for (std::size_t i = 0; i < a.rgba.size(); ++i) {
    differ += std::abs(a.rgba[i] - b.rgba[i]) > 8;
    lit += a.rgba[i] > 40;
  }
  EXPECT_LT(differ, static_cast<int>(a.rgba.size() / 1000)) << "the same seed and input give the same picture";
  EXPECT_GT(lit, static_cast<int>(a.rgba.size() / 4)) << "the picture shows something";
}

// A virtual X server of its own, on a free display number.
class VirtualDisplay {
 public:
  // Starts Xvfb in a child and waits for the display number it writes to the pipe through
  // -displayfd. When the pipe, the fork or the server fails, name_ stays empty, and the caller
  // must check for that.
  VirtualDisplay() {
    int fds[2];
    if (::pipe(fds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, 1);
      ::dup2(null, 2);
      ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(fds[1]);
    // The parent has closed its own write end, so a child that dies without writing a number ends
    // this read with 0 bytes and does not block it for good.
    char number[16] = {};
    const ssize_t n = ::read(fds[0], number, sizeof number - 1);
    ::close(fds[0]);
    // Drops the trailing newline: the three bytes "99\n" become ":99".
    if (n > 0) name_ = ":" + std::string(number, number + n - (number[n - 1] == '\n' ? 1 : 0));
  }
  ~VirtualDisplay() {
    ::unsetenv("DISPLAY");
    // Without this check a failed start would pass -1 to kill, which signals every process the
    // user may signal.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  const std::string& name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

TEST_F(PresentAppTest, AWindowIsPlayedWithTheMouseAndClosesCleanly) {
  // The server may take a moment to accept clients under load. Servers started
  // side by side by other programs can race for a display number, and then one
  // never takes clients: a fresh one on another number does.
  std::optional<VirtualDisplay> display;
  Outcome ready;
  // Up to three servers, each asked up to 100 times with 100 ms between tries, so about ten
  // seconds of waiting for each.
  for (int servers = 0; servers < 3 && ready.code != 0; ++servers) {
    // Ends the previous server and unsets DISPLAY before the next one starts. DISPLAY is set again
    // only once the new name is known.
    display.reset();
    display.emplace();
    ASSERT_FALSE(display->name().empty()) << "Xvfb (Debian package xvfb) must be installed: tools/install-deps";
    ::setenv("DISPLAY", display->name().c_str(), 1);
    for (int tries = 0; tries < 100 && (ready = Shell("xdotool getdisplaygeometry")).code != 0; ++tries)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_EQ(ready.code, 0) << "the virtual display " << display->name() << " takes no clients: " << ready.output;
  // The child inherits DISPLAY from setenv above, sends its output to a log the parent reads
  // later, and becomes the game. If execl fails it leaves with 127 and never runs the rest of the
  // test.
  const pid_t game = ::fork();
  if (game == 0) {
    const std::string log = Path("window.log");
    const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(out, 1);
    ::dup2(out, 2);
    const std::string data = Path("data"), dump = Path("dump.json");
    ::execl(TB_APP, TB_APP, "--window", "--seed", "1", "--data", data.c_str(), "--dump", dump.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // --sync waits until a window with this title exists, and timeout bounds that wait to 20 seconds
  // should the game never open one.
  const Outcome found = Shell("timeout 20 xdotool search --sync --name '^toyblocks$'");
  ASSERT_EQ(found.code, 0) << found.output;
  // xdotool prints one window id a line; the first is used.
  const std::string window = found.output.substr(0, found.output.find('\n'));
  const Outcome geometry = Shell("xdotool getwindowgeometry " + window);
  int w = 0, h = 0;
  const std::size_t at = geometry.output.find("Geometry: ");
  ASSERT_NE(at, std::string::npos) << geometry.output;
  std::sscanf(geometry.output.c_str() + at, "Geometry: %dx%d", &w, &h);
  ASSERT_GT(w, 0);
  // A screen point (pixels from the bottom-left of the 1080 x 1920 screen) in the window.
  const auto click = [&](float x, float y) {
    // The game's screen is scaled to fit and centred, and its y axis points up while the window's
    // points down. In a 640 x 960 window fit is 0.5 and left is 50, so (770, 180) lands at 50 +
    // 385 = 435 across and 1740 * 0.5 = 870 down.
    const float fit = std::min(w / 1080.0f, h / 1920.0f);
    const float left = (w - 1080 * fit) / 2, top = (h - 1920 * fit) / 2;
    const int wx = static_cast<int>(left + x * fit), wy = static_cast<int>(top + (1920 - y) * fit);
    EXPECT_EQ(
        Shell("xdotool mousemove --window " + window + " " + std::to_string(wx) + " " + std::to_string(wy) + " click 1")
            .code,
        0);
    // Leaves the game time to handle one click before the next arrives.
    std::this_thread::sleep_for(400ms);
  };
  std::this_thread::sleep_for(3s);              // the splash, then level 1 with its HUD
  click(890, 1680);                             // the first-run tutorial's hole: the level's figure in the progress row
  for (int i = 0; i < 3; ++i) click(770, 180);  // the HUD's add-block button
  for (int i = 0; i < 4; ++i) click(540, 960);  // the figure's stand: taps earn money
  EXPECT_EQ(Shell("xdotool key --window " + window + " Escape").code, 0);
  int status = 0;
  // Quitting writes the saves (and, in a sanitizer build, checks for leaks).
  bool ended = false;
  // Polls for up to 30 seconds without blocking, so a game that hangs on quitting fails the test
  // and does not stall it. waitpid gives 0 while the child still runs and its pid once it has
  // ended.
  for (int i = 0; i < 300 && !ended; ++i) {
    ended = ::waitpid(game, &status, WNOHANG) == game;
    if (!ended) std::this_thread::sleep_for(100ms);
  }
  std::ifstream log(Path("window.log"));
  const std::string output((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  // The child is killed and reaped before FAIL, which returns from the test at once.
  if (!ended) {
    ::kill(game, SIGKILL);
    ::waitpid(game, &status, 0);
    FAIL() << "the game did not exit by itself after Escape\n" << output;
  }
  // The exit code below has a meaning only after a normal exit, so an end by signal is ruled out
  // first.
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << "\n" << output;
  EXPECT_EQ(WEXITSTATUS(status), 0) << output;
  const nlohmann::json dump = ReadJson(Path("dump.json"));
  ASSERT_TRUE(dump.is_object()) << output;
  const auto& status_values = dump["archives"]["status"];
  const int pieces = status_values["numberOfBlockPieceCreated"].get<int>();
  // A fresh folder starts with no piece bought and 50 money (plus what the figure earns meanwhile).
  EXPECT_GE(pieces, 1) << dump["archives"].dump();
  EXPECT_LT(dump["archives"]["items"]["money"].get<double>(), 50.0) << "the piece was paid for";
  EXPECT_NE(output.find("ran "), std::string::npos) << output;
  // The saves were written at quit: a new run reads the same pieces back.
  const Outcome again = Game("--frames 2 --dump " + Path("again.json") + Data());
  ASSERT_EQ(again.code, 0) << again.output;
  const nlohmann::json after = ReadJson(Path("again.json"));
  EXPECT_EQ(after["archives"]["status"]["numberOfBlockPieceCreated"].get<int>(), pieces);
  EXPECT_EQ(after["archives"]["status"]["boardPieces"], status_values["boardPieces"]);
}

}  // namespace
