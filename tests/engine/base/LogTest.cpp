#include "engine/base/Log.h"

#include <gtest/gtest.h>

namespace {

// A message may quote a file's bytes; what reaches the terminal never holds a
// raw control byte.
TEST(LogTest, TheTerminalLineEscapesControlBytesOnly) {
  struct Case {
    tb::LogLevel level;
    std::string text;
    std::string line;
  };
  const Case cases[] = {
      {tb::LogLevel::Info, "plain text", "[info] plain text"},
      {tb::LogLevel::Warning, std::string("key \x1b[31mred\x07", 13), "[warning] key \\x1B[31mred\\x07"},
      {tb::LogLevel::Error, std::string("a\nb\tc\rd\x7f", 8), "[error] a\\x0Ab\\x09c\\x0Dd\\x7F"},
      {tb::LogLevel::Error, std::string("nul\0byte", 8), "[error] nul\\x00byte"},
      {tb::LogLevel::Info, "caf\xc3\xa9 \\ path", "[info] caf\xc3\xa9 \\ path"},
  };
  for (const Case& c : cases) EXPECT_EQ(tb::LogLine(c.level, c.text), c.line);
}

}  // namespace
