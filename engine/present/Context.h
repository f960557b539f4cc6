// Where the renderer's OpenGL ES 3 context comes from: an SDL window (whose
// mouse feeds the primary pointer) or EGL on Mesa with no surface at all,
// which needs no display server. Each is one file: SdlWindow.cpp, EglContext.cpp.
#pragma once

#include <memory>
#include <string>

namespace tb {
class Engine;
}

namespace tb::present {

class Context {
 public:
  virtual ~Context() = default;
  // The size to draw at: the window's drawable, or the picture's.
  virtual void DrawableSize(int& width, int& height) = 0;
  // Events since the last call; false once the window should close.
  virtual bool Poll(Engine& engine) = 0;
  virtual void Swap() = 0;
  virtual bool shows() const = 0;  // a window (else off-screen)
};

// Null with a one-line error.
std::unique_ptr<Context> OpenWindow(const std::string& title, int screen_width, int screen_height, std::string& error);
std::unique_ptr<Context> OpenOffscreen(int width, int height, std::string& error);

}  // namespace tb::present
