/*
 * Turns one frame of the scene into flat arrays of cameras, meshes, coloured world triangles and
 * interface triangles. Build collects the enabled cameras, then Walk goes down the hierarchy,
 * emitting world geometry straight into the DrawList and interface polygons into per-canvas
 * groups. Labels wait until the cameras are sorted; the groups are then ordered and joined into
 * one vertex array. Scratch state (out_, target_ with its clip, points_, runs_) is shared between
 * the methods, so a caller sets it just before the call that reads it. Interface rectangles are in
 * screen pixels with y upwards.
 */
#include "engine/present/DrawList.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/math/Vector.h"
#include "engine/present/Font.h"
#include "engine/render/Camera.h"
#include "engine/render/Label3D.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tb::present {

namespace {

constexpr float kPi = 3.14159265f;
// A 3D label's em in world units at font size 1.
constexpr float kLabelUnitsPerPoint = 0.5f / 36.0f;

Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Sprites carry no pixels in the content; a baked texture gives its centre's colour.
Color SpriteColor(const Sprite* s) {
  // No sprite or no readable pixels counts as white, so the colours multiplied with it pass
  // through unchanged.
  if (!s || !s->texture()) return Color::white;
  const Texture2D& t = *s->texture();
  if (!t.isReadable || t.width() == 0 || t.height() == 0) return Color::white;
  return t.GetPixel(t.width() / 2, t.height() / 2);
}

Color MaterialColor(const Material& m) {
  // _BaseColor is read only where the main colour property is absent; a material with both keeps
  // the main colour.
  if (!m.HasProperty(Material::kMainColor) && m.HasProperty("_BaseColor")) return m.GetColor("_BaseColor");
  return m.color();
}

// Where a ray from `c` along angle `a` leaves the unit square.
Vec2 SquareExit(Vec2 c, float a) {
  const Vec2 d(std::cos(a), std::sin(a));
  // Each axis the ray moves along gives the distance to the side it heads for, and the nearest
  // side wins. The 1e-6 threshold matters when `c` lies on an edge: from (0.5, 0) at 180 degrees
  // the computed sine is tiny but not zero, and dividing by it would give t = 0 instead of 0.5,
  // which exits at (0, 0).
  float t = 1e9f;
  if (d.x > 1e-6f) t = std::min(t, (1 - c.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
  if (d.y > 1e-6f) t = std::min(t, (1 - c.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
  return c + d * t;
}

// The filled share of an image as a fan in the unit square (point 0 first).
int FillPolygon(const Image& image, Vec2* out, int capacity) {
  const float f = image.fillAmount();
  const int origin = image.fillOrigin;
  const bool cw = image.fillClockwise;
  switch (image.fillMethod) {
    case Image::FillMethod::Horizontal: {
      // Origin 1 fills from the far side: f = 0.25 covers x from 0.75 to 1, where another origin
      // covers 0 to 0.25.
      const float x0 = origin == 1 ? 1 - f : 0, x1 = origin == 1 ? 1 : f;
      out[0] = {x0, 0}, out[1] = {x0, 1}, out[2] = {x1, 1}, out[3] = {x1, 0};
      return 4;
    }
    case Image::FillMethod::Vertical: {
      const float y0 = origin == 1 ? 1 - f : 0, y1 = origin == 1 ? 1 : f;
      out[0] = {0, y0}, out[1] = {0, y1}, out[2] = {1, y1}, out[3] = {1, y0};
      return 4;
    }
    default:
      break;
  }
  Vec2 c(0.5f);
  float start = 0, range = 2 * kPi;
  const float deg = kPi / 180;
  if (image.fillMethod == Image::FillMethod::Radial360) {
    static constexpr float kStart[] = {-90, 0, 90, 180};  // bottom, right, top, left
    // The & 3 keeps the table index in range whatever fillOrigin holds.
    start = kStart[origin & 3] * deg;
  } else if (image.fillMethod == Image::FillMethod::Radial180) {
    static constexpr Vec2 kCentre[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};  // bottom, left, top, right
    static constexpr float kInward[] = {90, 0, -90, 180};
    c = kCentre[origin & 3];
    // The fan starts along one flat side and ends along the other. For the bottom origin,
    // clockwise starts at 90 + 90 = 180 degrees (left) and sweeps down to 0 (right);
    // counter-clockwise starts at 90 - 90 = 0.
    start = (kInward[origin & 3] + (cw ? 90 : -90)) * deg;
    range = kPi;
  } else {
    static constexpr Vec2 kCorner[] = {
        {0, 0}, {0, 1}, {1, 1}, {1, 0}};  // bottom-left, top-left, top-right, bottom-right
    static constexpr float kDiagonal[] = {45, -45, -135, 135};
    c = kCorner[origin & 3];
    start = (kDiagonal[origin & 3] + (cw ? 45 : -45)) * deg;
    range = kPi / 2;
  }
  const float sweep = (cw ? -1 : 1) * range * f;
  // A step covers at most 1/64 of a turn: a half-filled Radial360 sweeps 180 degrees in 32 steps
  // and returns 34 points. The limit of capacity - 2 leaves room for the centre and for the last
  // point of the arc.
  const int steps = std::clamp(static_cast<int>(std::ceil(std::abs(sweep) / (2 * kPi / 64))), 1, capacity - 2);
  out[0] = c;
  for (int k = 0; k <= steps; ++k) out[k + 1] = SquareExit(c, start + sweep * k / steps);
  return steps + 2;
}

// A stable pseudo-random unit direction for a particle, biased upwards.
Vec3 ParticleDirection(std::uint64_t id) {
  // Mixing the bits scatters neighbouring ids; two 16-bit slices then give the angle and the
  // height. y runs from 0.2 to 1 and r makes up the unit length, so y = 0.6 gives r = 0.8.
  std::uint64_t h = id * 0x9E3779B97F4A7C15ull;
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 29;
  const float u = static_cast<float>(h & 0xFFFF) / 65535.0f;
  const float v = static_cast<float>((h >> 16) & 0xFFFF) / 65535.0f;
  const float a = 2 * kPi * u, y = 0.2f + 0.8f * v, r = std::sqrt(std::max(0.0f, 1 - y * y));
  return {r * std::cos(a), y, r * std::sin(a)};
}

// The rectangle counts only while clipping is on, because an unclipped target may still carry the
// one set before it.
bool SameClip(const UiBatch& b, bool clipped, Vec4 clip) {
  return b.clipped == clipped && (!clipped || b.clip == clip);
}

}  // namespace

// The vectors keep their capacity for the next frame. The light slots keep their old values too;
// light_count alone says which are in use.
void DrawList::Clear() {
  cameras.clear();
  light_count = 0;
  meshes.clear();
  colors.clear();
  world.clear();
  world_batches.clear();
  ui.clear();
  ui_batches.clear();
}

// out_ points at the result only while this runs. The list holds plain pointers to meshes and
// textures, so those must outlive its use.
void DrawListBuilder::Build(Engine& engine, DrawList& out, float output_scale) {
  out_ = &out;
  out.Clear();
  out.output_scale = output_scale > 0 ? output_scale : 1;
  out.screen_width = engine.screenWidth();
  out.screen_height = engine.screenHeight();
  font_.BeginFrame();
  group_count_ = 0;
  labels_.clear();
  // Cameras first: an image may show one's target texture before the walk reaches it.
  cameras_.clear();
  for (Camera* c : engine.FindObjectsOfType<Camera>())
    if (c->enabled()) cameras_.push_back(c);
  main_ = Camera::main();
  for (const auto& root : engine.roots()) Walk(root.get(), {});
  if (out.light_count == 0) {  // an unlit scene still shows its shapes
    out.light_direction[0] = Normalized(Vec3(0.3f, 1.0f, -0.6f));
    out.light_color[0] = Vec3(0.6f);
    out.light_count = 1;
  }
  // Lowest depth comes first, and equal depths stay in the order they were found. AddLabels
  // depends on this order and so runs after it.
  std::stable_sort(cameras_.begin(), cameras_.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  bool screen_cleared = false;
  for (const Camera* c : cameras_) {
    CameraView v;
    v.view_proj = c->projectionMatrix() * c->worldToCameraMatrix();
    v.position = c->transform()->position();
    v.clear = c->backgroundColor;
    v.target = c->targetTexture.get();
    v.layer_mask = c->cullingMask;
    // A camera with a target clears its own texture, but among the screen cameras only the first
    // clears the colour. With two at depths 0 and 1, the second draws over the first one's picture
    // instead of wiping it.
    v.clear_color = v.target || !screen_cleared;
    if (!v.target) screen_cleared = true;
    out.cameras.push_back(v);
  }
  AddLabels();
  // Camera and world canvases under the screen-space ones, then by sorting order, then hierarchy.
  order_.clear();
  for (int i = 0; i < group_count_; ++i) order_.push_back(i);
  std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
    const Group &ga = groups_[a], &gb = groups_[b];
    if (ga.pixel != gb.pixel) return !ga.pixel;
    if (ga.sorting != gb.sorting) return ga.sorting < gb.sorting;
    return ga.order < gb.order;
  });
  for (int i : order_) {
    Group& g = groups_[i];
    const int base = static_cast<int>(out.ui.size());
    out.ui.insert(out.ui.end(), g.vertices.begin(), g.vertices.end());
    for (UiBatch b : g.batches) {
      if (b.count == 0) continue;
      // Batch offsets count from the start of their own group: with 12 vertices already joined, a
      // batch starting at 6 moves to 18.
      b.first += base;
      out.ui_batches.push_back(b);
    }
  }
  out_ = nullptr;
}

// Reuses the Group objects of earlier frames, so their vertex storage is not allocated again;
// group_count_ tells how many are live. Walk keeps pointers to groups while further ones are
// added, so growing groups_ must leave existing elements where they are.
DrawListBuilder::Group& DrawListBuilder::NewGroup(bool pixel, int sorting) {
  if (group_count_ == static_cast<int>(groups_.size())) groups_.emplace_back();
  Group& g = groups_[group_count_];
  g.pixel = pixel;
  g.sorting = sorting;
  g.order = group_count_++;
  g.vertices.clear();
  g.batches.clear();
  return g;
}

// `ui` is passed by value: what an object changes reaches its descendants but not its siblings.
// Checking activeSelf is enough, since children are reached only through active parents.
void DrawListBuilder::Walk(SceneObject* o, UiState ui) {
  if (!o->alive() || !o->activeSelf()) return;
  if (const Canvas* c = o->GetComponent<Canvas>()) {
    if (!c->enabled()) return;  // a disabled canvas shows nothing below it
    // A nested canvas stays in its parent's group unless it overrides sorting. Then it gets a
    // group of its own, while the pixel mode and the camera still come from the root canvas.
    if (!ui.root || c->overrideSorting) {
      if (!ui.root) ui.root = c;
      const bool pixel = ui.root->isPixelSpace();
      ui.camera = pixel ? nullptr : ui.root->eventCamera();
      if (!pixel && !ui.camera && ui.root->renderMode == Canvas::RenderMode::WorldSpace) ui.camera = main_;
      // With neither pixel space nor a camera there is no way to place the rectangles, so the
      // group is null and the images and texts below are skipped.
      ui.group = pixel || ui.camera ? &NewGroup(pixel, c->effectiveSortingOrder()) : nullptr;
    }
  }
  AddRenderers(o, ui);
  if (ui.group) {
    const Mask* mask = o->GetComponent<Mask>();
    const bool masking = mask && mask->enabled();
    // Set after AddRenderers, which may point the target elsewhere for particles. The object's own
    // graphics use the clip it inherited; its mask takes effect from the children on.
    target_ = ui.group;
    target_clipped_ = ui.clipped;
    target_clip_ = ui.clip;
    for (const auto& comp : o->components()) {
      if (!comp->enabled()) continue;
      // Hides the mask's own image or text, yet the mask still clips the children.
      if (masking && !mask->showMaskGraphic && dynamic_cast<const Graphic*>(comp.get())) continue;
      if (const auto* image = dynamic_cast<const Image*>(comp.get()))
        AddImage(*image, ui);
      else if (const auto* text = dynamic_cast<const Text*>(comp.get()))
        AddUiText(*text, ui);
    }
    Vec2 corners[4];
    if (masking && ScreenCorners(*o, ui, corners)) {
      // The clip is the upright box around the corners, stored as min x, min y, max x, max y.
      // Nested masks intersect: an outer x range of 0 to 100 and an inner one of 50 to 150 leave
      // 50 to 100. If the corners cannot be projected, the children keep the inherited clip.
      Vec4 box(corners[0], corners[0]);
      for (const Vec2& p : corners)
        box = Vec4(std::min(box.x, p.x), std::min(box.y, p.y), std::max(box.z, p.x), std::max(box.w, p.y));
      if (ui.clipped)
        box = Vec4(std::max(box.x, ui.clip.x), std::max(box.y, ui.clip.y), std::min(box.z, ui.clip.z),
                   std::min(box.w, ui.clip.w));
      ui.clipped = true;
      ui.clip = box;
    }
  }
  for (const auto& child : o->children()) Walk(child.get(), ui);
}

void DrawListBuilder::LogOnce(const SceneObject* o, const std::string& what) {
  // Keyed by the object alone and not reset by Build, so an object warns once, even if it later
  // fails for another reason.
  if (logged_.insert(o).second) LogWarning("renderer: " + o->name() + " " + what + "; drawing nothing for it");
}

void DrawListBuilder::AddRenderers(SceneObject* o, const UiState& ui) {
  DrawList& out = *out_;
  const int layer = o->layer();
  for (const auto& comp : o->components()) {
    Component* c = comp.get();
    if (!c->enabled()) continue;
    if (const auto* light = dynamic_cast<const Light*>(c)) {
      if (light->type == LightType::Directional && out.light_count < DrawList::kMaxLights) {
        // Negated so that the vector points from a surface towards the light, as the fallback in
        // Build does. Directional lights past kMaxLights are dropped in hierarchy order.
        out.light_direction[out.light_count] = -Normalized(o->transform()->forward());
        out.light_color[out.light_count] =
            Vec3(light->color.r, light->color.g, light->color.b) * std::max(light->intensity, 0.0f) * 0.55f;
        ++out.light_count;
      }
      continue;
    }
    if (const auto* label = dynamic_cast<const Label3D*>(c)) {
      // Only recorded here, because projection needs the sorted cameras. The size is the em in
      // world units: font size 36 at a y scale of 1 gives 0.5.
      if (!label->text.empty() && label->color.a > 0)
        labels_.push_back({o->transform()->position(), label->text,
                           label->fontSize * kLabelUnitsPerPoint * std::abs(o->transform()->lossyScale().y),
                           label->color, layer});
      continue;
    }
    if (const auto* ps = dynamic_cast<const ParticleSystem*>(c)) {
      AddParticles(*ps, ui);
      continue;
    }
    const auto* renderer = dynamic_cast<const Renderer*>(c);
    if (!renderer) continue;
    const Mat4& model = o->transform()->localToWorldMatrix();
    const auto& materials = renderer->sharedMaterials();
    const Material* first = materials.empty() ? nullptr : materials.front().get();
    // White is the neutral tint, so sprites, lines and trails draw without a material; a mesh is
    // turned away further down.
    const Color tint = first ? MaterialColor(*first) : Color::white;
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(c)) {
      if (!sprite->sprite) {
        LogOnce(o, "has no sprite");
        continue;
      }
      const Bounds b = sprite->sprite->bounds();
      const Color color = Mul(Mul(sprite->color, SpriteColor(sprite->sprite.get())), tint);
      const auto at = [&](float x, float y) { return Vec3(model * Vec4(x, y, 0, 1)); };
      WorldQuad(at(b.min().x, b.min().y), at(b.min().x, b.max().y), at(b.max().x, b.max().y), at(b.max().x, b.min().y),
                color, color, layer);
      continue;
    }
    if (const auto* line = dynamic_cast<const LineRenderer*>(c)) {
      points_.clear();
      for (const Vec3& p : line->GetPositions()) points_.push_back(line->useWorldSpace ? p : Vec3(model * Vec4(p, 1)));
      // Repeating the first point closes the loop. Two points are left alone, since the way back
      // would lie on the same segment.
      if (line->loop && points_.size() > 2) points_.push_back(points_.front());
      AddRibbon(line->startWidth, line->endWidth, Mul(line->startColor, tint), Mul(line->endColor, tint), layer);
      continue;
    }
    if (const auto* trail = dynamic_cast<const TrailRenderer*>(c)) {
      // The object's present position is added as the head, so the ribbon reaches the object even
      // when the last recorded point lags behind.
      points_.clear();  // newest first: the head has the start width and colour
      points_.push_back(o->transform()->position());
      for (int k = trail->positionCount() - 1; k >= 0; --k) points_.push_back(trail->GetPosition(k));
      AddRibbon(trail->startWidth, trail->endWidth, Mul(trail->startColor, tint), Mul(trail->endColor, tint), layer);
      continue;
    }
    const Mesh* mesh = nullptr;
    if (dynamic_cast<const MeshRenderer*>(c)) {
      const auto* filter = o->GetComponent<MeshFilter>();
      mesh = filter ? filter->sharedMesh().get() : nullptr;
    } else if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(c)) {
      mesh = skinned->sharedMesh().get();
    } else {
      continue;
    }
    if (!mesh || mesh->vertexCount() == 0) {
      LogOnce(o, "has no mesh");
      continue;
    }
    // Only the first slot is tested. Past this point the material list is not empty, which the
    // size() - 1 below relies on.
    if (!first) {
      LogOnce(o, "has no material");
      continue;
    }
    MeshItem item;
    item.mesh = mesh;
    item.model = model;
    item.layer = layer;
    // The colours of a mesh lie together: submesh s uses first_color + s. The first material's
    // shader name decides the lighting for the whole mesh.
    item.first_color = static_cast<int>(out.colors.size());
    item.lit = first->shader.find("Unlit") == std::string::npos;
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
      // Submeshes beyond the list share the last material: three submeshes with two materials use
      // 0, 1, 1. An empty later slot gives a clear colour, which keeps the indices in step.
      const Material* m = materials[std::min<std::size_t>(s, materials.size() - 1)].get();
      out.colors.push_back(m ? MaterialColor(*m) : Color::clear);
    }
    if (const auto* outline = o->GetComponent<MeshOutline>(); outline && outline->enabled()) {
      item.outlined = outline->outlineColor.a > 0;
      item.outline = outline->outlineColor;
      item.outline_width = outline->outlineWidth;
    }
    out.meshes.push_back(item);
  }
}

