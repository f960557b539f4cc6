// The float timers of block building (drop-ins, the figure turn, the money
// ticker) add up frame times, and a run of equal frames can fall a rounding
// short of its exact sum (30 frames of 1/60 s in float stay below 0.5 s).
// Reached() allows that slack, far below any frame's length; waits for a
// point in time ask for that much less.
#pragma once

struct BlockTiming {
  static constexpr float kTolerance = 1e-4f;
  static bool Reached(float elapsed, float due) { return elapsed + kTolerance >= due; }
  // elapsed / duration in [0, 1]; 1 once reached and for a duration of 0 or less.
  static float Progress(float elapsed, float duration) {
    if (duration <= 0.0f || Reached(elapsed, duration)) return 1.0f;
    return elapsed <= 0.0f ? 0.0f : elapsed / duration;
  }
};
