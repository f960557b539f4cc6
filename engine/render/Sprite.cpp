/*
 * Builds a sprite from arguments or JSON, writes it back, and measures it in local units. Create
 * and Read treat a density of zero or less differently: Create falls back to 100, while Read fails
 * the load. Both checks matter because bounds() divides by the density.
 */
#include "engine/render/Sprite.h"

#include "engine/core/FieldReading.h"

namespace tb {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vec2& pivot,
                                       float pixelsPerUnit, const Vec4& border) {
  auto s = std::make_shared<Sprite>();
  if (texture) s->name = texture->name;
  s->texture_ = std::move(texture);
  s->rect_ = rect;
  s->pivot_ = pivot;
  // A zero or negative density would put the sprite at infinity.
  s->pixels_per_unit_ = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
  s->border_ = border;
  return s;
}

Bounds Sprite::bounds() const {
  const Vec2 size = rect_.size() / pixels_per_unit_;
  // The box is shifted so that the pivot lands on the origin: a 64 x 32 rect at 100 pixels per
  // unit measures 0.64 x 0.32, and pivot (0, 0) puts its centre at (0.32, 0.16).
  const Vec2 centre = (Vec2(0.5f) - pivot_) * size;
  return Bounds(Vec3(centre, 0.0f), Vec3(size, 0.0f));
}

bool Sprite::Read(const Json& j, Sprite& s, LoadContext& ctx) {
  if (!CheckKeys(j, {"name", "texture", "rect", "pivot", "pixelsPerUnit", "border"}, ctx)) return false;
  if (!ReadOptional(j, "name", s.name, ctx) || !ReadOptional(j, "texture", s.texture_, ctx)) return false;
  // Must come before the rect is read, so that a rect given in the JSON overrides the texture's
  // full size.
  if (s.texture_) s.rect_ = {0.0f, 0.0f, float(s.texture_->width()), float(s.texture_->height())};
  if (!ReadOptional(j, "rect", s.rect_, ctx) || !ReadOptional(j, "pivot", s.pivot_, ctx) ||
      !ReadOptional(j, "pixelsPerUnit", s.pixels_per_unit_, ctx) || !ReadOptional(j, "border", s.border_, ctx))
    return false;
  if (s.pixels_per_unit_ <= 0.0f) {
    LoadContext::Scope sc(ctx, "pixelsPerUnit");
    return ctx.Fail("must be positive");
  }
  if (s.rect_.width < 0.0f || s.rect_.height < 0.0f) {
    LoadContext::Scope sc(ctx, "rect");
    return ctx.Fail("width and height must not be negative");
  }
  return true;
}

void Sprite::Write(const Sprite& s, Json& out) {
  out = Json{{"name", s.name},
             {"texture", WriteField(s.texture_)},
             {"rect", WriteField(s.rect_)},
             {"pivot", WriteField(s.pivot_)},
             {"pixelsPerUnit", s.pixels_per_unit_},
             {"border", WriteField(s.border_)}};
}

}  // namespace tb
