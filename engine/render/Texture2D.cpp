/*
 * Keeps texels in one row-major vector and reads, writes, fills and serialises them. Resize sets
 * both sides and the vector's length together, and SetPixels32 refuses any other length, so y *
 * width + x is a valid index whenever x and y lie within the sides. The JSON form holds one colour
 * for the whole texture, not the texels.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>

#include "engine/core/FieldReading.h"
#include "engine/render/ColorField.h"

namespace tb {

Texture2D::Texture2D(int width, int height) {
  if (!Resize(width, height)) LogError("Texture2D: bad size " + std::to_string(width) + " x " + std::to_string(height));
}

bool Texture2D::Resize(int width, int height) {
  // Checked before anything changes, so a refused size leaves the old sides and texels in place. A
  // side of 0 is accepted and gives an empty vector.
  if (width < 0 || height < 0 || width > kMaxSize || height > kMaxSize) return false;
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color32{});
  return true;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
  if (!isReadable) {
    LogError("Texture2D \"" + name + "\" is not readable");
    return {};
  }
  // With a side of 0 the clamps below would get an upper bound of -1, below their lower bound,
  // which std::clamp does not allow.
  if (pixels_.empty()) return {};
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  // In a 4 x 4 texture, (1, 2) is index 2 * 4 + 1 = 9, and (9, 2) is clamped to (3, 2), index 11.
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

Color Texture2D::GetPixel(int x, int y) const { return ToColor(GetPixel32(x, y)); }

void Texture2D::SetPixel32(int x, int y, const Color32& c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = c;
}

void Texture2D::SetPixel(int x, int y, const Color& c) { SetPixel32(x, y, ToColor32(c)); }

bool Texture2D::SetPixels32(std::vector<Color32> pixels) {
  if (pixels.size() != pixels_.size()) {
    LogError("Texture2D::SetPixels32: " + std::to_string(pixels.size()) + " texels for a " + std::to_string(width_) +
             " x " + std::to_string(height_) + " texture");
    return false;
  }
  pixels_ = std::move(pixels);
  return true;
}

void Texture2D::Fill(const Color& c) { std::fill(pixels_.begin(), pixels_.end(), ToColor32(c)); }

bool Texture2D::Read(const Json& j, Texture2D& t, LoadContext& ctx) {
  if (!CheckKeys(j, {"name", "width", "height", "color", "readable"}, ctx)) return false;
  int width = 0, height = 0;
  Color fill = Color::clear;
  if (!ReadOptional(j, "name", t.name, ctx) || !ReadOptional(j, "width", width, ctx) ||
      !ReadOptional(j, "height", height, ctx) || !ReadOptional(j, "color", fill, ctx) ||
      !ReadOptional(j, "readable", t.isReadable, ctx))
    return false;
  if (!t.Resize(width, height))
    return ctx.Fail("texture size must be 0.." + std::to_string(kMaxSize) + " on each side");
  t.Fill(fill);
  return true;
}

void Texture2D::Write(const Texture2D& t, Json& out) {
  Json j{{"name", t.name}, {"width", t.width_}, {"height", t.height_}, {"readable", t.isReadable}};
  // The first texel stands for all, matching the single fill colour that Read takes. An empty
  // vector has no front().
  if (!t.pixels_.empty()) j["color"] = WriteField(ToColor(t.pixels_.front()));
  out = std::move(j);
}

}  // namespace tb
