/*
 * Keeps a bounded log of progression events in the running engine's state, both overloads ending
 * in _Record.
 */
#include "services/AnalyticsGameAnalytics.h"

#include "engine/core/Engine.h"

// The running engine's.
AnalyticsGameAnalytics& AnalyticsGameAnalytics::Instance() {
  return tb::Engine::Current().state<AnalyticsGameAnalytics>();
}

void AnalyticsGameAnalytics::AddNewProgressionEvent(ProgressionStatus status, std::vector<std::string> texts) {
  _Record({status, std::move(texts), false, 0});
}

void AnalyticsGameAnalytics::AddNewProgressionEvent(ProgressionStatus status, std::vector<std::string> texts,
                                                    int score) {
  // The true flag tells a real score of 0 from an event without a score.
  _Record({status, std::move(texts), true, score});
}

void AnalyticsGameAnalytics::_Record(ProgressionEvent event) {
  // Events sent before Initialize are dropped, not queued.
  if (!_bInitialized) return;
  if (_events.size() == kKeptEvents) _events.pop_front();
  _events.push_back(std::move(event));
}