void DrawListBuilder::WorldQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, Color ca, Color cb,
                                int layer) {
  DrawList& out = *out_;
  // Only the last batch can grow, which keeps the drawing order. Quads on layers 0, 0, 5, 0 make
  // three batches of 12, 6 and 6 vertices.
  if (out.world_batches.empty() || out.world_batches.back().layer != layer)
    out.world_batches.push_back({layer, static_cast<int>(out.world.size()), 0});
  // a-b is the start edge (colour ca), c-d the end edge (colour cb).
  out.world.insert(out.world.end(), {{a, ca}, {b, ca}, {c, cb}, {a, ca}, {c, cb}, {d, cb}});
  out.world_batches.back().count += 6;
}

// Draws the polyline in points_ as quads turned towards the main camera, or towards a fixed eye
// when there is none. Width and colour change by point index, not by length: with 5 points and a
// width from 1 to 0, the second segment runs from 0.75 to 0.5.
void DrawListBuilder::AddRibbon(float start_width, float end_width, Color start, Color end, int layer) {
  if (points_.size() < 2) return;
  const Vec3 eye = main_ ? main_->transform()->position() : Vec3(0, 0, -10);
  const float n = static_cast<float>(points_.size() - 1);
  for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
    const Vec3 p0 = points_[i], p1 = points_[i + 1];
    // Perpendicular to both the segment and the line of sight. It vanishes when two points
    // coincide or the segment points straight at the eye; that segment is skipped, as normalising
    // would divide by zero.
    const Vec3 side = Cross(p1 - p0, eye - p0);
    const float len = Magnitude(side);
    if (len < 1e-6f) continue;
    // Half a unit long, because the full width is split between the two sides.
    const Vec3 s = side / len * 0.5f;
    const float t0 = i / n, t1 = (i + 1) / n;
    const float w0 = start_width + (end_width - start_width) * t0, w1 = start_width + (end_width - start_width) * t1;
    WorldQuad(p0 - s * w0, p0 + s * w0, p1 + s * w1, p1 - s * w1, Lerp(start, end, t0), Lerp(start, end, t1), layer);
  }
}

