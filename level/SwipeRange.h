// The full range of a swipe in pixels: a share of the screen width, never
// zero (a zero share falls back to the whole width), so swipe values never
// divide by zero.
#pragma once

inline float SwipeRange(float ratio, float screenWidth) {
  const float range = ratio * screenWidth;
  return range > 0.0f ? range : screenWidth;
}
