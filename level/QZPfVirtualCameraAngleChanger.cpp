/*
 * Turns the first contact with a player-tagged object into one run of camera moves. The trigger
 * and collision callbacks meet in _OnContact, which calls StartAngleChange. That sets _triggered
 * and starts a routine that steps through the presets on the controller's camera.
 */
#include "level/QZPfVirtualCameraAngleChanger.h"

#include "engine/physics/Collider.h"
#include "foundation/TagName.h"
#include "level/ControllerGame.h"
#include "managers/Managers.h"

REGISTER_COMPONENT(QZPfVirtualCameraAngleChanger);

void QZPfVirtualCameraAngleChanger::OnTriggerEnter(tb::Collider& other) { _OnContact(other.object()); }

void QZPfVirtualCameraAngleChanger::OnCollisionEnter(const tb::Collision& collision) { _OnContact(collision.object); }

void QZPfVirtualCameraAngleChanger::_OnContact(const tb::SceneObject* other) {
  if (other && other->CompareTag(TagName::TagPlayer)) StartAngleChange();
}

void QZPfVirtualCameraAngleChanger::StartAngleChange() {
  // An empty list returns before _triggered is set, so it does not use up the single run.
  if (_virtualCamHandler.empty() || _triggered) return;
  _triggered = true;
  StartRoutine(_CoroutineStargAngleChange());
}

tb::Routine QZPfVirtualCameraAngleChanger::_CoroutineStargAngleChange() {
  ControllerGame* controller = UmbGlobal::GetControllerGame();
  if (!controller) co_return;
  // A copy: the list may change while the routine waits.
  const std::vector<tb::Handle<VirtualCamFreeLookHandler>> presets = _virtualCamHandler;
  for (const auto& handle : presets) {
    VirtualCamFreeLookHandler* preset = handle.Get();
    float wait = preset ? preset->Duration() : 0.0f;
    Managers* hub = Managers::Instance();
    if (VirtualCameraManager* cameras = hub ? hub->VirtualCamera() : nullptr)
      cameras->BeginNewCameraMove(preset, controller->MyCamera(), false);
    // With a duration of 2 and a gap of 0.5 the next preset starts after 2.5 seconds; a null
    // preset adds only the gap.
    wait += _timeGap;
    if (wait > 0.0f) co_await tb::WaitSeconds(wait);
    // Looked up again: the controller may have gone during the wait.
    controller = UmbGlobal::GetControllerGame();
    if (!controller) co_return;
  }
}
