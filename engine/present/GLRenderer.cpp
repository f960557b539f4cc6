/*
 * Draws a finished DrawList with OpenGL ES 3. Init has to succeed before the first Draw, and a GL
 * context must be current for every call from Init to the destructor. Draw renders the cameras
 * with a target texture first, then the screen cameras, then the interface on top, into the
 * off-screen target if UseOffscreenTarget made one, otherwise into framebuffer 0. Meshes and
 * camera textures are cached in State by address, while world and interface vertices are uploaded
 * anew each frame. Show and ReadPixels copy the off-screen picture out afterwards.
 */
#include "engine/present/GLRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/present/Font.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace tb::present {

namespace {

// Light is worked out per vertex and interpolated. The push along the normal happens in model
// space, before uMvp, so the model's scale enlarges it. The array size and loop bound of 2 have to
// match DrawList::kMaxLights, which sets how many entries DrawPass uploads.
const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uMvp;
uniform mat3 uNormalMatrix;
uniform float uPush;
uniform vec3 uLightDirection[2];
uniform vec3 uLightColor[2];
uniform int uLights;
uniform vec3 uAmbient;
uniform vec4 uColor;
uniform int uLit;
out vec4 vColor;
void main() {
  gl_Position = uMvp * vec4(aPosition + aNormal * uPush, 1.0);
  vec3 light = uAmbient;
  if (uLit == 1) {
    vec3 n = normalize(uNormalMatrix * aNormal);
    for (int i = 0; i < 2; ++i)
      if (i < uLights) light += max(dot(n, uLightDirection[i]), 0.0) * uLightColor[i];
  } else {
    light = vec3(1.0);
  }
  vColor = vec4(uColor.rgb * light, uColor.a);
}
)";

// Shared by the mesh and world programs, whose vertex shaders both hand over a finished vColor.
const char* kColorFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 oColor;
void main() { oColor = vColor; }
)";

// Positions are already in world space, so uMvp is the camera's view-projection alone.
const char* kWorldVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uMvp;
out vec4 vColor;
void main() {
  gl_Position = uMvp * vec4(aPosition, 1.0);
  vColor = aColor;
}
)";

// Maps screen pixels to clip space with y upwards: on a screen 800 wide, x = 0 gives -1, 400 gives
// 0 and 800 gives 1. Three programs share this shader, each with its own copy of uScreen.
const char* kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
  vUv = aUv;
  vColor = aColor;
}
)";

// Shapes and glyphs: the atlas's coverage is the alpha (flat shapes sample its solid texel).
const char* kUiFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uAtlas;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;
void main() { oColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv).r); }
)";

// Flat shapes: no texture to sample, the cheapest fragments on a software renderer.
const char* kFlatFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;
void main() { oColor = vColor; }
)";

// A camera's target texture shown on the interface.
const char* kViewFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uAtlas;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;
void main() { oColor = texture(uAtlas, vUv) * vColor; }
)";

// Returns 0 on failure, with the driver's log, cut to the buffer, in `error`; the failed shader is
// deleted here, so the caller has nothing to free.
GLuint Compile(GLenum kind, const char* source, std::string& error) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[512] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = std::string("a shader does not compile: ") + log;
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

GLuint Link(const char* vertex, const char* fragment, std::string& error) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertex, error);
  // When the vertex shader failed, fs is 0 as well and `error` keeps its message, so the one test
  // below covers both.
  const GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, fragment, error) : 0;
  if (!fs) {
    if (vs) glDeleteShader(vs);
    return 0;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // GL keeps an attached shader alive until its program goes, so from here on deleting the program
  // is enough.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    error = "a shader program does not link";
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

struct GpuMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  std::vector<std::pair<GLsizei, GLsizei>> sub_meshes;  // first index, count
  // What the mesh looked like at upload: a change uploads it again.
  int vertex_count = 0;
  // The index count over all sub-meshes together.
  std::size_t index_count = 0;
  // Compared as an address only and never read through, so it may outlive the vertex storage it
  // came from.
  const void* vertex_data = nullptr;
  std::uint64_t last_used = 0;
};

