// Outside text shown in logs: control and other non-printable bytes escaped,
// long text cut.
#include <gtest/gtest.h>

#include "engine/base/Printable.h"

namespace {

// Unlike the terminal log line, this also escapes the backslash and bytes from 0x80 up, so escaped
// output cannot be mistaken for literal text.
TEST(PrintableTest, EscapesEveryByteATerminalWouldNotShowAsItIs) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"url_prod", "url_prod"},
      {std::string("a\x1b[2Jb", 6), "a\\x1B[2Jb"},
      {std::string("nul\0x", 5), "nul\\x00x"},
      {"line\nbreak\r", "line\\x0Abreak\\x0D"},
      {"back\\slash", "back\\x5Cslash"},
      {"\x7F\xC3\xA9", "\\x7F\\xC3\\xA9"},
      {" ~", " ~"},
  };
  for (const Case& c : cases) EXPECT_EQ(tb::Printable(c.in), c.out) << c.out;
}

// The limit counts the characters kept; the dots come on top, so 41 letters give 43 characters.
TEST(PrintableTest, CutsAfterItsLimit) {
  EXPECT_EQ(tb::Printable(std::string(40, 'a')), std::string(40, 'a'));
  EXPECT_EQ(tb::Printable(std::string(41, 'a')), std::string(40, 'a') + "...");
  EXPECT_EQ(tb::Printable("abcdef", 3), "abc...");
}

}  // namespace
