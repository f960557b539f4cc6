/*
 * Joins the fixed header and the message into one string and passes it to the engine's log, with
 * one level per public method.
 */
#include "foundation/MyDebug.h"

#include <string>

#include "engine/base/Log.h"

namespace {

void Write(tb::LogLevel level, std::string_view str) {
  std::string text(MyDebug::header);
  text += str;
  tb::Log(level, text);
}

}  // namespace

void MyDebug::Log(std::string_view str) { Write(tb::LogLevel::Info, str); }
void MyDebug::LogError(std::string_view str) { Write(tb::LogLevel::Error, str); }
void MyDebug::LogWarning(std::string_view str) { Write(tb::LogLevel::Warning, str); }