// A name of 0 means the part was not made: off-screen targets use a colour renderbuffer, camera
// views a texture.
struct RenderTarget {
  GLuint fbo = 0, color = 0, depth = 0;
  GLuint texture = 0;  // for camera targets shown on the interface
  int width = 0, height = 0;
};

void Release(RenderTarget& t) {
  if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
  if (t.color) glDeleteRenderbuffers(1, &t.color);
  if (t.depth) glDeleteRenderbuffers(1, &t.depth);
  if (t.texture) glDeleteTextures(1, &t.texture);
  // Clearing the names makes a second Release do nothing, and the zero fbo makes View build the
  // target again.
  t = {};
}

}  // namespace

struct GLRenderer::State {
  GLuint mesh_program = 0, world_program = 0, ui_program = 0, view_program = 0, flat_program = 0;
  // GL silently ignores a uniform set at location -1, so a uniform the driver dropped needs no
  // special case.
  GLint u_mvp = -1, u_normal = -1, u_push = -1, u_light_dir = -1, u_light_color = -1, u_lights = -1, u_ambient = -1,
        u_color = -1, u_lit = -1;
  GLint u_world_mvp = -1, u_screen = -1, u_atlas = -1, u_view_screen = -1, u_view_texture = -1, u_flat_screen = -1;
  GLuint world_vao = 0, world_vbo = 0, ui_vao = 0, ui_vbo = 0;
  GLuint atlas = 0;
  std::unordered_map<const Mesh*, GpuMesh> meshes;
  std::unordered_map<const Texture2D*, RenderTarget> views;  // cameras' target textures
  RenderTarget offscreen, resolve;                           // multisampled target and its single-sample copy
  // The count after clamping to the driver's limit; above 1, the picture has to pass through
  // `resolve` before it can be read.
  int samples = 1;
  // Counts Draw calls; Upload stamps it on each mesh used, and the end of Draw measures age
  // against it.
  std::uint64_t frame = 0;
  std::vector<float> scratch;
  std::vector<GLuint> indices;

  GpuMesh* Upload(const Mesh& mesh);
  void DrawPass(const DrawList& list, const CameraView& view);
  void UpdateAtlas(Font& font);
  RenderTarget& View(const Texture2D& texture);
};

// Makes no GL call, so the renderer may be built before a context is current.
GLRenderer::GLRenderer() : s_(std::make_unique<State>()) {}

// Needs the context still current. The zero tests let it run after an Init that failed halfway.
GLRenderer::~GLRenderer() {
  State& s = *s_;
  for (auto& [mesh, g] : s.meshes) {
    glDeleteVertexArrays(1, &g.vao);
    glDeleteBuffers(1, &g.vbo);
    glDeleteBuffers(1, &g.ibo);
  }
  for (auto& [texture, t] : s.views) Release(t);
  Release(s.offscreen);
  Release(s.resolve);
  if (s.atlas) glDeleteTextures(1, &s.atlas);
  for (GLuint vao : {s.world_vao, s.ui_vao})
    if (vao) glDeleteVertexArrays(1, &vao);
  for (GLuint vbo : {s.world_vbo, s.ui_vbo})
    if (vbo) glDeleteBuffers(1, &vbo);
  for (GLuint p : {s.mesh_program, s.world_program, s.ui_program, s.view_program, s.flat_program})
    if (p) glDeleteProgram(p);
}

