// Draws a DrawList with OpenGL ES 3 on the current context: the cameras'
// meshes lit by the scene's directional lights plus ambient, outlines as
// pushed-out back faces, world geometry, then the interface in screen
// pixels with its clip rectangles. Every OpenGL call of the renderer is in
// GLRenderer.cpp; the window and the off-screen context only make a context
// current and say where to draw.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/present/DrawList.h"

namespace tb::present {

class Font;

class GLRenderer {
 public:
  GLRenderer();
  ~GLRenderer();
  GLRenderer(const GLRenderer&) = delete;
  GLRenderer& operator=(const GLRenderer&) = delete;

  // Compiles the shaders on the current context; false with a one-line error.
  bool Init(std::string& error);
  // An off-screen target of w x h pixels (multisampled when samples > 1),
  // drawn into from then on instead of the context's own framebuffer.
  bool UseOffscreenTarget(int width, int height, int samples, std::string& error);
  // Draws into the target (or the context's framebuffer of the given size),
  // the engine's screen fitted inside it with its aspect kept.
  void Draw(const DrawList& list, Font& font, int width, int height);
  // Copies the off-screen target into the context's own framebuffer (a window).
  void Show();
  // The off-screen target's pixels, RGBA, top row first.
  void ReadPixels(std::vector<std::uint8_t>& rgba);
  // Waits for the GPU to finish (benchmarks).
  void Finish();

 private:
  struct State;
  std::unique_ptr<State> s_;
};

}  // namespace tb::present
