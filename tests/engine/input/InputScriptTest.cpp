#include <gtest/gtest.h>

#include "engine/input/InputScript.h"

namespace tb {
namespace {

using K = PointerAction::Kind;

TEST(InputScriptTest, ParsesActionsAndShorthands) {
  std::vector<PointerAction> a;
  std::string error;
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
  ASSERT_EQ(a.size(), 9u);
  EXPECT_EQ(a[0].kind, K::Down);
  EXPECT_EQ(a[0].position, Vec2(10, 20));
  EXPECT_DOUBLE_EQ(a[0].time, 0.5);
  EXPECT_EQ(a[1].kind, K::Move);
  EXPECT_EQ(a[1].position, Vec2(11.5f, 20));
  EXPECT_EQ(a[2].kind, K::Up);
  EXPECT_EQ(a[3].kind, K::Down);  // tap: down and up at the same time
  EXPECT_EQ(a[4].kind, K::Up);
  EXPECT_DOUBLE_EQ(a[4].time, 1.0);
  // drag over 0.05 s: down, moves every 1/60 s, up at the end point
  EXPECT_EQ(a[5].kind, K::Down);
  EXPECT_EQ(a[5].position, Vec2(0, 0));
  EXPECT_EQ(a[6].kind, K::Move);
  EXPECT_NEAR(a[6].position.x, 20, 1e-3);
  EXPECT_NEAR(a[7].position.x, 40, 1e-3);
  EXPECT_EQ(a[8].kind, K::Up);
  EXPECT_EQ(a[8].position, Vec2(60, 0));
  EXPECT_DOUBLE_EQ(a[8].time, 2.05);
}

TEST(InputScriptTest, ErrorsNameTheFileAndLine) {
  struct Case {
    const char* text;
    const char* error;
  };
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
  };
  for (const Case& c : cases) {
    std::vector<PointerAction> a{{0, K::Down, {}}};
    std::string error;
    EXPECT_FALSE(InputScript::Parse(c.text, "s.txt", a, error)) << c.text;
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got: " << error;
    EXPECT_EQ(a.size(), 1u);  // left as it was
  }
}

TEST(InputScriptTest, MissingFileIsAnError) {
  std::vector<PointerAction> a;
  std::string error;
  EXPECT_FALSE(InputScript::Load("/nonexistent/input.txt", a, error));
  EXPECT_NE(error.find("/nonexistent/input.txt"), std::string::npos);
}

}  // namespace
}  // namespace tb
