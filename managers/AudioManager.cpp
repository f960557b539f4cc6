/*
 * Plays one-shot clips from a pool in which an inactive object marks a free source. A request
 * takes the first free source or adds one, activates it, and a routine deactivates it after the
 * clip's length. The loop has its own source and a list of started loops, so that all can be
 * stopped together.
 */
#include "managers/AudioManager.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "managers/Managers.h"

REGISTER_COMPONENT(AudioManager);

void AudioManager::Initialize() {
  tb::Transform* anchor = _soundSouceObject.Get();
  if (!anchor) return;
  _audioLoopWheelSpin = _CreateSource("LoopSound(WheelSpin)", anchor->object(), true);
  for (int i = 0; i < 10; ++i) {
    tb::AudioSource* source = _CreateSource("Sound Effect", anchor->object(), false);
    source->object()->SetActive(false);
    _poolOneShot.push_back(source);
  }
  _status = ManagerStatus::Started;
}

tb::AudioSource* AudioManager::_CreateSource(const char* name, tb::SceneObject* parent, bool loop) {
  tb::AudioSource* source = tb::SceneObject::Create(name, parent)->AddComponent<tb::AudioSource>();
  // Volume and pitch are copied once, when the source is made.
  source->volume = _GlobalVolume;
  source->pitch = _GlobalPitch;
  source->spatialBlend = 1.0f;
  source->minDistance = _soundDistance;
  source->loop = loop;
  if (loop) source->clip = _sfxLoopWheelSpin;
  return source;
}

bool AudioManager::_IsSfxOn() const {
  Managers* hub = Managers::Instance();
  ArchiveManager* archive = hub ? hub->Archive() : nullptr;
  // Without a hub or an archive, sound counts as on.
  return !archive || archive->Option().Sfx();
}

void AudioManager::_PlaySound(const ClipPtr& clip) {
  if (!clip || !_IsSfxOn()) return;
  tb::AudioSource* source = nullptr;
  // Handles whose source is gone are skipped, not removed.
  for (const auto& pooled : _poolOneShot)
    if (tb::AudioSource* s = pooled.Get(); s && !s->object()->activeInHierarchy()) {
      source = s;
      break;
    }
  if (!source) {
    // An extra source hangs under the manager itself, not the anchor, so this works without one.
    source = _CreateSource("Sound Effect", object(), false);
    _poolOneShot.push_back(source);
  }
  source->clip = clip;
  source->transform()->set_position(transform()->position());
  source->object()->SetActive(true);
  source->Play();
  StartRoutine(_CoroutineReturnToPool(source->object(), clip->length));
}

tb::Routine AudioManager::_CoroutineReturnToPool(tb::Handle<tb::SceneObject> source, float length) {
  co_await tb::WaitRealSeconds(length);
  // The object may have been destroyed during the wait, hence the handle.
  if (tb::SceneObject* o = source.Get()) o->SetActive(false);
}

void AudioManager::_PlayLoopSound(tb::AudioSource* source) {
  if (!source || source->isPlaying() || !_IsSfxOn()) return;
  source->Play();
  // A source that ended without _StopLoopSound is still listed; this keeps it from being entered
  // twice.
  if (std::find(_playingLoopSound.begin(), _playingLoopSound.end(), tb::Handle<tb::AudioSource>(source)) ==
      _playingLoopSound.end())
    _playingLoopSound.push_back(source);
}

void AudioManager::_StopLoopSound(tb::AudioSource* source) {
  if (!source || !source->isPlaying()) return;
  source->Stop();
  std::erase(_playingLoopSound, tb::Handle<tb::AudioSource>(source));
}

void AudioManager::StopLoopSfxAll() {
  // Each stop edits the list: walk a copy.
  const std::vector<tb::Handle<tb::AudioSource>> playing = _playingLoopSound;
  for (const auto& source : playing) _StopLoopSound(source.Get());
  // Drops entries that _StopLoopSound passed over because their source was gone or no longer
  // playing.
  _playingLoopSound.clear();
}
