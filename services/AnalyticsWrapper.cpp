/*
 * Reports level starts, completions and failures twice over, as a progression event and as a call
 * on the kit, either of which is skipped when its receiver is not available. Find and Awake both
 * lead to _Initialize, so whichever comes first sets up the SDK and the other changes nothing.
 */
#include "services/AnalyticsWrapper.h"

#include <charconv>

#include "engine/core/SceneObject.h"
#include "engine/core/SceneSingleton.h"
#include "level/KXManagerBase.h"
#include "services/AnalyticsGameAnalytics.h"

REGISTER_COMPONENT(AnalyticsWrapper);

namespace {

using Status = AnalyticsGameAnalytics::ProgressionStatus;

void Progression(Status status, int level, float value) {
  AnalyticsGameAnalytics& sdk = AnalyticsGameAnalytics::Instance();
  if (sdk.IsInitialized())
    sdk.AddNewProgressionEvent(status, {std::to_string(level), AnalyticsWrapper::NumberText(value)});
}

}  // namespace

AnalyticsWrapper* AnalyticsWrapper::Find() {
  // The cast gives null when there is no instance or it is of another type.
  auto* wrapper = dynamic_cast<AnalyticsWrapper*>(AnalyticsWrapperBase::Instance());
  if (wrapper) wrapper->_Initialize();
  return wrapper;
}

// Gives the shortest text that reads back as the same float, so 0.1f becomes "0.1" where
// std::to_string gives "0.100000". std::to_chars writes no terminator, hence the explicit end.
std::string AnalyticsWrapper::NumberText(float value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

void AnalyticsWrapper::Awake() {
  // A duplicate fails the claim and leaves before _Initialize, so it is never kept across scene
  // loads.
  if (!tb::SceneSingleton<AnalyticsWrapperBase>::Claim(this)) {
    tb::Destroy(object());
    return;
  }
  _Initialize();
}

void AnalyticsWrapper::_Initialize() {
  if (_initialized) return;
  _initialized = true;
  AnalyticsGameAnalytics::Instance().Initialize();
  object()->DontDestroyOnLoad();
}

void AnalyticsWrapper::AddLogEventLevelStart(int level, float value) {
  Progression(Status::Start, level, value);
  if (KXManagerBase* kit = KXManagerBase::Instance()) kit->OnGameStarted(level);
}

void AnalyticsWrapper::AddLogEventLevelComplete(int level, float value) {
  Progression(Status::Complete, level, value);
  if (KXManagerBase* kit = KXManagerBase::Instance()) kit->OnGameFinished(true);
}

// The task and the fail count are accepted but not sent.
void AnalyticsWrapper::AddLogEventLevelFail(int level, int /*task*/, int /*failCount*/, float value) {
  Progression(Status::Fail, level, value);
  if (KXManagerBase* kit = KXManagerBase::Instance()) kit->OnGameFinished(false);
}
