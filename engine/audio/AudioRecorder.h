// The engine system behind audio sources: it advances the playing ones
// once a frame in the present phase (real time) and keeps a log of every
// play, one-shot, stop and natural end, which tests and figures read.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace tb {

struct AudioEvent {
  enum class Kind { Play, OneShot, Stop, End };
  Kind kind;
  double time;  // unscaled seconds since start
  std::string clip;
  float volume;
  float pitch;
  bool loop;
  std::string source;  // the source's object name
};

class AudioRecorder : public EngineSystem {
 public:
  static constexpr SystemOrder kOrder = SystemOrder::Audio;
  const std::vector<AudioEvent>& events() const { return events_; }
  // Events of `kind`, for `clip` when it is not empty.
  int Count(AudioEvent::Kind kind, std::string_view clip = {}) const;
  void Clear() { events_.clear(); }

  // Sources report here.
  void Record(const AudioSource& source, AudioEvent::Kind kind, const AudioClip* clip, float volume);
  void Track(AudioSource* source);
  void Present() override;

 private:
  std::vector<AudioEvent> events_;
  std::vector<Handle<AudioSource>> playing_;
};

}  // namespace tb
