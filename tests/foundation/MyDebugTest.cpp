/*
 * Captures the log while calling the three MyDebug functions, and checks that each writes one
 * entry at its own level with the header in front of the message.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "foundation/MyDebug.h"

namespace {

TEST(MyDebugTest, PrefixesTheHeaderAtEachLevel) {
  tb::LogCapture capture;
  MyDebug::Log("hello");
  MyDebug::LogWarning("careful");
  MyDebug::LogError("");
  // Asserted, because the indexing below needs three entries.
  ASSERT_EQ(capture.Entries().size(), 3u);
  EXPECT_EQ(capture.Entries()[0].level, tb::LogLevel::Info);
  EXPECT_EQ(capture.Entries()[0].text, "[ MYDEBUG ] hello");
  EXPECT_EQ(capture.Entries()[1].level, tb::LogLevel::Warning);
  EXPECT_EQ(capture.Entries()[1].text, "[ MYDEBUG ] careful");
  EXPECT_EQ(capture.Entries()[2].level, tb::LogLevel::Error);
  EXPECT_EQ(capture.Entries()[2].text, "[ MYDEBUG ] ");
}

}  // namespace
