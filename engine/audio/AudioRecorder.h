// The engine system behind audio sources: it advances the playing ones
// once a frame in the present phase (real time) and logs every play,
// one-shot, stop and natural end, which tests and figures read: the latest
// kKeptEvents of them, and a count of every event by kind and clip, so a
// long run's log stays bounded.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <utility>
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
  // How many of the latest events are kept.
  static constexpr std::size_t kKeptEvents = 1024;
  const std::deque<AudioEvent>& events() const { return events_; }
  // Events of `kind`, for `clip` when it is not empty, since the start or
  // the last Clear, kept or not.
  int Count(AudioEvent::Kind kind, std::string_view clip = {}) const;
  void Clear();
  // Sources being advanced.
  std::size_t playing() const { return playing_.size(); }

  // Sources report here.
  void Record(const AudioSource& source, AudioEvent::Kind kind, const AudioClip* clip, float volume);
  void Track(AudioSource* source);
  void Present() override;

 private:
  std::deque<AudioEvent> events_;
  std::map<std::pair<AudioEvent::Kind, std::string>, int> counts_;
  std::vector<Handle<AudioSource>> playing_;
};

}  // namespace tb