bool GLRenderer::Init(std::string& error) {
  State& s = *s_;
  s.mesh_program = Link(kMeshVertex, kColorFragment, error);
  // Each program is linked only if the one before it was, so `error` keeps the first failure and
  // testing the last program covers all five.
  s.world_program = s.mesh_program ? Link(kWorldVertex, kColorFragment, error) : 0;
  s.ui_program = s.world_program ? Link(kUiVertex, kUiFragment, error) : 0;
  s.view_program = s.ui_program ? Link(kUiVertex, kViewFragment, error) : 0;
  s.flat_program = s.view_program ? Link(kUiVertex, kFlatFragment, error) : 0;
  if (!s.flat_program) return false;
  const auto at = [&](GLuint p, const char* name) { return glGetUniformLocation(p, name); };
  s.u_mvp = at(s.mesh_program, "uMvp");
  s.u_normal = at(s.mesh_program, "uNormalMatrix");
  s.u_push = at(s.mesh_program, "uPush");
  s.u_light_dir = at(s.mesh_program, "uLightDirection");
  s.u_light_color = at(s.mesh_program, "uLightColor");
  s.u_lights = at(s.mesh_program, "uLights");
  s.u_ambient = at(s.mesh_program, "uAmbient");
  s.u_color = at(s.mesh_program, "uColor");
  s.u_lit = at(s.mesh_program, "uLit");
  s.u_world_mvp = at(s.world_program, "uMvp");
  s.u_screen = at(s.ui_program, "uScreen");
  s.u_atlas = at(s.ui_program, "uAtlas");
  s.u_view_screen = at(s.view_program, "uScreen");
  s.u_view_texture = at(s.view_program, "uAtlas");
  s.u_flat_screen = at(s.flat_program, "uScreen");

  glGenVertexArrays(1, &s.world_vao);
  glGenBuffers(1, &s.world_vbo);
  // The vertex array records which buffer each attribute reads at the moment of
  // glVertexAttribPointer, so the buffer must be bound first. Draw can then refill the same buffer
  // without setting the attributes again.
  glBindVertexArray(s.world_vao);
  glBindBuffer(GL_ARRAY_BUFFER, s.world_vbo);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ColorVertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(ColorVertex),
                        reinterpret_cast<void*>(offsetof(ColorVertex, color)));

  glGenVertexArrays(1, &s.ui_vao);
  glGenBuffers(1, &s.ui_vbo);
  glBindVertexArray(s.ui_vao);
  glBindBuffer(GL_ARRAY_BUFFER, s.ui_vbo);
  const GLsizei stride = sizeof(UiVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, color)));
  glBindVertexArray(0);

  glGenTextures(1, &s.atlas);
  glBindTexture(GL_TEXTURE_2D, s.atlas);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Storage only: the texels arrive with the first UpdateAtlas, because a new Font starts out
  // dirty.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Font::kAtlasSize, Font::kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
  // Glyphs are drawn at their own pixel size: nearest texels are exact and cheapest.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (glGetError() != GL_NO_ERROR) {
    error = "OpenGL refused the renderer's buffers";
    return false;
  }
  return true;
}

bool GLRenderer::UseOffscreenTarget(int width, int height, int samples, std::string& error) {
  State& s = *s_;
  // Old targets go first, so the method can be called again for another size or sample count.
  Release(s.offscreen);
  Release(s.resolve);
  GLint max_samples = 1;
  glGetIntegerv(GL_MAX_SAMPLES, &max_samples);
  s.samples = std::clamp(samples, 1, std::max(max_samples, 1));
  // Colour and depth take the same sample count, as a framebuffer is incomplete when they differ.
  // A count of 0 asks for ordinary single-sample storage.
  const auto make = [&](RenderTarget& t, int n) {
    t.width = width;
    t.height = height;
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glGenRenderbuffers(1, &t.color);
    glBindRenderbuffer(GL_RENDERBUFFER, t.color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, n > 1 ? n : 0, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.color);
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, n > 1 ? n : 0, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  };
  // The resolve copy is made only for a multisampled picture; with one sample, Resolved hands out
  // the off-screen framebuffer itself.
  if (!make(s.offscreen, s.samples) || (s.samples > 1 && !make(s.resolve, 1))) {
    error = "OpenGL cannot make an off-screen picture of " + std::to_string(width) + " x " + std::to_string(height);
    return false;
  }
  return true;
}

