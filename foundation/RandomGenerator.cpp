/*
 * Turns 32-bit draws from one Mersenne Twister into integers, floats and yes/no answers. Each draw
 * advances the shared stream, so an added or dropped call changes the results that follow.
 */
#include "foundation/RandomGenerator.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/core/Engine.h"

struct RandomGenerator::Held {
  RandomGenerator instance;
};

RandomGenerator& RandomGenerator::Instance() {
  RandomGenerator& instance = tb::Engine::Current().state<Held>().instance;
  if (!instance._seeded) instance._Initialize();
  return instance;
}

void RandomGenerator::_Initialize() { Seed(static_cast<std::uint64_t>(tb::Clock::LocalNow())); }

void RandomGenerator::Seed(std::uint64_t seed) {
  _seed = seed;
  _seeded = true;
  const auto low = static_cast<std::uint32_t>(seed), high = static_cast<std::uint32_t>(seed >> 32);
  if (high == 0) {
    _stream.seed(low);
  } else {
    std::seed_seq halves{low, high};
    _stream.seed(halves);
  }
}

int RandomGenerator::GetRange(int min, int max) {
  if (min >= max) return min;
  // Multiply-shift with rejection of the short last bucket: exact and unbiased.
  const auto range = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  std::uint64_t m = static_cast<std::uint64_t>(NextUInt()) * range;
  if (static_cast<std::uint32_t>(m) < range) {
    // Equals 2^32 % range: for range 10 it is 6, so products whose low half is 0 to 5 are drawn
    // again. It is always below range, which is why the test above can skip this division.
    const std::uint32_t threshold = (0u - range) % range;
    while (static_cast<std::uint32_t>(m) < threshold) m = static_cast<std::uint64_t>(NextUInt()) * range;
  }
  // Summed in 64 bits because the offset can exceed an int when min is very negative.
  return static_cast<int>(min + static_cast<std::int64_t>(m >> 32));
}

float RandomGenerator::GetRange(float min, float max) {
  const float t = Value01();
  if (t <= 0.0f) return min;
  if (t >= 1.0f) return max;
  const float v = min + (max - min) * t;
  // Rounding must not step outside the range.
  return std::clamp(v, std::min(min, max), std::max(min, max));
}

// A draw is exactly 0 once in 2^24, so a possibility of 0 can still succeed.
bool RandomGenerator::CheckPossibility(float possibility) { return possibility >= Value01(); }
