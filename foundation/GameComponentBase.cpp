/*
 * Forwards pose access to the object's Transform and switches the object's active flag, keeping no
 * state of its own. Immediate and delayed shows both end in the virtual two-flag ShowObject, so an
 * override's effects apply to either.
 */
#include "foundation/GameComponentBase.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

REGISTER_COMPONENT(GameComponentBase);

tb::Vec3 GameComponentBase::Position() const { return transform()->position(); }
void GameComponentBase::SetPosition(const tb::Vec3& value) { transform()->set_position(value); }
tb::Vec3 GameComponentBase::LocalPosition() const { return transform()->localPosition(); }
void GameComponentBase::SetLocalPosition(const tb::Vec3& value) { transform()->set_localPosition(value); }
tb::Quat GameComponentBase::Rotation() const { return transform()->rotation(); }
void GameComponentBase::SetRotation(const tb::Quat& value) { transform()->set_rotation(value); }
tb::Quat GameComponentBase::LocalRotation() const { return transform()->localRotation(); }
void GameComponentBase::SetLocalRotation(const tb::Quat& value) { transform()->set_localRotation(value); }
tb::Vec3 GameComponentBase::LocalScale() const { return transform()->localScale(); }
void GameComponentBase::SetLocalScale(const tb::Vec3& value) { transform()->set_localScale(value); }

void GameComponentBase::ShowObject(bool bShow, bool /*withEffect*/) {
  // Compares the object's own flag, so under an inactive parent a repeated request still changes
  // nothing.
  if (object()->activeSelf() != bShow) object()->SetActive(bShow);
}

bool GameComponentBase::IsVisible() const { return object()->activeSelf(); }

void GameComponentBase::ShowObject(float dealy, bool bShow, bool withEffect) {
  // No routine for an immediate call: a routine cannot start on a hidden
  // object, and showing one at once must still work.
  if (dealy <= 0.0f) {
    ShowObject(bShow, withEffect);
    return;
  }
  StartRoutine(_DelayShowObject(dealy, bShow, withEffect));
}

// Parameters are taken by value because the coroutine outlives the call that started it;
// references could dangle after the wait.
tb::Routine GameComponentBase::_DelayShowObject(float delay, bool bShow, bool withEffect) {
  // A direct call with a delay of 0 or less skips the wait and goes straight to ShowObject.
  if (delay > 0.0f) co_await tb::WaitSeconds(delay);
  ShowObject(bShow, withEffect);
}