GpuMesh* GLRenderer::State::Upload(const Mesh& mesh) {
  GpuMesh& g = meshes[&mesh];
  // Stamped before the early return below, otherwise a cached mesh in constant use would be thrown
  // out at the end of Draw.
  g.last_used = frame;
  const auto& vertices = mesh.vertices();
  std::size_t index_count = 0;
  for (int k = 0; k < mesh.subMeshCount(); ++k) index_count += mesh.GetTriangles(k).size();
  // Reuses the buffers while both counts and the address of the vertex storage are the same as at
  // the last upload.
  if (g.vao && g.vertex_count == mesh.vertexCount() && g.index_count == index_count && g.vertex_data == vertices.data())
    return &g;
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
  }
  g.vertex_count = mesh.vertexCount();
  g.index_count = index_count;
  g.vertex_data = vertices.data();
  // Without normals, each vertex takes the sum of its faces' normals.
  std::vector<Vec3> normals = mesh.normals();
  if (normals.size() != vertices.size()) {
    normals.assign(vertices.size(), Vec3(0));
    for (int k = 0; k < mesh.subMeshCount(); ++k) {
      const auto& t = mesh.GetTriangles(k);
      // Indices left over after the last whole triangle are ignored.
      for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        // The cross product is left unnormalised: its length is twice the triangle's area, so
        // larger faces weigh more in the sum.
        const Vec3 n = glm::cross(vertices[t[i + 1]] - vertices[t[i]], vertices[t[i + 2]] - vertices[t[i]]);
        for (int j = 0; j < 3; ++j) normals[t[i + j]] += n;
      }
    }
    // A vertex in no triangle, or whose faces cancel out, has a zero sum that cannot be
    // normalised; it gets the up vector instead.
    for (Vec3& n : normals) n = glm::length(n) > 0 ? glm::normalize(n) : Vec3(0, 1, 0);
  }
  // Six floats a vertex, position then normal: vertex 2 fills floats 12 to 17. The stride and
  // offset given to glVertexAttribPointer below must match.
  scratch.resize(vertices.size() * 6);
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    std::copy_n(&vertices[i].x, 3, &scratch[i * 6]);
    std::copy_n(&normals[i].x, 3, &scratch[i * 6 + 3]);
  }
  indices.clear();
  g.sub_meshes.clear();
  for (int k = 0; k < mesh.subMeshCount(); ++k) {
    const auto& t = mesh.GetTriangles(k);
    // The start is taken before the indices are appended: sub-meshes of 6 and 3 indices become (0,
    // 6) and (6, 3). All of them index the one vertex array, so no index needs shifting.
    g.sub_meshes.emplace_back(static_cast<GLsizei>(indices.size()), static_cast<GLsizei>(t.size()));
    indices.insert(indices.end(), t.begin(), t.end());
  }
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch.size() * sizeof(float)), scratch.data(),
               GL_STATIC_DRAW);
  // The index buffer binding belongs to the vertex array, so this must happen while g.vao is
  // bound; DrawPass then binds only the vertex array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
  glBindVertexArray(0);
  return &g;
}

