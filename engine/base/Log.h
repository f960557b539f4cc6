// Logging with three levels. The sink is replaceable so tests can capture
// what was logged; the default sink writes to stderr.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tb {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string text;
};

using LogSink = std::function<void(LogLevel, std::string_view)>;

void Log(LogLevel level, std::string_view text);
inline void LogInfo(std::string_view text) { Log(LogLevel::Info, text); }
inline void LogWarning(std::string_view text) { Log(LogLevel::Warning, text); }
inline void LogError(std::string_view text) { Log(LogLevel::Error, text); }

// The line the default sink writes to stderr: "[level] text", every control
// byte of the text as \xNN, since a message may quote a file's bytes.
std::string LogLine(LogLevel level, std::string_view text);

// Installs a sink and returns the previous one.
LogSink SetLogSink(LogSink sink);

// Collects every entry logged while it lives (and keeps them off stderr).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return entries_; }
  // Number of entries of `level` whose text contains `part`.
  int Count(LogLevel level, std::string_view part = {}) const;
  bool Has(LogLevel level, std::string_view part = {}) const { return Count(level, part) > 0; }
  void Clear() { entries_.clear(); }

 private:
  std::vector<LogEntry> entries_;
  LogSink previous_;
};

}  // namespace tb
