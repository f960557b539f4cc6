// A material: a name, a shader name and named colour, float, vector and
// texture properties (with per-texture offset and scale). Renderers share
// them; Renderer::material() hands out a per-renderer copy. Tweens and
// effects change colours and scroll textures. Inline or file form:
//   {"name": "Red", "shader": "Lit", "color": [1, 0, 0, 1],
//    "colors": {"_BaseColor": "#FF0000FF"}, "floats": {"_Glossiness": 0.5},
//    "vectors": {"_DissolveDirection": [0, 1, 0, 0]},
//    "textures": {"_BaseMap": {"texture": {"asset": "Textures/Road"}, "offset": [0, 0], "scale": [1, 5]}}}
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/Texture2D.h"

namespace tb {

class Material : public Asset {
 public:
  static constexpr const char* kMainColor = "_Color";
  static constexpr const char* kMainTexture = "_MainTex";

  Material() = default;
  explicit Material(std::string name) { this->name = std::move(name); }

  std::string shader;

  // The main colour ("_Color"); white until set.
  Color color() const { return GetColor(kMainColor); }
  void set_color(const Color& c) { SetColor(kMainColor, c); }
  std::shared_ptr<Texture2D> mainTexture() const { return GetTexture(kMainTexture); }
  void set_mainTexture(std::shared_ptr<Texture2D> t) { SetTexture(kMainTexture, std::move(t)); }
  Vec2 mainTextureOffset() const { return GetTextureOffset(kMainTexture); }
  void set_mainTextureOffset(const Vec2& o) { SetTextureOffset(kMainTexture, o); }
  Vec2 mainTextureScale() const { return GetTextureScale(kMainTexture); }
  void set_mainTextureScale(const Vec2& s) { SetTextureScale(kMainTexture, s); }

  // Missing properties read as white, 0, zero, null, offset 0 and scale 1.
  bool HasProperty(std::string_view property) const;
  Color GetColor(std::string_view property) const;
  void SetColor(std::string_view property, const Color& c) { colors_[std::string(property)] = c; }
  float GetFloat(std::string_view property) const;
  void SetFloat(std::string_view property, float v) { floats_[std::string(property)] = v; }
  int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
  void SetInt(std::string_view property, int v) { SetFloat(property, static_cast<float>(v)); }
  Vec4 GetVector(std::string_view property) const;
  void SetVector(std::string_view property, const Vec4& v) { vectors_[std::string(property)] = v; }
  std::shared_ptr<Texture2D> GetTexture(std::string_view property) const;
  void SetTexture(std::string_view property, std::shared_ptr<Texture2D> t) { Slot(property).texture = std::move(t); }
  Vec2 GetTextureOffset(std::string_view property) const;
  void SetTextureOffset(std::string_view property, const Vec2& o) { Slot(property).offset = o; }
  Vec2 GetTextureScale(std::string_view property) const;
  void SetTextureScale(std::string_view property, const Vec2& s) { Slot(property).scale = s; }

  // Takes every property (and the shader) of another material.
  void CopyPropertiesFrom(const Material& other);

  static bool Read(const Json& j, Material& m, LoadContext& ctx);
  static void Write(const Material& m, Json& out);

 private:
  struct TextureSlot {
    std::shared_ptr<Texture2D> texture;
    Vec2 offset{0.0f};
    Vec2 scale{1.0f};
  };
  TextureSlot& Slot(std::string_view property);
  const TextureSlot* FindSlot(std::string_view property) const;

  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Vec4, std::less<>> vectors_;
  std::map<std::string, TextureSlot, std::less<>> textures_;
};

}  // namespace tb
