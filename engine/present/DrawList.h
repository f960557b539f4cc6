// One frame of the running engine as plain draw data, built in one pass over
// the scene from the components' public accessors: the cameras in depth
// order, the lights, every shown mesh with its matrix, layer and sub-mesh
// colours, world geometry (sprites, lines, trails, particles) as coloured
// triangles, and the 3D labels and UI canvases as 2D triangles in screen
// pixels, in draw order, with their clip rectangles. Building never changes
// the scene: it reads shared materials and meshes only, and never makes the
// per-renderer copies. No OpenGL here; GLRenderer draws the list.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/VectorTypes.h"

namespace tb {
class Camera;
class Canvas;
class Engine;
class Image;
class Mesh;
class ParticleSystem;
class SceneObject;
class Text;
class Texture2D;
}  // namespace tb

namespace tb::present {

class Font;

struct ColorVertex {
  Vec3 position;
  Color color;
};

// uv: in the font atlas (flat shapes use its solid texel), or in the batch's texture.
struct UiVertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

struct CameraView {
  Mat4 view_proj;
  Vec3 position;
  Color clear;
  bool clear_color = true;
  const Texture2D* target = nullptr;  // null: the screen
  int layer_mask = -1;
};

struct MeshItem {
  const Mesh* mesh = nullptr;
  Mat4 model;
  int layer = 0;
  int first_color = 0;  // sub-mesh colours in DrawList::colors
  bool lit = true;
  bool outlined = false;
  Color outline;
  float outline_width = 0;
};

struct WorldBatch {
  int layer = 0;
  int first = 0, count = 0;  // vertices in DrawList::world, three a triangle
};

struct UiBatch {
  int first = 0, count = 0;  // vertices in DrawList::ui, three a triangle
  bool clipped = false;
  Vec4 clip{0};                        // x0, y0, x1, y1 in screen pixels
  const Texture2D* texture = nullptr;  // a camera's target shown here, instead of the atlas
  bool glyphs = false;                 // glyphs sample the atlas; shapes are flat
};

struct DrawList {
  int screen_width = 0, screen_height = 0;
  float output_scale = 1;  // picture pixels per screen pixel: texts are rasterised at that size
  std::vector<CameraView> cameras;
  static constexpr int kMaxLights = 2;
  int light_count = 0;
  Vec3 light_direction[kMaxLights];  // towards the light
  Vec3 light_color[kMaxLights];
  Vec3 ambient{0.5f};
  std::vector<MeshItem> meshes;
  std::vector<Color> colors;
  std::vector<ColorVertex> world;
  std::vector<WorldBatch> world_batches;
  std::vector<UiVertex> ui;
  std::vector<UiBatch> ui_batches;

  void Clear();
};

class DrawListBuilder {
 public:
  explicit DrawListBuilder(Font& font) : font_(font) {}
  // `output_scale`: picture pixels per screen pixel.
  void Build(Engine& engine, DrawList& out, float output_scale = 1);

  // Lays out `text` (rich-text tags when `rich`) in the screen rectangle
  // [x0, x1] x [y0, y1] at `pixels` per em, aligned as a Text alignment
  // (0..8: upper, middle, lower rows of left, centre, right).
  void AddText(const std::string& text, bool rich, Vec4 rect, float pixels, int alignment, Color color);

 private:
  struct Group {
    bool pixel = true;
    int sorting = 0;
    int order = 0;
    std::vector<UiVertex> vertices;
    std::vector<UiBatch> batches;
  };
  struct Label {
    Vec3 position;
    std::string text;
    float pixels_per_unit;  // the label's height per world unit
    Color color;
    int layer;
  };
  struct UiState {
    Group* group = nullptr;
    const Canvas* root = nullptr;
    const Camera* camera = nullptr;  // null: pixel space
    bool clipped = false;
    Vec4 clip{0};
  };

  struct Run {
    char32_t cp;
    Color color;
    bool bold;
    float advance;
  };

  Group& NewGroup(bool pixel, int sorting);
  void Walk(SceneObject* o, UiState ui);
  void AddRenderers(SceneObject* o, const UiState& ui);
  void AddParticles(const ParticleSystem& ps, const UiState& ui);
  void AddRibbon(float start_width, float end_width, Color start, Color end, int layer);
  void AddImage(const Image& image, const UiState& ui);
  void AddUiText(const Text& text, const UiState& ui);
  bool ScreenCorners(const SceneObject& o, const UiState& ui, Vec2 corners[4]) const;
  void AddLabels();
  // A fan of points in the unit square, mapped onto the screen corners
  // (lower-left, upper-left, upper-right, lower-right).
  void AddPolygon(const Vec2* unit, int count, const Vec2 corners[4], Color color, const Texture2D* texture = nullptr,
                  bool glyph = false);
  void LogOnce(const SceneObject* o, const std::string& what);
  void WorldQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, Color ca, Color cb, int layer);
  static Color ParseColor(const std::string& value, Color fallback);

  Font& font_;
  DrawList* out_ = nullptr;
  std::vector<Group> groups_;
  int group_count_ = 0;
  Group* target_ = nullptr;  // where UI vertices go now
  bool target_clipped_ = false;
  Vec4 target_clip_{0};
  std::vector<Label> labels_;
  std::unordered_set<const SceneObject*> logged_;
  std::vector<int> order_;
  std::vector<Camera*> cameras_;
  const Camera* main_ = nullptr;
  std::vector<Vec3> points_;
  std::vector<Run> runs_;
  std::vector<Color> colors_;
  std::vector<std::pair<std::size_t, std::size_t>> lines_;
};

}  // namespace tb::present
