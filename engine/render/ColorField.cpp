/*
 * Reads and writes colours as JSON, either as number arrays or as hex strings. Both Read methods
 * send strings through ParseHexColor, which works in bytes, and the float version then converts
 * the result. The target colour is assigned only after the whole value has been accepted, so a
 * failed read leaves it as it was.
 */
#include "engine/render/ColorField.h"

#include "engine/core/FieldReading.h"

namespace tb {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

constexpr const char* kColorForms = "expected [r, g, b, a], [r, g, b] or \"#RRGGBB[AA]\"";

}  // namespace

std::optional<Color32> ParseHexColor(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  // The length is now even, so reading text[i + 1] below stays in range. "#FF8000" gives 255, 128,
  // 0 and keeps the preset alpha of 255.
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  std::uint8_t channels[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channels[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return Color32{channels[0], channels[1], channels[2], channels[3]};
}

bool FieldTraits<Color>::Read(const Json& j, Color& c, LoadContext& ctx) {
  if (j.is_string()) {
    const auto parsed = ParseHexColor(j.get<std::string>());
    if (!parsed) return ctx.Fail(kColorForms);
    c = ToColor(*parsed);
    return true;
  }
  if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return ctx.Fail(kColorForms);
  float v[4] = {0, 0, 0, 1};
  for (std::size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return ctx.Fail(kColorForms);
    LoadContext::Scope s(ctx, std::to_string(i));
    double d = 0;
    // The limit is the largest float, so the narrowing cast below cannot overflow.
    if (!ReadReal(j[i], std::numeric_limits<float>::max(), d, ctx)) return false;
    v[i] = static_cast<float>(d);
  }
  c = {v[0], v[1], v[2], v[3]};
  return true;
}

bool FieldTraits<Color32>::Read(const Json& j, Color32& c, LoadContext& ctx) {
  if (j.is_string()) {
    const auto parsed = ParseHexColor(j.get<std::string>());
    if (!parsed) return ctx.Fail(kColorForms);
    c = *parsed;
    return true;
  }
  if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return ctx.Fail("expected [r, g, b, a] of 0..255");
  std::uint8_t v[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < j.size(); ++i) {
    // Negative and fractional numbers are not unsigned and fail here. The comparison is made in 64
    // bits before the cast, so 256 is refused instead of wrapping to 0.
    if (!j[i].is_number_unsigned() || j[i].get<std::uint64_t>() > 255)
      return ctx.Fail("expected [r, g, b, a] of 0..255");
    v[i] = static_cast<std::uint8_t>(j[i].get<std::uint64_t>());
  }
  c = {v[0], v[1], v[2], v[3]};
  return true;
}

void FieldTraits<Color>::Write(const Color& c, Json& out) { out = Json::array({c.r, c.g, c.b, c.a}); }
void FieldTraits<Color32>::Write(const Color32& c, Json& out) { out = Json::array({c.r, c.g, c.b, c.a}); }

}  // namespace tb
