// A colour gradient: up to 8 colour keys and 8 alpha keys on [0, 1], blended
// linearly and held flat beyond the outer keys. Effects and UI widgets sample
// it; templates load its keys.
#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace tb {

struct GradientColorKey {
  Color color;
  float time = 0.0f;

  friend bool operator==(const GradientColorKey&, const GradientColorKey&) = default;
};

struct GradientAlphaKey {
  float alpha = 1.0f;
  float time = 0.0f;

  friend bool operator==(const GradientAlphaKey&, const GradientAlphaKey&) = default;
};

class Gradient {
 public:
  static constexpr int kMaxKeys = 8;

  // White, opaque, everywhere.
  Gradient();
  Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

  // Keys are sorted by time. An empty list falls back to white (or alpha 1) at 0 and 1;
  // keys beyond the eighth are dropped with an error.
  void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

  Color Evaluate(float time) const;

  friend bool operator==(const Gradient&, const Gradient&) = default;

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace tb
