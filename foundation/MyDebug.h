// Log wrapper that prefixes every message with a fixed header.
// Game code may call it; it writes to the engine's log.
#pragma once

#include <string_view>

class MyDebug {
 public:
  static constexpr std::string_view header = "[ MYDEBUG ] ";

  static void Log(std::string_view str);
  static void LogError(std::string_view str);
  static void LogWarning(std::string_view str);
};
