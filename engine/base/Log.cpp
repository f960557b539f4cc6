/*
 * Passes each message to one shared sink, stderr by default. LogCapture swaps itself in and puts
 * the previous sink back when destroyed, so nested captures must end in reverse order.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace tb {
namespace {

void WriteToStderr(LogLevel level, std::string_view text) {
  // The newline is added after LogLine, which would escape it.
  const std::string line = LogLine(level, text) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

LogSink& Sink() {
  static LogSink sink = WriteToStderr;
  return sink;
}

}  // namespace

std::string LogLine(LogLevel level, std::string_view text) {
  std::string line = level == LogLevel::Error ? "[error] " : level == LogLevel::Warning ? "[warning] " : "[info] ";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass unchanged, so UTF-8 text stays readable.
    if (byte >= 0x20 && byte != 0x7F) {
      line += c;
      continue;
    }
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
    line += escaped;
  }
  return line;
}

void Log(LogLevel level, std::string_view text) {
  if (Sink()) Sink()(level, text);
}

LogSink SetLogSink(LogSink sink) {
  LogSink previous = std::move(Sink());
  Sink() = std::move(sink);
  return previous;
}

LogCapture::LogCapture() {
  // The sink holds this, so the capture must stay at one address; copying is deleted.
  previous_ = SetLogSink([this](LogLevel level, std::string_view text) {
    entries_.push_back({level, std::string(text)});
  });
}

LogCapture::~LogCapture() { SetLogSink(std::move(previous_)); }

int LogCapture::Count(LogLevel level, std::string_view part) const {
  int n = 0;
  for (const LogEntry& e : entries_)
    if (e.level == level && e.text.find(part) != std::string::npos) ++n;
  return n;
}

}  // namespace tb
