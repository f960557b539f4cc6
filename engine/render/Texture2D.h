// A 32-bit RGBA texture held in memory: per-texel get and set, Apply to mark
// the upload point. Materials and sprites refer to one; effects bake
// gradients into new ones. Inline or file form:
//   {"name": "Road", "width": 64, "height": 64, "color": "#FFFFFFFF", "readable": true}
#pragma once

#include <vector>

#include "engine/core/Asset.h"
#include "engine/math/Color.h"

namespace tb {

class Texture2D : public Asset {
 public:
  // Either side above this is refused, so content cannot size a huge allocation.
  static constexpr int kMaxSize = 4096;

  Texture2D() = default;
  // Cleared to transparent black. Bad sizes give an empty texture and an error.
  Texture2D(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  // Texels are clamped to the edges on reads; writes outside are ignored.
  // Reads of a texture that is not readable log an error and give clear.
  Color GetPixel(int x, int y) const;
  Color32 GetPixel32(int x, int y) const;
  void SetPixel(int x, int y, const Color& c);
  void SetPixel32(int x, int y, const Color32& c);
  // Row by row from the bottom-left; a wrong count is refused with an error.
  const std::vector<Color32>& GetPixels32() const { return pixels_; }
  bool SetPixels32(std::vector<Color32> pixels);
  void Fill(const Color& c);

  // Marks the texels as uploaded; counts the calls so tests can see them.
  void Apply() { ++apply_count_; }
  int applyCount() const { return apply_count_; }

  bool isReadable = true;

  static bool Read(const Json& j, Texture2D& t, LoadContext& ctx);
  static void Write(const Texture2D& t, Json& out);

 private:
  bool Resize(int width, int height);

  int width_ = 0;
  int height_ = 0;
  std::vector<Color32> pixels_;
  int apply_count_ = 0;
};

}  // namespace tb