// Returns the target that stands for a camera texture, building it on first use and again when the
// texture's size changes. Building leaves the new framebuffer bound, so callers bind the one they
// want afterwards.
RenderTarget& GLRenderer::State::View(const Texture2D& texture) {
  RenderTarget& t = views[&texture];
  // GL cannot attach an image of zero size, so an empty texture gets one pixel.
  const int w = std::max(texture.width(), 1), h = std::max(texture.height(), 1);
  if (t.fbo && t.width == w && t.height == h) return t;
  Release(t);
  t.width = w;
  t.height = h;
  glGenFramebuffers(1, &t.fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
  glGenTextures(1, &t.texture);
  glBindTexture(GL_TEXTURE_2D, t.texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The default minifying filter needs mipmaps; without this the texture, having one level, would
  // be incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0);
  glGenRenderbuffers(1, &t.depth);
  glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
  return t;
}

// Draws the meshes and then the world triangles as one camera sees them. The caller has already
// bound the framebuffer, set the viewport and cleared.
void GLRenderer::State::DrawPass(const DrawList& list, const CameraView& view) {
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glUseProgram(mesh_program);
  glUniform3fv(u_light_dir, DrawList::kMaxLights, &list.light_direction[0].x);
  glUniform3fv(u_light_color, DrawList::kMaxLights, &list.light_color[0].x);
  glUniform1i(u_lights, list.light_count);
  glUniform3fv(u_ambient, 1, &list.ambient.x);
  for (const MeshItem& item : list.meshes) {
    // One bit of the mask per layer: layer 5 shows when bit 5 (value 32) is set, and the mask -1
    // shows every layer. The & 31 keeps the shift in range, so layer 33 tests bit 1.
    if (!((view.layer_mask >> (item.layer & 31)) & 1)) continue;
    GpuMesh* g = Upload(*item.mesh);
    const Mat4 mvp = view.view_proj * item.model;
    // The inverse transpose keeps normals perpendicular to the surface under uneven scale: with x
    // scaled by 2, the normal (1, 1, 0) becomes (0.5, 1, 0) before the shader normalises it.
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix4fv(u_mvp, 1, GL_FALSE, &mvp[0][0]);
    glUniformMatrix3fv(u_normal, 1, GL_FALSE, &normal[0][0]);
    glBindVertexArray(g->vao);
    if (item.outlined) {
      // The back faces pushed out along the normals, behind the mesh.
      const float scale = std::max({glm::length(Vec3(item.model[0])), glm::length(Vec3(item.model[1])),
                                    glm::length(Vec3(item.model[2])), 1e-4f});
      glEnable(GL_CULL_FACE);
      // Dropping front faces leaves only the back ones, which relies on the clockwise winding set
      // in Draw.
      glCullFace(GL_FRONT);
      // The shader pushes in model space, so dividing by the largest axis scale cancels the
      // model's own: width 2 at scale 2 pushes 0.012 in the model and 0.024 in the world. The
      // lower bound of 1e-4 prevents a division by zero.
      glUniform1f(u_push, item.outline_width * 0.012f / scale);
      glUniform1i(u_lit, 0);
      glUniform4f(u_color, item.outline.r, item.outline.g, item.outline.b, item.outline.a);
      for (const auto& [first, count] : g->sub_meshes)
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(first * sizeof(GLuint)));
      // Off again before the mesh itself, which is drawn with both sides.
      glDisable(GL_CULL_FACE);
    }
    // Uniforms keep their values between draws, so the outline's push has to be undone.
    glUniform1f(u_push, 0);
    glUniform1i(u_lit, item.lit ? 1 : 0);
    for (std::size_t k = 0; k < g->sub_meshes.size(); ++k) {
      // The list must hold one colour per sub-mesh from first_color on; nothing here checks the
      // index.
      const Color& c = list.colors[item.first_color + k];
      // An almost transparent sub-mesh is skipped altogether, since drawing it would still write
      // depth and hide what lies behind.
      if (c.a <= 0.002f) continue;
      glUniform4f(u_color, c.r, c.g, c.b, c.a);
      const auto [first, count] = g->sub_meshes[k];
      glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(first * sizeof(GLuint)));
    }
  }
  if (!list.world.empty()) {
    // World triangles are tested against the meshes' depth but write none, so they blend over one
    // another in batch order instead of cutting each other out.
    glDepthMask(GL_FALSE);
    glUseProgram(world_program);
    glUniformMatrix4fv(u_world_mvp, 1, GL_FALSE, &view.view_proj[0][0]);
    glBindVertexArray(world_vao);
    for (const WorldBatch& b : list.world_batches)
      if ((view.layer_mask >> (b.layer & 31)) & 1) glDrawArrays(GL_TRIANGLES, b.first, b.count);
    // glClear obeys the depth mask too: left off, the next camera could not clear its depth.
    glDepthMask(GL_TRUE);
  }
  glBindVertexArray(0);
}

// Sends the whole atlas again if a glyph was added or the atlas restarted. It must run after the
// list's texts have asked for their glyphs and before the interface is drawn.
void GLRenderer::State::UpdateAtlas(Font& font) {
  if (!font.dirty) return;
  glBindTexture(GL_TEXTURE_2D, atlas);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Font::kAtlasSize, Font::kAtlasSize, GL_RED, GL_UNSIGNED_BYTE,
                  font.atlas().data());
  font.dirty = false;
}

