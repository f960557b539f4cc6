// A sound as data: its name and length in seconds. Sources play it; the
// recorder logs it. File form ("Audio/Click") or inline: {"name": "Click", "length": 0.25}
#pragma once

#include "engine/core/Asset.h"

namespace tb {

class AudioClip : public Asset {
 public:
  AudioClip() = default;
  AudioClip(std::string name, float length) : length(length) { this->name = std::move(name); }

  float length = 0.0f;
  int frequency = 44100;
  int channels = 2;

  static bool Read(const Json& j, AudioClip& c, LoadContext& ctx);
  static void Write(const AudioClip& c, Json& out);
};

}  // namespace tb