void DrawListBuilder::AddParticles(const ParticleSystem& ps, const UiState& ui) {
  const auto& ages = ps.particleAges();
  if (ages.empty()) return;
  const SceneObject& o = *ps.object();
  const Vec3 origin = o.transform()->position();
  // Ids of the live particles: with 10 emitted and 4 alive they are 6 to 9. As long as ages are
  // listed oldest first, a particle keeps its id, and so its direction, when older ones expire.
  const std::uint64_t first = ps.particlesEmitted() - ages.size();
  // Keeps the fade below from dividing by zero.
  const float life = std::max(ps.startLifetime, 1e-3f);
  if (ui.group) {  // a burst on a canvas: pixels, in the canvas's scale
    // On a canvas seen through a camera the burst is not drawn; the offsets below are in pixels.
    if (ui.camera) return;
    target_ = ui.group;
    target_clipped_ = ui.clipped;
    target_clip_ = ui.clip;
    const float scale = ui.root ? ui.root->scaleFactor() : 1.0f;
    for (std::size_t k = 0; k < ages.size(); ++k) {
      const Vec3 d = ParticleDirection(first + k);
      const Vec2 p = Vec2(origin) + Vec2(d.x, d.y) * ps.startSpeed * ages[k] * 100.0f * scale;
      // Half the side of the square, at least 2 pixels: a startSize of 0.05 at scale 1 gives 1,
      // which is raised to 2 for a 4-pixel square.
      const float h = std::max(ps.startSize * 20.0f * scale, 2.0f);
      const Color color = ps.startColor.WithAlpha(ps.startColor.a * (1 - ages[k] / life));
      const Vec2 corners[4] = {p + Vec2(-h, -h), p + Vec2(-h, h), p + Vec2(h, h), p + Vec2(h, -h)};
      static constexpr Vec2 kUnit[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      AddPolygon(kUnit, 4, corners, color);
    }
    return;
  }
  // The quads are spanned by the main camera's axes so that they face it; the world axes stand in
  // when there is no main camera.
  const Vec3 right = main_ ? main_->transform()->right() : Vec3(1, 0, 0);
  const Vec3 up = main_ ? main_->transform()->up() : Vec3(0, 1, 0);
  for (std::size_t k = 0; k < ages.size(); ++k) {
    const Vec3 p = origin + ParticleDirection(first + k) * ps.startSpeed * ages[k] * 0.5f;
    const float h = ps.startSize * 0.15f;
    const Color color = ps.startColor.WithAlpha(ps.startColor.a * (1 - ages[k] / life));
    WorldQuad(p - right * h - up * h, p - right * h + up * h, p + right * h + up * h, p + right * h - up * h, color,
              color, o.layer());
  }
}

// Gives the rectangle's corners in screen pixels. Without a camera the world corners already are
// pixels. On false the array may be partly written and must not be used.
bool DrawListBuilder::ScreenCorners(const SceneObject& o, const UiState& ui, Vec2 corners[4]) const {
  const auto* rt = dynamic_cast<const RectTransform*>(o.transform());
  if (!rt) return false;
  const std::array<Vec3, 4> w = rt->worldCorners();
  for (int i = 0; i < 4; ++i) {
    if (!ui.camera) {
      corners[i] = Vec2(w[i]);
      continue;
    }
    const Vec3 s = ui.camera->WorldToScreenPoint(w[i]);
    // One corner at or behind the camera drops the whole element, since its projection would be
    // meaningless.
    if (s.z <= 0) return false;
    corners[i] = Vec2(s);
  }
  return true;
}

// Adds a fan around unit[0] to the current target; the points lie in the unit square and are
// mapped onto the corners. A change of clip, texture or glyph flag opens a new batch, and earlier
// batches are never reopened, so later polygons stay on top.
void DrawListBuilder::AddPolygon(const Vec2* unit, int count, const Vec2 corners[4], Color color,
                                 const Texture2D* texture, bool glyph) {
  Group& g = *target_;
  if (g.batches.empty() || !SameClip(g.batches.back(), target_clipped_, target_clip_) ||
      g.batches.back().texture != texture || g.batches.back().glyphs != glyph)
    g.batches.push_back({static_cast<int>(g.vertices.size()), 0, target_clipped_, target_clip_, texture, glyph});
  // Bilinear over the corners: lower-left, upper-left, upper-right, lower-right.
  const auto at = [&](Vec2 u) {
    const Vec2 bottom = corners[0] + (corners[3] - corners[0]) * u.x;
    const Vec2 top = corners[1] + (corners[2] - corners[1]) * u.x;
    // With a texture the unit position doubles as the texture coordinate; otherwise every vertex
    // uses the font's solid spot.
    return UiVertex{bottom + (top - bottom) * u.y, texture ? u : Vec2(Font::kSolidUv), color};
  };
  const UiVertex centre = at(unit[0]);
  for (int i = 1; i + 1 < count; ++i) {
    g.vertices.push_back(centre);
    g.vertices.push_back(at(unit[i]));
    g.vertices.push_back(at(unit[i + 1]));
  }
  // Matches the loop above: 4 points give 2 triangles and 6 vertices.
  g.batches.back().count += 3 * std::max(count - 2, 0);
}

void DrawListBuilder::AddImage(const Image& image, const UiState& ui) {
  const Sprite* sprite = image.sprite().get();
  // A camera's target texture shown on the interface (a 3D view in a panel).
  const Texture2D* view = nullptr;
  if (sprite && sprite->texture())
    for (const Camera* c : cameras_)
      if (c->targetTexture.get() == sprite->texture().get()) view = c->targetTexture.get();
  // A camera view keeps just the image's tint, as its pixels come from the texture. A plain sprite
  // is reduced to one flat colour.
  const Color color = view ? image.color() : Mul(image.color(), SpriteColor(sprite));
  if (color.a <= 0.002f) return;
  Vec2 corners[4];
  if (!ScreenCorners(*image.object(), ui, corners)) return;
  if (image.preserveAspect && sprite && sprite->rect().width > 0 && sprite->rect().height > 0) {
    const float want = sprite->rect().width / sprite->rect().height;
    const float w = Magnitude(corners[3] - corners[0]), h = Magnitude(corners[1] - corners[0]);
    if (w > 0 && h > 0) {
      const Vec2 mid = (corners[0] + corners[2]) * 0.5f;
      // Shrinks the side that is too long, about the middle. For a 100 by 50 sprite (want = 2), a
      // 300 by 100 box gets sx = 2/3 and becomes 200 by 100; a 100 by 100 box gets sy = 0.5 and
      // becomes 100 by 50.
      const float sx = w / h > want ? want * h / w : 1.0f, sy = w / h > want ? 1.0f : w / (want * h);
      for (Vec2& p : corners) p = mid + (p - mid) * Vec2(1) * Vec2(sx, sy);
    }
  }
  static constexpr Vec2 kUnit[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  if (image.type == Image::Type::Filled && image.fillAmount() < 1) {
    if (image.fillAmount() <= 0) return;
    // Enough for a full turn: 64 steps, the end point and the centre make 66.
    Vec2 fan[70];
    AddPolygon(fan, FillPolygon(image, fan, 70), corners, color, view);
  } else {
    AddPolygon(kUnit, 4, corners, color, view);
  }
  // Figure icons carry no pixels: their figure's name says what they show.
  static constexpr std::string_view kFigureIcon = "IconBlock";
  // The name must be longer than the prefix, or the division by name.size() below would be by
  // zero.
  if (sprite && sprite->name.starts_with(kFigureIcon) && sprite->name.size() > kFigureIcon.size()) {
    const Vec4 box(std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y),
                   std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y));
    const std::string name = sprite->name.substr(kFigureIcon.size());
    const float w = box.z - box.x;
    const float lum = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    // The smaller of two sizes, so the name fits the width and takes at most 0.4 of the height: 10
    // letters in a box of 124 by 100 give min(20, 40) = 20. Alignment 4 is the centre, and black
    // or white is chosen to contrast with the fill.
    AddText(name, false, box, std::min(w / (0.62f * name.size()), (box.w - box.y) * 0.4f), 4,
            (lum > 0.5f ? Color::black : Color::white).WithAlpha(color.a));
  }
}