void GLRenderer::Draw(const DrawList& list, Font& font, int width, int height) {
  State& s = *s_;
  ++s.frame;
  const GLuint screen_fbo = s.offscreen.fbo;
  // The off-screen target's size replaces the arguments, which count only when drawing straight to
  // framebuffer 0.
  if (screen_fbo) {
    width = s.offscreen.width;
    height = s.offscreen.height;
  }
  glFrontFace(GL_CW);  // front faces wind clockwise
  glEnable(GL_BLEND);
  // Alpha has its own factors so that an opaque picture stays opaque: half-transparent over alpha
  // 1 gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75. Camera textures need
  // this, as the interface blends them by their alpha.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Uploaded once, before any camera, because every DrawPass of the frame reads the same buffer.
  glBindBuffer(GL_ARRAY_BUFFER, s.world_vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.world.size() * sizeof(ColorVertex)), list.world.data(),
               GL_STREAM_DRAW);

  // Cameras that draw into textures first: the interface may show them.
  for (const CameraView& view : list.cameras) {
    if (!view.target) continue;
    RenderTarget& t = s.View(*view.target);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glViewport(0, 0, t.width, t.height);
    // glClear is limited by the scissor box, so it must be off to clear the whole target.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(view.clear.r, view.clear.g, view.clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    s.DrawPass(list, view);
  }

  // The engine's screen fitted into the drawable, bars around it.
  const float sw = static_cast<float>(std::max(list.screen_width, 1));
  const float sh = static_cast<float>(std::max(list.screen_height, 1));
  // The smaller ratio keeps the whole screen visible: 800 x 600 in 1600 x 900 gives min(2, 1.5) =
  // 1.5, a picture of 1200 x 900 at x = 200, y = 0.
  const float fit = std::min(width / sw, height / sh);
  const int vw = std::max(1, static_cast<int>(std::lround(sw * fit)));
  const int vh = std::max(1, static_cast<int>(std::lround(sh * fit)));
  const int vx = (width - vw) / 2, vy = (height - vh) / 2;
  glBindFramebuffer(GL_FRAMEBUFFER, screen_fbo);
  glDisable(GL_SCISSOR_TEST);
  const bool camera_clears =
      std::any_of(list.cameras.begin(), list.cameras.end(), [](const CameraView& v) { return !v.target; });
  if (vw != width || vh != height || !camera_clears) {  // bars, or nothing else clears
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  glViewport(vx, vy, vw, vh);
  // glClear ignores the viewport, so only the scissor keeps a camera's clear colour out of the
  // bars.
  glEnable(GL_SCISSOR_TEST);
  glScissor(vx, vy, vw, vh);
  for (const CameraView& view : list.cameras) {
    if (view.target) continue;
    glClearColor(view.clear.r, view.clear.g, view.clear.b, 1);
    // Depth is cleared for each camera, so a later one draws over the earlier ones whatever their
    // distances; without clear_color their picture stays as the background.
    glClear(view.clear_color ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
    s.DrawPass(list, view);
  }

  // The interface, in screen pixels.
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  s.UpdateAtlas(font);
  // Uniform values belong to one program, so the screen size is set in each of the three.
  // ui_program comes last because `current` below starts with it.
  glUseProgram(s.view_program);
  glUniform2f(s.u_view_screen, sw, sh);
  glUniform1i(s.u_view_texture, 0);
  glUseProgram(s.flat_program);
  glUniform2f(s.u_flat_screen, sw, sh);
  glUseProgram(s.ui_program);
  glUniform2f(s.u_screen, sw, sh);
  glUniform1i(s.u_atlas, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, s.atlas);
  glBindVertexArray(s.ui_vao);
  glBindBuffer(GL_ARRAY_BUFFER, s.ui_vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.ui.size() * sizeof(UiVertex)), list.ui.data(),
               GL_STREAM_DRAW);
  GLuint current = s.ui_program;
  const auto use = [&](GLuint program) {
    if (program != current) glUseProgram(program);
    current = program;
  };
  for (const UiBatch& b : list.ui_batches) {
    if (b.clipped) {
      // Edges round outwards, so partly covered pixels stay visible: with fit 1.5 and vx 200, a
      // clip from 10.4 to 20.2 covers 215 to 231.
      const int x0 = vx + static_cast<int>(std::floor(b.clip.x * fit)),
                y0 = vy + static_cast<int>(std::floor(b.clip.y * fit));
      const int x1 = vx + static_cast<int>(std::ceil(b.clip.z * fit)),
                y1 = vy + static_cast<int>(std::ceil(b.clip.w * fit));
      const int cx0 = std::max(x0, vx), cy0 = std::max(y0, vy);
      const int cx1 = std::min(x1, vx + vw), cy1 = std::min(y1, vy + vh);
      // An empty box is skipped rather than set: glScissor rejects a negative size and would leave
      // the previous batch's box in force.
      if (cx1 <= cx0 || cy1 <= cy0) continue;
      glScissor(cx0, cy0, cx1 - cx0, cy1 - cy0);
    } else {
      // The box of an earlier clipped batch would otherwise still apply.
      glScissor(vx, vy, vw, vh);
    }
    if (b.texture) {
      // Looks up without creating, so a texture no camera has drawn into gets no target. Entries
      // outlast the frame, so a texture whose camera has stopped still shows its last picture.
      auto it = s.views.find(b.texture);
      if (it == s.views.end()) continue;  // its camera drew nothing this frame
      use(s.view_program);
      glBindTexture(GL_TEXTURE_2D, it->second.texture);
      glDrawArrays(GL_TRIANGLES, b.first, b.count);
      // Glyph batches that follow expect the atlas on this texture unit.
      glBindTexture(GL_TEXTURE_2D, s.atlas);
      continue;
    }
    use(b.glyphs ? s.ui_program : s.flat_program);
    glDrawArrays(GL_TRIANGLES, b.first, b.count);
  }
  glBindVertexArray(0);
  // Besides clears, the scissor would also cut the blits in Resolved and Show.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);

  // Meshes not drawn for a while (a level that ended) give their buffers back.
  for (auto it = s.meshes.begin(); it != s.meshes.end();) {
    // At frame 500 a mesh last used in frame 379 goes and one from 380 stays. The key is not
    // dereferenced, so the Mesh itself may already be gone.
    if (s.frame - it->second.last_used > 120) {
      glDeleteVertexArrays(1, &it->second.vao);
      glDeleteBuffers(1, &it->second.vbo);
      glDeleteBuffers(1, &it->second.ibo);
      it = s.meshes.erase(it);
    } else {
      ++it;
    }
  }
}

