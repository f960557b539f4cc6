/*
 * Simulates playback by counting time and logging events. Starting a sound records an event and
 * puts the source on the recorder's list; Present then advances each listed source and drops those
 * that no longer play. A paused source falls off the list too, so UnPause has to track it again.
 * The list holds handles, and one that no longer resolves is skipped and removed.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace tb {

namespace {

AudioRecorder& Recorder() { return Engine::Current().System<AudioRecorder>(); }

// Playing time of a clip at a pitch; a zero pitch never ends.
float Duration(const AudioClip& clip, float pitch) {
  // The sign is ignored: a 3 s clip at pitch -2 lasts 1.5 s.
  const float p = std::fabs(pitch);
  return p > 0.0f ? clip.length / p : INFINITY;
}

}  // namespace

bool AudioSource::CanPlay(const char* what) const {
  if (isActiveAndEnabled()) return true;
  LogWarning(DebugName() + ": " + what + " on a disabled or inactive audio source does nothing");
  return false;
}

void AudioSource::Play() {
  if (!clip || !CanPlay("Play")) return;
  playing_ = true;
  paused_ = false;
  time_ = 0.0f;
  started_ = Time::frameCount();
  Recorder().Record(*this, AudioEvent::Kind::Play, clip.get(), volume);
  Recorder().Track(this);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!oneShot || !CanPlay("PlayOneShot")) return;
  Recorder().Record(*this, AudioEvent::Kind::OneShot, oneShot.get(), volume * volumeScale);
  // Comes after Record, because the move leaves oneShot null.
  one_shots_.push_back({std::move(oneShot), 0.0f, Time::frameCount()});
  Recorder().Track(this);
}

void AudioSource::Stop() {
  if (!playing_ && one_shots_.empty()) return;
  // One event covers the clip and all one-shots; with only one-shots sounding, its clip name is
  // empty.
  Recorder().Record(*this, AudioEvent::Kind::Stop, playing_ ? clip.get() : nullptr, volume);
  playing_ = false;
  paused_ = false;
  time_ = 0.0f;
  one_shots_.clear();
}

void AudioSource::UnPause() {
  paused_ = false;
  if (playing_ || !one_shots_.empty()) Recorder().Track(this);
}

void AudioSource::Advance(float dt, std::uint64_t frame) {
  if (paused_) return;
  const float rate = std::fabs(pitch);
  if (playing_ && clip && started_ != frame) {
    // time_ counts seconds within the clip, so 0.5 s at pitch 2 adds 1.
    time_ += dt * rate;
    if (loop) {
      // Keeps the overshoot: 2.3 s into a 2 s clip becomes 0.3. A zero length is left out because
      // fmod by 0 gives NaN. Wrapping logs no End.
      if (clip->length > 0.0f) time_ = std::fmod(time_, clip->length);
    } else if (time_ >= clip->length && rate > 0.0f) {
      playing_ = false;
      time_ = 0.0f;
      Recorder().Record(*this, AudioEvent::Kind::End, clip.get(), volume);
    }
  } else if (playing_ && !clip) {
    playing_ = false;
  }
  for (OneShot& s : one_shots_)
    if (s.started != frame) s.time += dt;
  // One-shots count real seconds, so pitch enters here instead, and a change of pitch rescales the
  // whole duration of those still sounding.
  std::erase_if(one_shots_, [&](const OneShot& s) {
    if (s.time < Duration(*s.clip, pitch)) return false;
    Recorder().Record(*this, AudioEvent::Kind::End, s.clip.get(), volume);
    return true;
  });
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

int AudioRecorder::Count(AudioEvent::Kind kind, std::string_view clip) const {
  int n = 0;
  for (const auto& [key, count] : counts_)
    if (key.first == kind && (clip.empty() || key.second == clip)) n += count;
  return n;
}

void AudioRecorder::Clear() {
  events_.clear();
  counts_.clear();
}

void AudioRecorder::Record(const AudioSource& source, AudioEvent::Kind kind, const AudioClip* clip, float volume) {
  // Dropping the oldest event leaves counts_ alone, so Count still includes it.
  if (events_.size() == kKeptEvents) events_.pop_front();
  events_.push_back({kind, Time::unscaledTimeAsDouble(), clip ? clip->name : std::string(), volume, source.pitch,
                     source.loop, source.object()->name()});
  ++counts_[{kind, events_.back().clip}];
}

void AudioRecorder::Track(AudioSource* source) {
  const Handle<AudioSource> h(source);
  // A source listed twice would advance twice a frame.
  if (std::find(playing_.begin(), playing_.end(), h) == playing_.end()) playing_.push_back(h);
}

void AudioRecorder::Present() {
  const float dt = Time::unscaledDeltaTime();
  const std::uint64_t frame = Time::frameCount();
  // Loops over a copy, so the loop stays valid even if playing_ changes during it.
  const std::vector<Handle<AudioSource>> list = playing_;
  for (const Handle<AudioSource>& h : list)
    if (AudioSource* s = h.Get()) s->Advance(dt, frame);
  std::erase_if(playing_, [](const Handle<AudioSource>& h) { return !h || !h->isPlaying(); });
}

REGISTER_COMPONENT(AudioSource);
REGISTER_COMPONENT(AudioListener);

}  // namespace tb
