// The hub's sound manager: one operation per named sound effect, each
// playing its clip once as a 3D sound at the manager's position from a
// growing pool of sources, and one looping sound. Every request is dropped
// while the options archive has sound effects off (read at each request).
// Blocks, levels, the interface and the effects call it
// (Managers::Instance()->Audio()).
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "foundation/IGameManager.h"

class AudioManager : public tb::Component, public IGameManager {
 public:
  using ClipPtr = std::shared_ptr<tb::AudioClip>;

  ManagerStatus status() const override { return _status; }
  // Builds the looping source and 10 one-shot sources under the source
  // anchor; without an anchor it stays Shutdown and makes sources on demand.
  void Initialize() override;

  void PlaySfxButtonClick() { _PlaySound(_sfxButtonClick); }
  void PlaySfxLevelSuccess() { _PlaySound(_sfxLevelCleared); }
  void PlaySfxLevelFail() { _PlaySound(_sfxLevelFail); }
  void PlaySfxJewelRewarded() { _PlaySound(_sfxJewelRewarded); }
  void PlaySfxArriveAtFinishLine() { _PlaySound(_sfxArriveAtFinishLine); }
  void PlaySfxMoneyObtained() { _PlaySound(_sfxMoneyObstained); }
  void PlaySfxBlockPartAdded() { _PlaySound(_sfxBlockPartAdded); }
  void PlaySfxBlockPartCreated() { _PlaySound(_sfxBlockPartCreated); }
  void PlaySfxShootCar() { _PlaySound(_sfxShootCar); }
  void PlaySfxDummyBlockSliced() { _PlaySound(_sfxDummyBlockSliced); }
  void PlaySfxWrong() { _PlaySound(_sfxWrong); }
  void PlaySfxBlockPieceMerged() { _PlaySound(_sfxBlockPieceMerged); }
  void PlaySfxBlockPieceTrashCanned() { _PlaySound(_sfxBlockPieceTrashCanned); }
  void PlaySfxUpgraded() { _PlaySound(_sfxUpgraded); }
  void PlaySfxPaperRoll() { _PlaySound(_sfxPaperRoll); }
  void PlaySfxPressed() { _PlaySound(_sfxPressed); }
  void PlaySfxBulletShoot() { _PlaySound(_sfxBulletShoot); }
  void PlaySfxBulletHit() { _PlaySound(_sfxBulletHit); }
  void PlaySfxFireworks() { _PlaySound(_sfxFireworks); }

  // Starts the loop unless it plays already; a stop is never muted.
  void PlayLoopSfxWheelSpin() { _PlayLoopSound(_audioLoopWheelSpin.Get()); }
  void StopLoopSfxWheelSpin() { _StopLoopSound(_audioLoopWheelSpin.Get()); }
  void StopLoopSfxAll();

  float GlobalVolume() const { return _GlobalVolume; }
  float GlobalPitch() const { return _GlobalPitch; }

  // The one-shot sources, in creation order (tests and figures read them).
  const std::vector<tb::Handle<tb::AudioSource>>& poolOneShot() const { return _poolOneShot; }
  tb::AudioSource* loopWheelSpin() const { return _audioLoopWheelSpin.Get(); }

  static void Describe(tb::Fields<AudioManager>& f) {
    f.Add("_soundDistance", &AudioManager::_soundDistance)
        .Add("_GlobalVolume", &AudioManager::_GlobalVolume)
        .Add("_GlobalPitch", &AudioManager::_GlobalPitch)
        .Add("_soundSouceObject", &AudioManager::_soundSouceObject)
        .Add("_sfxButtonClick", &AudioManager::_sfxButtonClick)
        .Add("_sfxLevelCleared", &AudioManager::_sfxLevelCleared)
        .Add("_sfxLevelFail", &AudioManager::_sfxLevelFail)
        .Add("_sfxJewelRewarded", &AudioManager::_sfxJewelRewarded)
        .Add("_sfxArriveAtFinishLine", &AudioManager::_sfxArriveAtFinishLine)
        .Add("_sfxMoneyObstained", &AudioManager::_sfxMoneyObstained)
        .Add("_sfxBlockPartAdded", &AudioManager::_sfxBlockPartAdded)
        .Add("_sfxBlockPartCreated", &AudioManager::_sfxBlockPartCreated)
        .Add("_sfxShootCar", &AudioManager::_sfxShootCar)
        .Add("_sfxDummyBlockSliced", &AudioManager::_sfxDummyBlockSliced)
        .Add("_sfxWrong", &AudioManager::_sfxWrong)
        .Add("_sfxBlockPieceMerged", &AudioManager::_sfxBlockPieceMerged)
        .Add("_sfxBlockPieceTrashCanned", &AudioManager::_sfxBlockPieceTrashCanned)
        .Add("_sfxUpgraded", &AudioManager::_sfxUpgraded)
        .Add("_sfxPaperRoll", &AudioManager::_sfxPaperRoll)
        .Add("_sfxPressed", &AudioManager::_sfxPressed)
        .Add("_sfxBulletShoot", &AudioManager::_sfxBulletShoot)
        .Add("_sfxBulletHit", &AudioManager::_sfxBulletHit)
        .Add("_sfxFireworks", &AudioManager::_sfxFireworks)
        .Add("_sfxLoopWheelSpin", &AudioManager::_sfxLoopWheelSpin);
  }

 private:
  bool _IsSfxOn() const;
  tb::AudioSource* _CreateSource(const char* name, tb::SceneObject* parent, bool loop);
  void _PlaySound(const ClipPtr& clip);
  void _PlayLoopSound(tb::AudioSource* source);
  void _StopLoopSound(tb::AudioSource* source);
  // Frees the source once its clip has played, in real time, so that a
  // paused game does not keep every source busy and grow the pool.
  tb::Routine _CoroutineReturnToPool(tb::Handle<tb::SceneObject> source, float length);

  ManagerStatus _status = ManagerStatus::Shutdown;
  tb::Handle<tb::AudioSource> _audioLoopWheelSpin;
  float _soundDistance = 7.0f;
  float _GlobalVolume = 1.0f;
  float _GlobalPitch = 1.0f;
  tb::Handle<tb::Transform> _soundSouceObject;
  ClipPtr _sfxButtonClick, _sfxLevelCleared, _sfxLevelFail, _sfxJewelRewarded, _sfxArriveAtFinishLine,
      _sfxMoneyObstained, _sfxBlockPartAdded, _sfxBlockPartCreated, _sfxShootCar, _sfxDummyBlockSliced, _sfxWrong,
      _sfxBlockPieceMerged, _sfxBlockPieceTrashCanned, _sfxUpgraded, _sfxPaperRoll, _sfxPressed, _sfxBulletShoot,
      _sfxBulletHit, _sfxFireworks;
  ClipPtr _sfxLoopWheelSpin;
  std::vector<tb::Handle<tb::AudioSource>> _poolOneShot;
  // Looping sources started and not yet stopped.
  std::vector<tb::Handle<tb::AudioSource>> _playingLoopSound;
};
