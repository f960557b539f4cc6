/*
 * Feeds pointer scripts to the parser, as text and as files, and checks the actions that come out
 * or the message that explains a refusal. A script line holds a time, an action and its numbers. A
 * tap becomes two actions, while a drag stays a single one whose steps are worked out on request
 * through DragStepCount and DragStep. Parse takes the text and a name to show in messages; Load
 * takes a path and puts it into its errors. Both return false on failure, and Parse then leaves
 * the caller's list untouched.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/input/InputScript.h"

namespace tb {
namespace {

using K = PointerAction::Kind;

TEST(InputScriptTest, ParsesActionsAndShorthands) {
  std::vector<PointerAction> a;
  std::string error;
  // The text also covers a blank line, a full-line comment, a trailing comment and a carriage
  // return before the line break, none of which may add an action or an error.
  ASSERT_TRUE(
      InputScript::Parse("# a comment\n"
                         "0.5 down 10 20\n"
                         "\n"
                         "0.6 move 11.5 20   # trailing comment\r\n"
                         "0.7 up 12 20\n"
                         "1 tap 5 6\n"
                         "2 drag 0 0 60 0 0.05\n",
                         "s.txt", a, error))
      << error;
  // Three single actions, two from the tap and one for the drag. This is an ASSERT because the
  // lines below index up to a[5].
  ASSERT_EQ(a.size(), 6u);
  EXPECT_EQ(a[0].kind, K::Down);
  EXPECT_EQ(a[0].position, Vec2(10, 20));
  EXPECT_DOUBLE_EQ(a[0].time, 0.5);
  EXPECT_EQ(a[1].kind, K::Move);
  EXPECT_EQ(a[1].position, Vec2(11.5f, 20));
  EXPECT_EQ(a[2].kind, K::Up);
  EXPECT_EQ(a[3].kind, K::Down);  // tap: down and up at the same time
  EXPECT_EQ(a[4].kind, K::Up);
  EXPECT_DOUBLE_EQ(a[4].time, 1.0);
  // drag over 0.05 s: one action, played as down, moves every 1/60 s, up at the end point
  const PointerAction& drag = a[5];
  EXPECT_EQ(drag.kind, K::Drag);
  // 0.05 s is three steps of 1/60 s. The third falls on the release and is left out, so there are
  // a press, two moves and a release.
  ASSERT_EQ(drag.DragStepCount(), 4);
  EXPECT_EQ(drag.DragStep(0).kind, K::Down);
  EXPECT_EQ(drag.DragStep(0).position, Vec2(0, 0));
  EXPECT_DOUBLE_EQ(drag.DragStep(0).time, 2.0);
  EXPECT_EQ(drag.DragStep(1).kind, K::Move);
  // One sixtieth is a third of the drag's 0.05 s, so the pointer is a third of the way to 60.
  EXPECT_NEAR(drag.DragStep(1).position.x, 20, 1e-3);
  EXPECT_NEAR(drag.DragStep(2).position.x, 40, 1e-3);
  EXPECT_DOUBLE_EQ(drag.DragStep(2).time, 2.0 + 2.0 / 60);
  EXPECT_EQ(drag.DragStep(3).kind, K::Up);
  EXPECT_EQ(drag.DragStep(3).position, Vec2(60, 0));
  EXPECT_DOUBLE_EQ(drag.DragStep(3).time, 2.05);
}

TEST(InputScriptTest, DragStepsCoverTheDuration) {
  struct Case {
    double duration;
    // 64 bits wide, like the long case needs: a million seconds hold 59,999,999 inner moves plus
    // press and release. Steps must be computed by index, as a stored list would be huge.
    std::int64_t steps;
  };
  // press + release, plus a move at every whole 1/60 s strictly inside the drag
  const Case cases[] = {{0, 2}, {1.0 / 120, 2}, {1.0 / 60, 2}, {0.02, 3}, {1, 61}, {1e6, 60'000'001}};
  for (const Case& c : cases) {
    PointerAction drag{1, K::Drag, {0, 0}, {10, 0}, c.duration};
    EXPECT_EQ(drag.DragStepCount(), c.steps) << c.duration;
    const PointerAction last = drag.DragStep(c.steps - 1);
    EXPECT_EQ(last.kind, K::Up);
    EXPECT_DOUBLE_EQ(last.time, 1 + c.duration);
    // With only two steps the one before the release is the press, and in a drag of zero length
    // both share the same time, so the strict order is checked only when there is a move.
    if (c.steps > 2) {
      EXPECT_LT(drag.DragStep(c.steps - 2).time, last.time);
    }
  }
}

TEST(InputScriptTest, ErrorsNameTheFileAndLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Times are checked against the end of the action before: a drag from 0 lasting 2 s makes a tap
  // at 1 go backwards. The upper limit also applies to a drag's end, so 999999 plus 2 s is refused
  // although its start is within range.
  const Case cases[] = {
      {"0 down 1 2\nabc down 1 2\n", "s.txt:2: \"abc\" is not a number"},
      {"0 down 1\n", "s.txt:1: expected <time> down <x> <y>"},
      {"# x\n0 jump 1 2\n", "s.txt:2: unknown action \"jump\""},
      {"0 drag 1 2 3 4\n", "s.txt:1: expected <time> drag"},
      {"1 down 1 2\n0.5 up 1 2\n", "s.txt:2: time goes backwards"},
      {"0 drag 0 0 1 1 2\n1 tap 0 0\n", "s.txt:2: time goes backwards"},
      {"-1 down 0 0\n", "s.txt:1: time must not be negative"},
      {"0 tap 1 nan\n", "s.txt:1: \"nan\" is not a number"},
      {"5\n", "s.txt:1: expected <time>"},
      // out-of-range numbers are refused, not converted
      {"0 drag 0 0 1 1 1e300\n", "s.txt:1: the drag must end by 1000000 s"},
      {"0 drag 0 0 1 1 10000000\n", "s.txt:1: the drag must end by 1000000 s"},
      {"999999 drag 0 0 1 1 2\n", "s.txt:1: the drag must end by 1000000 s"},
      {"1e7 tap 0 0\n", "s.txt:1: time must be at most 1000000 s"},
      {"0 tap 0 -1e7\n", "s.txt:1: coordinate -1e7 lies outside -1000000 .. 1000000"},
      {"0 drag 0 0 1e39 0 1\n", "s.txt:1: coordinate 1e39 lies outside"},
      {"0 tap 1 inf\n", "s.txt:1: \"inf\" is not a number"},
      // the file's bytes are shown escaped and cut short
      {"0 tap \x1b[2J\xff 0\n", "s.txt:1: \"\\x1B[2J\\xFF\" is not a number"},
      {"0 tap a\\b 0\n", "s.txt:1: \"a\\x5Cb\" is not a number"},
      {"0 dra\xac 0 0\n", "s.txt:1: unknown action \"dra\\xAC\""},
      {"0 tap 0 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n",
       "s.txt:1: \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\" is not a number"},
  };
  for (const Case& c : cases) {
    // Starts with one action, so a parser that cleared the list or added the valid lines ahead of
    // the bad one would change its size.
    std::vector<PointerAction> a{{0, K::Down, {}}};
    std::string error;
    EXPECT_FALSE(InputScript::Parse(c.text, "s.txt", a, error)) << c.text;
    // Matches only the beginning of the message, so an expected text may stop early.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got: " << error;
    EXPECT_EQ(a.size(), 1u);  // left as it was
  }
}

TEST(InputScriptTest, MissingFileIsAnError) {
  std::vector<PointerAction> a;
  std::string error;
  EXPECT_FALSE(InputScript::Load("/nonexistent/input.txt", a, error));
  // Only the path is required; the wording of the reason is left open.
  EXPECT_NE(error.find("/nonexistent/input.txt"), std::string::npos);
}

TEST(InputScriptTest, OnlyRegularFilesOfBoundedSizeAreRead) {
  // The process id in the name keeps test runs going on at the same time out of each other's
  // folder.
  const auto dir = std::filesystem::temp_directory_path() / ("tb-input-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto big = dir / "big.txt";
  { std::ofstream(big) << "0 tap 1 1\n"; }
  // Grows the file to one byte over the limit by padding it with zeros, with no need to write that
  // much text.
  std::filesystem::resize_file(big, InputScript::kMaxFileBytes + 1);
  struct Case {
    std::filesystem::path path;
    const char* error;
  };
  // /dev/zero never reaches an end, so it has to be refused for its type before its content is
  // read.
  const Case cases[] = {
      {"/dev/zero", "not a regular file"}, {dir, "it is a folder"}, {big, "larger than the limit of 1048576 bytes"}};
  for (const Case& c : cases) {
    std::vector<PointerAction> a;
    std::string error;
    EXPECT_FALSE(InputScript::Load(c.path, a, error)) << c.path;
    EXPECT_EQ(error, c.path.string() + ": cannot read the input script: " + c.error);
  }
  // Cuts the padding off again: "0 tap 1 1" and its line break are exactly 10 bytes. The same file
  // now loads, and its tap gives two actions.
  std::filesystem::resize_file(big, 10);
  std::vector<PointerAction> a;
  std::string error;
  EXPECT_TRUE(InputScript::Load(big, a, error)) << error;
  EXPECT_EQ(a.size(), 2u);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tb
