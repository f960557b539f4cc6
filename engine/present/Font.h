// Glyphs of a TrueType font (FreeType) packed into one 8-bit atlas, for the
// renderer's texts: a regular and a bold face, at whole pixel sizes. The
// atlas starts again when full; the renderer uploads it when it changed.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace tb::present {

struct Glyph {
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // in the atlas, 0..1
  int width = 0, height = 0;             // bitmap pixels
  int left = 0, top = 0;                 // bitmap offset from the pen, y up
  float advance = 0;
  bool packed = false;  // false: nothing to draw (a space, or the atlas was full)
};

class Font {
 public:
  static constexpr int kAtlasSize = 1024;
  static constexpr int kMaxPixelSize = 256;

  Font();
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Loads the regular face (and a bold one, when given and readable). False
  // with a one-line message in `error`.
  bool Load(const std::string& regular, const std::string& bold, std::string& error);

  const Glyph& Get(char32_t codepoint, int pixel_size, bool bold);
  // Line height and ascent of a face at a pixel size.
  float LineHeight(int pixel_size) const;
  float Ascent(int pixel_size) const;

  const std::vector<std::uint8_t>& atlas() const { return atlas_; }
  // A texel that is always opaque: flat shapes sample it, so one shader draws shapes and glyphs.
  static constexpr float kSolidUv = 1.5f / kAtlasSize;
  // Set when glyphs were added; the renderer clears it after uploading.
  bool dirty = true;
  // Starts the atlas again if it filled up during the last frame.
  void BeginFrame();

 private:
  struct Face;
  Glyph Render(Face& face, char32_t codepoint, int pixel_size);
  static std::uint64_t Key(char32_t c, int size, bool bold) {
    return (static_cast<std::uint64_t>(c) << 20) | (static_cast<std::uint64_t>(size) << 1) | (bold ? 1 : 0);
  }

  void* library_ = nullptr;
  Face* regular_ = nullptr;
  Face* bold_ = nullptr;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::vector<std::uint8_t> atlas_;
  int pen_x_ = kFirstColumn, pen_y_ = 1, row_height_ = 0;
  static constexpr int kFirstColumn = 4;  // after the solid block
  void MarkSolid();
  bool full_ = false;
};

// The next code point of UTF-8 text at `i` (advanced); U+FFFD for a bad byte.
char32_t NextCodepoint(const std::string& text, std::size_t& i);

}  // namespace tb::present
