/*
 * Keeps a material's properties in four maps by name, one per kind, and loads and saves them as
 * JSON. The getters go through Lookup and fall back to a default without adding an entry, while
 * the texture setters go through Slot, which creates the entry when needed. A texture, its offset
 * and its scale share one slot, so they can be set in any order.
 */
#include "engine/render/Material.h"

#include "engine/core/FieldReading.h"
#include "engine/render/ColorField.h"

namespace tb {

namespace {

// Returns a pointer into the map, or null when the key is absent. The maps compare with
// std::less<>, so a string_view is looked up without building a string.
template <class Map>
auto Lookup(const Map& map, std::string_view key) -> const typename Map::mapped_type* {
  auto it = map.find(key);
  return it == map.end() ? nullptr : &it->second;
}

// {"property": value, ...} into a map.
template <class V, class Map>
bool ReadMap(const Json& j, const char* key, Map& out, LoadContext& ctx) {
  // An absent key counts as success and leaves the map alone. Entries found are added over
  // existing ones of the same name; others already in the map remain.
  auto it = j.find(key);
  if (it == j.end()) return true;
  LoadContext::Scope s(ctx, key);
  if (!it->is_object()) return ctx.Fail("expected an object of named properties");
  for (auto p = it->begin(); p != it->end(); ++p) {
    LoadContext::Scope sp(ctx, p.key());
    V v{};
    if (!FieldTraits<V>::Read(p.value(), v, ctx)) return false;
    out[p.key()] = v;
  }
  return true;
}

template <class V, class Map>
Json WriteMap(const Map& map) {
  Json j = Json::object();
  for (const auto& [k, v] : map) j[k] = WriteField(v);
  return j;
}

}  // namespace

bool Material::HasProperty(std::string_view p) const {
  // A texture slot made only by setting an offset or scale counts too, even though its texture is
  // null.
  return Lookup(colors_, p) || Lookup(floats_, p) || Lookup(vectors_, p) || Lookup(textures_, p);
}

Color Material::GetColor(std::string_view p) const {
  const Color* c = Lookup(colors_, p);
  return c ? *c : Color::white;
}

float Material::GetFloat(std::string_view p) const {
  const float* f = Lookup(floats_, p);
  return f ? *f : 0.0f;
}

Vec4 Material::GetVector(std::string_view p) const {
  const Vec4* v = Lookup(vectors_, p);
  return v ? *v : Vec4(0.0f);
}

const Material::TextureSlot* Material::FindSlot(std::string_view p) const { return Lookup(textures_, p); }

Material::TextureSlot& Material::Slot(std::string_view p) {
  auto it = textures_.find(p);
  // An existing slot is returned as it is, so setting the scale keeps the texture and offset set
  // earlier.
  if (it == textures_.end()) it = textures_.emplace(std::string(p), TextureSlot{}).first;
  return it->second;
}

std::shared_ptr<Texture2D> Material::GetTexture(std::string_view p) const {
  const TextureSlot* s = FindSlot(p);
  return s ? s->texture : nullptr;
}

Vec2 Material::GetTextureOffset(std::string_view p) const {
  const TextureSlot* s = FindSlot(p);
  return s ? s->offset : Vec2(0.0f);
}

Vec2 Material::GetTextureScale(std::string_view p) const {
  const TextureSlot* s = FindSlot(p);
  return s ? s->scale : Vec2(1.0f);
}

// The name is not copied. Textures are shared through their pointers, but later property changes
// on either material do not reach the other.
void Material::CopyPropertiesFrom(const Material& other) {
  shader = other.shader;
  colors_ = other.colors_;
  floats_ = other.floats_;
  vectors_ = other.vectors_;
  textures_ = other.textures_;
}

bool Material::Read(const Json& j, Material& m, LoadContext& ctx) {
  if (!CheckKeys(j, {"name", "shader", "color", "colors", "floats", "vectors", "textures"}, ctx)) return false;
  if (!ReadOptional(j, "name", m.name, ctx) || !ReadOptional(j, "shader", m.shader, ctx)) return false;
  // The key is tested first so that a material without "color" gets no "_Color" entry, which
  // HasProperty would report.
  if (j.contains("color")) {
    Color c;
    if (!ReadOptional(j, "color", c, ctx)) return false;
    m.set_color(c);
  }
  // These maps are read after "color", so a "_Color" entry inside "colors" wins over the
  // shorthand.
  if (!ReadMap<Color>(j, "colors", m.colors_, ctx) || !ReadMap<float>(j, "floats", m.floats_, ctx) ||
      !ReadMap<Vec4>(j, "vectors", m.vectors_, ctx))
    return false;
  auto tex = j.find("textures");
  if (tex == j.end()) return true;
  LoadContext::Scope s(ctx, "textures");
  if (!tex->is_object()) return ctx.Fail("expected an object of named textures");
  for (auto p = tex->begin(); p != tex->end(); ++p) {
    LoadContext::Scope sp(ctx, p.key());
    TextureSlot slot;
    if (!CheckKeys(p.value(), {"texture", "offset", "scale"}, ctx) ||
        !ReadOptional(p.value(), "texture", slot.texture, ctx) ||
        !ReadOptional(p.value(), "offset", slot.offset, ctx) || !ReadOptional(p.value(), "scale", slot.scale, ctx))
      return false;
    // The whole slot is replaced, so an offset or scale left out of the JSON becomes 0 or 1 even
    // if the material had another value.
    m.textures_[p.key()] = std::move(slot);
  }
  return true;
}

void Material::Write(const Material& m, Json& out) {
  Json textures = Json::object();
  for (const auto& [k, s] : m.textures_)
    textures[k] =
        Json{{"texture", WriteField(s.texture)}, {"offset", WriteField(s.offset)}, {"scale", WriteField(s.scale)}};
  // The main colour has no key of its own here; it is saved as "_Color" within "colors", which
  // Read accepts.
  out = Json{{"name", m.name},
             {"shader", m.shader},
             {"colors", WriteMap<Color>(m.colors_)},
             {"floats", WriteMap<float>(m.floats_)},
             {"vectors", WriteMap<Vec4>(m.vectors_)},
             {"textures", std::move(textures)}};
}

}  // namespace tb
