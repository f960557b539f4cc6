#include "engine/base/Log.h"

#include <cstdio>

namespace tb {
namespace {

void WriteToStderr(LogLevel level, std::string_view text) {
  const char* tag = level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warning" : "info";
  std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(text.size()), text.data());
}

LogSink& Sink() {
  static LogSink sink = WriteToStderr;
  return sink;
}

}  // namespace

void Log(LogLevel level, std::string_view text) {
  if (Sink()) Sink()(level, text);
}

LogSink SetLogSink(LogSink sink) {
  LogSink previous = std::move(Sink());
  Sink() = std::move(sink);
  return previous;
}

LogCapture::LogCapture() {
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
