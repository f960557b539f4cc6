// Shuffles lists by a fixed number of random swaps drawn from RandomGenerator.
// Used by level sequencing, the level map's finish effect and the coin effects.
#pragma once

#include <utility>
#include <vector>

#include "foundation/RandomGenerator.h"

class UtilShuffler {
 public:
  // `shuffleCount` times: draws i, then j, in [0, size) and swaps them when they
  // differ. Not a uniform permutation; a list of fewer than 2 entries is left alone.
  template <class T>
  static void ShuffleList(std::vector<T>& lst, int shuffleCount) {
    if (lst.size() < 2) return;
    const int count = static_cast<int>(lst.size());
    RandomGenerator& random = RandomGenerator::Instance();
    for (int n = 0; n < shuffleCount; ++n) {
      const int i = random.GetRange(0, count);
      const int j = random.GetRange(0, count);
      if (i != j) std::swap(lst[static_cast<std::size_t>(i)], lst[static_cast<std::size_t>(j)]);
    }
  }

  // startIndex, startIndex + 1, ..., startIndex + elementCount - 1, shuffled;
  // empty for an elementCount of 0 or less.
  static std::vector<int> GetShuffledListInt(int startIndex, int elementCount, int shuffleCount);
};
