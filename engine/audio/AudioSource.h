// Plays sound clips as data: clip, volume, pitch, spatial blend and
// distances, loop, play, one-shots, stop. A playing source ends when its
// clip's length (divided by |pitch|) has passed in real time, unless it
// loops; one-shots end the same way and count towards isPlaying. The
// AudioRecorder advances sources once a frame (not in the frame they
// start) and logs every play and stop. A disabled or inactive source does
// not play; disabling one stops it.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace tb {

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  float spatialBlend = 0.0f;  // 0 flat, 1 fully 3D
  float minDistance = 1.0f;
  float maxDistance = 500.0f;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = false;  // plays `clip` whenever the source becomes enabled and active

  // Starts `clip` from its start (restarting it when already playing).
  void Play();
  // Plays a clip over whatever plays, at volume × volumeScale.
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
  // Stops the clip and every one-shot.
  void Stop();
  void Pause() { paused_ = true; }
  void UnPause();

  bool isPlaying() const { return !paused_ && (playing_ || !one_shots_.empty()); }
  float time() const { return time_; }  // seconds into the clip

  // Advances by `dt` real seconds; the recorder calls it.
  void Advance(float dt, std::uint64_t frame);

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(Fields<AudioSource>& f) {
    f.Add("clip", &AudioSource::clip)
        .Add("volume", &AudioSource::volume)
        .Add("pitch", &AudioSource::pitch)
        .Add("spatialBlend", &AudioSource::spatialBlend)
        .Add("minDistance", &AudioSource::minDistance)
        .Add("maxDistance", &AudioSource::maxDistance)
        .Add("loop", &AudioSource::loop)
        .Add("mute", &AudioSource::mute)
        .Add("playOnAwake", &AudioSource::playOnAwake);
  }

 private:
  struct OneShot {
    std::shared_ptr<AudioClip> clip;
    float time;
    std::uint64_t started;
  };
  bool CanPlay(const char* what) const;

  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0.0f;
  std::uint64_t started_ = 0;  // frame the clip began
  std::vector<OneShot> one_shots_;
};

}  // namespace tb