void DrawListBuilder::AddUiText(const Text& text, const UiState& ui) {
  if (text.text().empty() || text.color().a <= 0.002f) return;
  const auto* rt = dynamic_cast<const RectTransform*>(text.object()->transform());
  Vec2 corners[4];
  if (!rt || !ScreenCorners(*text.object(), ui, corners)) return;
  const float local_height = rt->rect().height;
  const float shown_height = Magnitude(corners[1] - corners[0]);
  // Comparing the shown height with the local one picks up canvas scale and camera distance
  // together: a local height of 50 shown as 100 turns font size 20 into 40 pixels. A rectangle
  // without height falls back to the canvas scale.
  float scale = local_height > 0 ? shown_height / local_height : 1.0f;
  if (local_height <= 0) scale = ui.root ? ui.root->scaleFactor() : 1.0f;
  const Vec4 box(std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y),
                 std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y));
  AddText(text.text(), text.richText, box, text.fontSize() * scale, static_cast<int>(text.alignment), text.color());
}

void DrawListBuilder::AddLabels() {
  if (labels_.empty()) return;
  target_ = &NewGroup(false, INT_MIN);  // under every canvas
  target_clipped_ = false;
  for (const Label& l : labels_) {
    const Camera* camera = nullptr;
    // No break on a match: the cameras are sorted by depth, so the last screen camera that sees
    // the layer, the one drawn on top, wins.
    for (const Camera* c : cameras_)
      if (!c->targetTexture && ((c->cullingMask >> l.layer) & 1)) camera = c;
    if (!camera) continue;
    const Vec3 s = camera->WorldToScreenPoint(l.position);
    if (s.z <= camera->nearClipPlane) continue;
    // Screen pixels per world unit at the label's depth. Orthographic: 1000 pixels at size 5 give
    // 100. Perspective: fieldOfView * pi / 360 is half the angle in radians, so 60 degrees at
    // depth 10 give 1000 / 11.55, about 87.
    const float per_unit = camera->orthographic
                               ? camera->pixelHeight() / (2 * camera->orthographicSize)
                               : camera->pixelHeight() / (2 * s.z * std::tan(camera->fieldOfView * kPi / 360.0f));
    const float pixels = l.pixels_per_unit * per_unit;
    // Half the width of the box around the projected point. It is estimated generously from the
    // byte count, so that AddText has room to centre the label without wrapping it.
    const float w = pixels * 0.6f * static_cast<float>(l.text.size()) + pixels;
    AddText(l.text, false, Vec4(s.x - w, s.y - pixels, s.x + w, s.y + pixels), pixels, 4, l.color);
  }
}