// The single-sample framebuffer holding the last frame.
static GLuint Resolved(const RenderTarget& offscreen, const RenderTarget& resolve, int samples) {
  if (samples <= 1) return offscreen.fbo;
  const int w = offscreen.width, h = offscreen.height;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, offscreen.fbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolve.fbo);
  // A multisampled source allows no scaling or shifting, so both rectangles are the same; the blit
  // averages the samples.
  glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  return resolve.fbo;
}

void GLRenderer::Show() {
  State& s = *s_;
  const int w = s.offscreen.width, h = s.offscreen.height;
  // Resolved changes both framebuffer bindings, so it runs before either is set for the copy to
  // framebuffer 0. The copy is unscaled and starts at the lower-left corner; the off-screen target
  // must exist.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Resolved(s.offscreen, s.resolve, s.samples));
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Gives the off-screen picture as rows from top to bottom, four bytes a pixel, resizing `rgba` to
// fit. It waits until the GPU has finished drawing.
void GLRenderer::ReadPixels(std::vector<std::uint8_t>& rgba) {
  State& s = *s_;
  const int w = s.offscreen.width, h = s.offscreen.height;
  glBindFramebuffer(GL_FRAMEBUFFER, Resolved(s.offscreen, s.resolve, s.samples));
  std::vector<std::uint8_t> bottom_up(static_cast<std::size_t>(w) * h * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());
  rgba.resize(bottom_up.size());
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  // GL returns the bottom row first, so rows are copied in reverse: with h = 3, output row 0 comes
  // from row 2.
  for (int y = 0; y < h; ++y) std::copy_n(&bottom_up[(h - 1 - y) * row], row, &rgba[y * row]);
  for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // the picture is opaque
}

// Blocks until the GPU has carried out every command issued so far.
void GLRenderer::Finish() { glFinish(); }

}  // namespace tb::present
