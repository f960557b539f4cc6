/*
 * Keeps separate colour and alpha key lists and samples each independently. SetKeys runs both
 * through Prepare, which leaves one to eight keys in each, and Locate relies on that when it reads
 * the first and last key unchecked.
 */
#include "engine/math/Gradient.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"

namespace tb {
namespace {

template <typename Key>
void Prepare(std::vector<Key>& keys, Key fallback, const char* what) {
  if (keys.empty()) {
    keys = {fallback, fallback};
    keys.back().time = 1.0f;
  }
  // Stable, so keys with equal times keep their given order and form a hard step. Sorting before
  // the cut means the latest keys are the ones dropped.
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
  if (keys.size() > static_cast<size_t>(Gradient::kMaxKeys)) {
    LogError("Gradient: " + std::to_string(keys.size()) + " " + what + " keys, keeping the first " +
             std::to_string(Gradient::kMaxKeys));
    keys.resize(Gradient::kMaxKeys);
  }
}

// Refers into the gradient's key vectors, so it must not outlive a change to them.
template <typename Key>
struct Span {
  const Key& from;
  const Key& to;
  float weight;
};

// The keys around `time` and the blend weight between them.
template <typename Key>
Span<Key> Locate(const std::vector<Key>& keys, float time) {
  // Negated so that a NaN time also takes the first key.
  if (!(time > keys.front().time)) return {keys.front(), keys.front(), 0.0f};
  for (size_t i = 1; i < keys.size(); ++i) {
    if (time <= keys[i].time) {
      const float span = keys[i].time - keys[i - 1].time;
      // With keys at 0.2 and 0.6, time 0.3 gives weight 0.25.
      return {keys[i - 1], keys[i], span > 0.0f ? (time - keys[i - 1].time) / span : 1.0f};
    }
  }
  return {keys.back(), keys.back(), 0.0f};
}

}  // namespace

Gradient::Gradient() : Gradient({}, {}) {}

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  Prepare(colorKeys, GradientColorKey{Color::white, 0.0f}, "colour");
  Prepare(alphaKeys, GradientAlphaKey{1.0f, 0.0f}, "alpha");
  colorKeys_ = std::move(colorKeys);
  alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
  const Span<GradientColorKey> color = Locate(colorKeys_, time);
  const Span<GradientAlphaKey> alpha = Locate(alphaKeys_, time);
  Color c = LerpUnclamped(color.from.color, color.to.color, color.weight);
  // Replaces the alpha blended from the colour keys, which therefore has no effect.
  c.a = LerpUnclamped(alpha.from.alpha, alpha.to.alpha, alpha.weight);
  return c;
}

}  // namespace tb