void DrawListBuilder::AddText(const std::string& text, bool rich, Vec4 rect, float pixels, int alignment, Color color) {
  // Glyphs are rasterised at the picture's size and placed in screen pixels.
  const float out_scale = out_->output_scale;
  // Text under 2 picture pixels or over four times the largest glyph size is left out. Between the
  // largest size and that limit, glyphs are made at the largest size and enlarged through
  // `shrink`.
  const int px = static_cast<int>(std::lround(pixels * out_scale));
  if (px < 2 || px > Font::kMaxPixelSize * 4) return;
  const int size = std::min(px, Font::kMaxPixelSize);
  // At output_scale 2, 20-pixel text uses 40-pixel glyphs if the font allows that size, and shrink
  // = 0.5 turns an advance of 24 into 12 screen pixels.
  const float shrink = static_cast<float>(px) / size / out_scale;  // picture pixels back to screen pixels
  // Code points with their colour and weight; markup tags taken out.
  runs_.clear();
  colors_.assign(1, color);
  int bold = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (rich && text[i] == '<' && i + 1 < text.size()) {
      const char n = text[i + 1];
      const bool tag_start = n == '/' || n == '#' || (n >= 'a' && n <= 'z') || (n >= 'A' && n <= 'Z');
      const std::size_t close = text.find('>', i + 1);
      // Needs a closing '>' with no other '<' before it, so the sign in "a < b" stays as text. A
      // tag that is not handled below, such as <i>, is still removed but changes nothing.
      if (tag_start && close != std::string::npos && text.find('<', i + 1) > close) {
        const std::string tag = text.substr(i + 1, close - i - 1);
        if (tag == "b") ++bold;
        if (tag == "/b") bold = std::max(bold - 1, 0);
        // The bottom entry is the base colour and is never popped, so surplus closing tags do no
        // harm. A bad colour value pushes the current colour again, which keeps the pairs
        // balanced.
        if (tag == "/color" && colors_.size() > 1) colors_.pop_back();
        if (tag.starts_with("color=")) colors_.push_back(ParseColor(tag.substr(6), colors_.back()));
        i = close + 1;
        continue;
      }
    }
    // NextCodepoint has to move i forward, as the loop has no step of its own.
    runs_.push_back({NextCodepoint(text, i), colors_.back(), bold > 0, 0});
  }
  for (Run& r : runs_) r.advance = r.cp == '\n' ? 0 : font_.Get(r.cp, size, r.bold).advance * shrink;
  // Greedy lines: break at the last space that keeps a line inside the rectangle.
  lines_.clear();
  const float width = rect.z - rect.x;
  std::size_t start = 0, last_space = SIZE_MAX;
  float line_width = 0;
  for (std::size_t i = 0; i < runs_.size(); ++i) {
    if (runs_[i].cp == '\n') {
      lines_.push_back({start, i});
      start = i + 1;
      line_width = 0;
      last_space = SIZE_MAX;
      continue;
    }
    // At width 50 and 10 per character, "aaa bb cc" overflows at the second b and breaks into
    // "aaa" and "bb cc"; the space at the break is dropped. A word without an earlier space runs
    // over the edge. Requiring last_space > start avoids an empty line when a line begins with a
    // space.
    if (line_width + runs_[i].advance > width + 0.5f && last_space != SIZE_MAX && last_space > start) {
      lines_.push_back({start, last_space});
      start = last_space + 1;
      line_width = 0;
      for (std::size_t k = start; k < i; ++k) line_width += runs_[k].advance;
      last_space = SIZE_MAX;
    }
    if (runs_[i].cp == ' ') last_space = i;
    line_width += runs_[i].advance;
  }
  // The last line is added even when empty, so a trailing newline still counts towards the height.
  lines_.push_back({start, runs_.size()});
  const float line_height = font_.LineHeight(size) * shrink;
  const float ascent = font_.Ascent(size) * shrink;
  const float total = line_height * lines_.size();
  const int column = alignment % 3, row = alignment / 3;
  // Top edge of the text block. In a box from 0 to 100 with 40 of text, rows 0, 1 and 2 give 100,
  // 70 and 40.
  float top = row == 0 ? rect.w : row == 1 ? (rect.y + rect.w + total) * 0.5f : rect.y + total;
  static constexpr Vec2 kUnit[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  for (std::size_t li = 0; li < lines_.size(); ++li) {
    auto [a, b] = lines_[li];
    float w = 0;
    for (std::size_t k = a; k < b; ++k) w += runs_[k].advance;
    float x = column == 0 ? rect.x : column == 1 ? (rect.x + rect.z - w) * 0.5f : rect.z - w;
    // Snaps the line's start to whole picture pixels, which are half screen pixels at output_scale
    // 2. Advances within the line are not rounded.
    const float baseline = std::round((top - ascent - line_height * li) * out_scale) / out_scale;
    x = std::round(x * out_scale) / out_scale;
    for (std::size_t k = a; k < b; ++k) {
      const Run& r = runs_[k];
      const Glyph& g = font_.Get(r.cp, size, r.bold);
      // A glyph without a place in the atlas draws nothing but still takes up its advance.
      if (g.packed) {
        const float x0 = x + g.left * shrink, y1 = baseline + g.top * shrink;
        const float x1 = x0 + g.width * shrink, y0 = y1 - g.height * shrink;
        const Vec2 corners[4] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
        const std::size_t at = target_->vertices.size();
        AddPolygon(kUnit, 4, corners, r.color, nullptr, true);
        // Atlas rows run top-down.
        static constexpr int kCorner[6] = {0, 1, 2, 0, 2, 3};  // the fan's two triangles
        // Replaces the solid coordinates AddPolygon has just written. kCorner repeats the order of
        // its fan, so the two must change together; the bottom of the quad takes v1 and the top
        // v0.
        for (std::size_t v = at; v < target_->vertices.size(); ++v) {
          const Vec2 u = kUnit[kCorner[(v - at) % 6]];
          target_->vertices[v].uv = Vec2(g.u0 + (g.u1 - g.u0) * u.x, g.v1 + (g.v0 - g.v1) * u.y);
        }
      }
      x += r.advance;
    }
  }
}

