// The progression-event analytics SDK as the game sees it: initialised once by
// the analytics wrapper, then a status and up to three texts per event. No SDK
// is linked in this build: this stand-in keeps the latest events, for tests
// and the debug dump, and reaches nothing outside.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

class AnalyticsGameAnalytics {
 public:
  enum class ProgressionStatus { Start, Complete, Fail };
  struct ProgressionEvent {
    ProgressionStatus status = ProgressionStatus::Start;
    std::vector<std::string> texts;
    bool hasScore = false;
    int score = 0;
  };
  // How many of the latest events are kept.
  static constexpr std::size_t kKeptEvents = 64;

  // Made on first use.
  static AnalyticsGameAnalytics& Instance();

  void Initialize() { _bInitialized = true; }
  bool IsInitialized() const { return _bInitialized; }

  // Forwarded only once initialised.
  void AddNewProgressionEvent(ProgressionStatus status, std::vector<std::string> texts);
  void AddNewProgressionEvent(ProgressionStatus status, std::vector<std::string> texts, int score);

  const std::deque<ProgressionEvent>& events() const { return _events; }
  void ClearEvents() { _events.clear(); }

  bool _bInitialized = false;

 private:
  void _Record(ProgressionEvent event);
  std::deque<ProgressionEvent> _events;
};
