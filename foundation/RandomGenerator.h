// The game's one pseudo-random stream, one per engine. Made and seeded on first
// use from the local clock (its ticks), so tests seed it through the clock or
// Seed(); every random pick of the game (catalogue, shuffles, effects) draws here.
#pragma once

#include <cstdint>
#include <random>

class RandomGenerator {
 public:
  RandomGenerator(const RandomGenerator&) = delete;
  RandomGenerator& operator=(const RandomGenerator&) = delete;

  // The running engine's instance; the first read seeds the stream, later reads do not.
  static RandomGenerator& Instance();

  // Every bit of the seed counts. A seed below 2^32 gives MT19937's own stream
  // for that seed; a wider one seeds through a sequence of its two halves.
  void Seed(std::uint64_t seed);
  std::uint64_t seed() const { return _seed; }

  // Uniform in [min, max). An empty or reversed range (min >= max) gives min.
  int GetRange(int min, int max);
  // Uniform in [min, max], both ends possible.
  float GetRange(float min, float max);
  // True when `possibility` >= a uniform draw in [0, 1]: 1 or more always, a negative value never.
  bool CheckPossibility(float possibility);
  // Uniform in [0, 1], both ends possible.
  float Value01() { return UnitFromBits(NextUInt()); }
  // The top 24 bits of a draw as [0, 1]: 0 gives 0 and all ones give exactly 1.
  static float UnitFromBits(std::uint32_t bits) { return static_cast<float>(bits >> 8) / 16777215.0f; }
  std::uint32_t NextUInt() { return static_cast<std::uint32_t>(_stream()); }

 private:
  struct Held;  // the engine's state
  RandomGenerator() = default;
  void _Initialize();

  std::mt19937 _stream;
  std::uint64_t _seed = 0;
  bool _seeded = false;
};