Color DrawListBuilder::ParseColor(const std::string& value, Color fallback) {
  std::string v = value;
  // Drops the first and last characters when the value opens with a quote, so "red" in quotes
  // matches the name.
  if (!v.empty() && (v.front() == '"' || v.front() == '\'')) v = v.substr(1, v.size() >= 2 ? v.size() - 2 : 0);
  static const std::pair<const char*, Color> kNamed[] = {
      {"white", Color::white}, {"black", Color::black},   {"red", Color::red},   {"green", Color::green},
      {"blue", Color::blue},   {"yellow", Color::yellow}, {"cyan", Color::cyan}, {"magenta", Color::magenta},
      {"grey", Color::gray},   {"gray", Color::gray}};
  for (const auto& [name, c] : kNamed)
    if (v == name) return c;
  if (v.size() != 7 && v.size() != 9) return fallback;
  if (v[0] != '#') return fallback;
  unsigned bytes[4] = {0, 0, 0, 255};
  // Reads 3 pairs for #RRGGBB and 4 for #RRGGBBAA; without the fourth, alpha stays 255.
  for (std::size_t k = 0; k + 1 < v.size() / 2 + 1 && k < 4; ++k) {
    const std::string pair = v.substr(1 + 2 * k, 2);
    if (pair.size() < 2) break;
    char* end = nullptr;
    const unsigned long byte = std::strtoul(pair.c_str(), &end, 16);
    if (end != pair.c_str() + 2) return fallback;
    bytes[k] = static_cast<unsigned>(byte);
  }
  // Alpha is scaled by the surrounding colour's, so faded text stays faded: #FF800080 inside a
  // colour of alpha 0.5 ends at about 0.25.
  return {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f * fallback.a};
}

}  // namespace tb::present
