/*
 * Rasterises characters with FreeType on first use and packs them in rows into a one-channel
 * atlas. Get looks a glyph up by character, size and face and calls Render on a miss; Load must
 * have succeeded before glyphs or metrics are asked for. When a glyph finds no room, the atlas
 * keeps its contents until BeginFrame empties it together with the glyph map, so texture
 * coordinates handed out during a frame stay valid.
 */
#include "engine/present/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tb::present {

struct Font::Face {
  FT_Face face = nullptr;
  int size = 0;  // the pixel size last set
  void SetSize(int pixels) {
    if (size == pixels) return;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels));
    size = pixels;
  }
};

Font::Font() : atlas_(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0) { MarkSolid(); }

void Font::MarkSolid() {
  // kSolidUv, 1.5 / 1024, is the centre of the middle texel of this block.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) atlas_[static_cast<std::size_t>(y) * kAtlasSize + x] = 255;
}

Font::~Font() {
  // Faces go before the library, since FT_Done_FreeType also destroys the faces still open in it.
  for (Face* f : {regular_, bold_}) {
    if (!f) continue;
    FT_Done_Face(f->face);
    delete f;
  }
  if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

bool Font::Load(const std::string& regular, const std::string& bold, std::string& error) {
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) {
    error = "FreeType could not start";
    return false;
  }
  // Stored before any face is opened, so the destructor frees the library even when Load fails.
  library_ = lib;
  const auto open = [&](const std::string& path) -> Face* {
    FT_Face face = nullptr;
    if (path.empty() || FT_New_Face(lib, path.c_str(), 0, &face) != 0) return nullptr;
    if (!FT_IS_SCALABLE(face)) {
      FT_Done_Face(face);
      return nullptr;
    }
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    return new Face{face};
  };
  regular_ = open(regular);
  if (!regular_) {
    error = "cannot load the font " + (regular.empty() ? std::string("(none given)") : regular) +
            ": not a readable TrueType file";
    return false;
  }
  bold_ = open(bold);
  return true;
}

float Font::LineHeight(int pixel_size) const {
  const FT_Face f = regular_->face;
  // Font units scaled to pixels: a height of 2400 with 2048 units per em gives 37.5 at 32 pixels.
  return static_cast<float>(f->height) / static_cast<float>(f->units_per_EM) * static_cast<float>(pixel_size);
}

float Font::Ascent(int pixel_size) const {
  const FT_Face f = regular_->face;
  return static_cast<float>(f->ascender) / static_cast<float>(f->units_per_EM) * static_cast<float>(pixel_size);
}

void Font::BeginFrame() {
  if (!full_) return;
  glyphs_.clear();
  std::fill(atlas_.begin(), atlas_.end(), 0);
  MarkSolid();
  pen_x_ = kFirstColumn;
  pen_y_ = 1;
  row_height_ = 0;
  full_ = false;
  dirty = true;
}

const Glyph& Font::Get(char32_t codepoint, int pixel_size, bool bold) {
  pixel_size = std::clamp(pixel_size, 1, kMaxPixelSize);
  Face* face = bold && bold_ ? bold_ : regular_;
  const std::uint64_t key = Key(codepoint, pixel_size, face == bold_);
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;
  // Empty results are stored too, so a glyph that failed to load or fit is not tried again until
  // the map is cleared.
  return glyphs_.emplace(key, Render(*face, codepoint, pixel_size)).first->second;
}

Glyph Font::Render(Face& face, char32_t codepoint, int pixel_size) {
  Glyph g;
  face.SetSize(pixel_size);
  if (FT_Load_Char(face.face, codepoint, FT_LOAD_RENDER) != 0) return g;
  const FT_GlyphSlot slot = face.face->glyph;
  const FT_Bitmap& bm = slot->bitmap;
  // FreeType counts advances in 64ths of a pixel: 640 is 10 pixels.
  g.advance = static_cast<float>(slot->advance.x) / 64.0f;
  g.width = static_cast<int>(bm.width);
  g.height = static_cast<int>(bm.rows);
  g.left = slot->bitmap_left;
  g.top = slot->bitmap_top;
  if (g.width == 0 || g.height == 0) return g;
  // The row is full: go below its tallest glyph, leaving one empty texel between neighbours.
  if (pen_x_ + g.width + 1 > kAtlasSize) {
    pen_x_ = kFirstColumn;
    pen_y_ += row_height_ + 1;
    row_height_ = 0;
  }
  if (pen_y_ + g.height + 1 > kAtlasSize || g.width + 2 > kAtlasSize) {
    full_ = true;  // drawn from the next frame on, after the atlas starts again
    return g;
  }
  for (int y = 0; y < g.height; ++y)
    std::memcpy(&atlas_[static_cast<std::size_t>(pen_y_ + y) * kAtlasSize + pen_x_], bm.buffer + y * bm.pitch,
                static_cast<std::size_t>(g.width));
  const float s = 1.0f / kAtlasSize;
  g.u0 = pen_x_ * s;
  g.v0 = pen_y_ * s;
  g.u1 = (pen_x_ + g.width) * s;
  g.v1 = (pen_y_ + g.height) * s;
  g.packed = true;
  pen_x_ += g.width + 1;
  row_height_ = std::max(row_height_, g.height);
  dirty = true;
  return g;
}

char32_t NextCodepoint(const std::string& text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char c = byte(i++);
  if (c < 0x80) return c;
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
  if (extra < 0 || i + extra > text.size()) return 0xFFFD;
  // Keeps the payload bits of the lead byte. For C3 A9, extra is 1: C3 & 1F is 3, then 3 << 6 | 29
  // gives U+00E9.
  char32_t cp = c & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    const unsigned char n = byte(i);
    // The offending byte is not consumed, so the next call starts on it and a character after a
    // broken sequence is kept.
    if ((n & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (n & 0x3F);
    ++i;
  }
  return cp;
}

}  // namespace tb::present
