/*
 * Writes small JSON assets as content, parses objects that refer to them and checks what comes
 * out. The path runs from asset text through the resource loader to the component's fields, and in
 * one test back again through a dump. Parsing reports failure by a null object and a message, so
 * the tests for broken input look at both. The colour tests call the readers directly and need no
 * object.
 */
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorField.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Json.h"
#include "tests/engine/render/RenderFixture.h"

namespace tb::testing {
namespace {

// Each test names one component's JSON, and the fixture wraps it into a whole template so that it
// goes through the real parser.
class AssetTest : public RenderTest {
 protected:
  // Parses a one-object template holding `component`; the error when it fails.
  std::unique_ptr<SceneObject> ParseWith(const std::string& component, std::string& error) {
    // The text is pasted in unchanged as the only entry of the component list. The name X.json is
    // what the parser is told the text came from.
    return engine.resources().Parse(R"({"name": "X", "components": [)" + component + "]}", "X.json", error);
  }
};

// An array needs three or four numbers, and three mean full opacity. A string needs six or eight
// hex digits, with or without the hash; an alpha of 80 in hex is 128, so it reads as 128 / 255.
TEST_F(AssetTest, ColourForms) {
  struct Case {
    const char* json;
    bool ok;
    Color expect;
  } cases[] = {
      {"[1, 0.5, 0, 0.25]", true, {1, 0.5f, 0, 0.25f}},
      {"[0, 0, 1]", true, {0, 0, 1, 1}},
      {"\"#FF000080\"", true, {1, 0, 0, 128 / 255.0f}},
      {"\"00FF00\"", true, {0, 1, 0, 1}},
      {"\"#FF00\"", false, {}},
      {"\"#GG0000FF\"", false, {}},
      {"[1, 2]", false, {}},
      {"[1, \"a\", 0]", false, {}},
      {"5", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // A fresh context for each row keeps an earlier row's message from satisfying the check for a
    // later one.
    LoadContext ctx;
    Color out;
    EXPECT_EQ(FieldTraits<Color>::Read(Json::parse(c.json), out, ctx), c.ok);
    if (c.ok) {
      EXPECT_EQ(out, c.expect);
    } else {
      EXPECT_FALSE(ctx.error.empty());
    }
  }
}

// Parses the same renderer twice. The material named by path must be one object in both results,
// while the one written inline must be built anew for each.
TEST_F(AssetTest, FileAssetsAreSharedAndInlineOnesAreNot) {
  WriteContent("Textures/Road", R"({"width": 4, "height": 2, "color": "#808080FF"})");
  WriteContent("Materials/Red", R"({"color": [1, 0, 0, 1], "floats": {"_Glossiness": 0.5},
      "textures": {"_BaseMap": {"texture": {"asset": "Textures/Road"}, "scale": [1, 5]}}})");
  const std::string renderer =
      R"({"type": "MeshRenderer", "materials": [{"asset": "Materials/Red"}, {"name": "Own", "color": "#00FF00FF"}]})";
  std::string error;
  auto a = ParseWith(renderer, error);
  auto b = ParseWith(renderer, error);
  ASSERT_TRUE(a && b) << error;
  const auto& ma = a->GetComponent<MeshRenderer>()->sharedMaterials();
  const auto& mb = b->GetComponent<MeshRenderer>()->sharedMaterials();
  ASSERT_EQ(ma.size(), 2u);
  // These compare pointers, not contents: the inline materials hold equal values and still have to
  // differ.
  EXPECT_EQ(ma[0], mb[0]);
  EXPECT_NE(ma[1], mb[1]);
  // The file gives no name of its own, so the name comes from the last part of its path.
  EXPECT_EQ(ma[0]->name, "Red");
  EXPECT_EQ(ma[0]->assetPath(), "Materials/Red");
  EXPECT_EQ(ma[0]->color(), Color::red);
  EXPECT_EQ(ma[0]->GetFloat("_Glossiness"), 0.5f);
  EXPECT_EQ(ma[0]->GetTextureScale("_BaseMap"), Vec2(1, 5));
  ASSERT_NE(ma[0]->GetTexture("_BaseMap"), nullptr);
  EXPECT_EQ(ma[0]->GetTexture("_BaseMap")->width(), 4);
  EXPECT_EQ(ma[1]->color(), Color::green);
  // A dump writes file assets back as references.
  const Json dump = a->Dump()["components"].back();
  // Writing the reference instead of the material's fields is what lets a dumped object be parsed
  // again and still share the file's material.
  EXPECT_EQ(dump["type"], "MeshRenderer");
  EXPECT_EQ(dump["materials"][0], Json::parse(R"({"asset": "Materials/Red"})"));
}

// The sprite file gives no rectangle, so the sprite takes the whole 64 x 32 texture.
TEST_F(AssetTest, SpritesTakeTheirTexturesSize) {
  WriteContent("Sprites/Coin", R"({"texture": {"width": 64, "height": 32}, "pivot": [0.5, 0], "pixelsPerUnit": 32})");
  std::string error;
  auto o =
      ParseWith(R"({"type": "SpriteRenderer", "sprite": {"asset": "Sprites/Coin"}, "color": [1, 1, 1, 0.5]})", error);
  ASSERT_TRUE(o) << error;
  const auto& s = o->GetComponent<SpriteRenderer>()->sprite;
  ASSERT_TRUE(s);
  EXPECT_EQ(s->rect(), (Rect{0, 0, 64, 32}));
  // The pivot is written as a fraction of the size but held in pixels: 0.5 * 64 = 32 and 0 * 32 =
  // 0.
  EXPECT_EQ(s->pivot(), Vec2(32, 0));
  // At 32 pixels per unit the sprite is 2 x 1 units. Its pivot is the middle of the bottom edge,
  // so the centre of the bounds lies half a unit above the origin.
  EXPECT_EQ(s->bounds().center, Vec3(0, 0.5f, 0));
  EXPECT_EQ(s->bounds().size(), Vec3(2, 1, 0));
}

// Each row breaks a different stage: finding the file, reading it as JSON, or checking a field.
// The message must lead to the place, with the file and the path inside it where there is one.
TEST_F(AssetTest, BrokenAssetsAreErrorsNamingTheirPlace) {
  WriteContent("Materials/Bad", R"({"colors": {"_Tint": [1, 2]}})");
  WriteContent("Materials/NotJson", R"({"color": )");
  WriteContent("Textures/Huge", R"({"width": 100000, "height": 100000})");
  // In the last row the single vertex has index 0, so the triangle's index 1 already points past
  // the end.
  struct Case {
    const char* component;
    const char* error_part;
  } cases[] = {
      {R"({"type": "MeshRenderer", "materials": [{"asset": "Materials/Bad"}]})", "Bad.json:/colors/_Tint"},
      {R"({"type": "MeshRenderer", "materials": [{"asset": "Materials/NotJson"}]})", "not valid JSON"},
      {R"({"type": "MeshRenderer", "materials": [{"asset": "Materials/Missing"}]})",
       "asset not found: Materials/Missing"},
      {R"({"type": "MeshRenderer", "materials": [{"asset": "../secrets"}]})", "unsafe asset path"},
      {R"({"type": "MeshRenderer", "materials": [{"colour": [1, 0, 0]}]})", "/materials/0/colour: unknown field"},
      {R"({"type": "Camera", "targetTexture": {"asset": "Textures/Huge"}})", "texture size"},
      {R"({"type": "MeshFilter", "mesh": {"vertices": [[0, 0, 0]], "triangles": [0, 0, 1]}})", "outside the vertices"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component);
    std::string error;
    EXPECT_EQ(ParseWith(c.component, error), nullptr);
    // Only a part of the message is compared, so its remaining wording may change freely.
    EXPECT_NE(error.find(c.error_part), std::string::npos) << error;
  }
}

// Six digits leave the alpha at 255, and five digits are refused instead of being padded.
TEST_F(AssetTest, ParsesHexColours) {
  EXPECT_EQ(ParseHexColor("#0A0B0C0D"), (Color32{10, 11, 12, 13}));
  EXPECT_EQ(ParseHexColor("ffffff"), (Color32{255, 255, 255, 255}));
  EXPECT_FALSE(ParseHexColor("#12345"));
}

}  // namespace
}  // namespace tb::testing
