// An axis-aligned 2D rectangle by corner and size. Sprites give their area
// of a texture with it; cameras and UI rectangles measure screen areas.
#pragma once

#include "engine/core/Fields.h"
#include "engine/math/VectorTypes.h"

namespace tb {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  static Rect MinMax(float xmin, float ymin, float xmax, float ymax) { return {xmin, ymin, xmax - xmin, ymax - ymin}; }

  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vec2 position() const { return {x, y}; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Vec2 min() const { return {xMin(), yMin()}; }
  Vec2 max() const { return {xMax(), yMax()}; }
  // Inclusive of the low edges, exclusive of the high ones.
  bool Contains(const Vec2& p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
  bool Overlaps(const Rect& o) const { return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax(); }

  friend bool operator==(const Rect&, const Rect&) = default;
};

// [x, y, width, height].
template <>
struct FieldTraits<Rect> {
  static bool Read(const Json& j, Rect& r, LoadContext& ctx) {
    float v[4];
    if (!ReadFloats(j, v, 4, ctx)) return false;
    r = {v[0], v[1], v[2], v[3]};
    return true;
  }
  static void Write(const Rect& r, Json& out) {
    const float v[4] = {r.x, r.y, r.width, r.height};
    WriteFloats(v, 4, out);
  }
  static void Copy(const Rect& s, Rect& d, const CloneMap&) { d = s; }
};

}  // namespace tb
