/*
 * Compares each reported path time with the one before, so a drop, which marks a new lap, gives
 * the same burst and sound as the start of the move.
 */
#include "blocks/QZBlockPartPrePostEventMoveAlongPathRacingCar.h"

#include "blocks/BlockHub.h"
#include "managers/AudioManager.h"

REGISTER_COMPONENT(QZBlockPartPrePostEventMoveAlongPathRacingCar);

void QZBlockPartPrePostEventMoveAlongPathRacingCar::_OnPathMoveBegin() {
  // Cleared so that a time near 1 left from an earlier move does not read as a lap and fire twice.
  _previousTime = 0.0f;
  _FireEffect();
}

void QZBlockPartPrePostEventMoveAlongPathRacingCar::_OnPathMoving(float timeAtPath) {
  if (timeAtPath < _previousTime) _FireEffect();
  _previousTime = timeAtPath;
}

void QZBlockPartPrePostEventMoveAlongPathRacingCar::_FireEffect() {
  if (const tb::Transform* at = _posEffect.Get()) BlockHub::ShowEffectShootCar(at->position());
  if (AudioManager* audio = BlockHub::Audio()) audio->PlaySfxShootCar();
}
