/*
 * Maps a clip to and from a JSON object, stopping at the first key that fails and checking the
 * length last.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

#include "engine/core/FieldReading.h"

namespace tb {

bool AudioClip::Read(const Json& j, AudioClip& c, LoadContext& ctx) {
  if (!CheckKeys(j, {"name", "length", "frequency", "channels"}, ctx) || !ReadOptional(j, "name", c.name, ctx) ||
      !ReadOptional(j, "length", c.length, ctx) || !ReadOptional(j, "frequency", c.frequency, ctx) ||
      !ReadOptional(j, "channels", c.channels, ctx))
    return false;
  // The negated >= refuses NaN along with negative lengths, and isfinite adds infinity; 0 passes.
  if (!(c.length >= 0.0f) || !std::isfinite(c.length)) {
    LoadContext::Scope s(ctx, "length");
    return ctx.Fail("must be a finite number of seconds, 0 or more");
  }
  return true;
}

void AudioClip::Write(const AudioClip& c, Json& out) {
  out = Json{{"name", c.name}, {"length", c.length}, {"frequency", c.frequency}, {"channels", c.channels}};
}

}  // namespace tb
