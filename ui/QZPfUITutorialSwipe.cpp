/*
 * Raises the stop action at most once for each start, and a return to the pool stops a running
 * hint first.
 */
#include "ui/QZPfUITutorialSwipe.h"

#include "engine/core/TypeRegistry.h"
#include "foundation/Define.h"

REGISTER_COMPONENT(QZPfUITutorialSwipe);

void QZPfUITutorialSwipe::StartTutorial() {
  if (Define::DebugIgnoreTutorial || _started) return;
  TutorialBase::StartTutorial();
}

void QZPfUITutorialSwipe::StopTutorial() {
  if (Define::DebugIgnoreTutorial || !_started) return;
  TutorialBase::StopTutorial();
  tb::Callback<> onStop = _onStop;
  onStop();
}

void QZPfUITutorialSwipe::ObjectReturned() {
  // Stops before clearing, since an emptied action could not report the stop.
  StopTutorial();
  _onStop = {};
}
