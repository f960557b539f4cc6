#include "engine/input/PointerAction.h"

#include <algorithm>
#include <cmath>

namespace tb {

std::int64_t PointerAction::DragStepCount() const {
  // 1e-9 keeps a duration of whole steps from gaining a move through rounding.
  const auto steps = static_cast<std::int64_t>(std::ceil(duration / kDragStep - 1e-9));
  return 2 + std::max<std::int64_t>(steps - 1, 0);
}

PointerAction PointerAction::DragStep(std::int64_t i) const {
  if (i <= 0) return {time, Kind::Down, position};
  if (i >= DragStepCount() - 1) return {time + duration, Kind::Up, to};
  const double elapsed = static_cast<double>(i) * kDragStep;
  return {time + elapsed, Kind::Move, position + (to - position) * static_cast<float>(elapsed / duration)};
}

}  // namespace tb
