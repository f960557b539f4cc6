/*
 * Fills a run of consecutive ints before shuffling: start 5 and count 3 give 5, 6, 7.
 */
#include "foundation/UtilShuffler.h"

std::vector<int> UtilShuffler::GetShuffledListInt(int startIndex, int elementCount, int shuffleCount) {
  std::vector<int> list;
  if (elementCount <= 0) return list;
  list.reserve(static_cast<std::size_t>(elementCount));
  for (int i = 0; i < elementCount; ++i) list.push_back(startIndex + i);
  ShuffleList(list, shuffleCount);
  return list;
}
