/*
 * Opens a resizable desktop window with an OpenGL ES 3 context through SDL and passes its mouse
 * events to the engine's input system. Sizes come in two units: drawing uses drawable pixels,
 * while mouse events arrive in window points and are mapped to the engine's screen by ToScreen.
 * OpenWindow hands out a window only after Open has succeeded, so the remaining methods can rely
 * on both handles being set.
 */
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/present/Context.h"

namespace tb::present {

namespace {

class SdlWindow : public Context {
 public:
  // Open can fail part-way, so either handle may still be null. The context goes before the window
  // it was created for.
  ~SdlWindow() override {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    // The video subsystem stays up until the process ends: shutting it down
    // unloads the GL driver, whose lasting allocations would then read as
    // leaks of no module.
  }

  bool Open(const std::string& title, int screen_width, int screen_height, std::string& error) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
      error = "no display for a window (DISPLAY or WAYLAND_DISPLAY is not set)";
      return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error = std::string("no display for a window: ") + SDL_GetError();
      return false;
    }
    // A window needs a desktop: SDL's console and off-screen drivers show nobody anything.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver != "x11" && driver != "wayland") {
      error = "no display for a window (DISPLAY or WAYLAND_DISPLAY is not set)";
      return false;
    }
    // The portrait screen scaled to fit the display (most of its height).
    SDL_Rect usable{0, 0, 1280, 1024};
    // If SDL cannot report the bounds, the 1280 x 1024 set above stays in use.
    SDL_GetDisplayUsableBounds(0, &usable);
    // The tightest limit wins: 90% of the usable height, 90% of the width, or half size. For a
    // 1080 x 1920 screen on 1280 x 1024 that is 0.48 from the height, giving a window of 518 x
    // 922.
    const float fit = std::min({0.9f * usable.h / screen_height, 0.9f * usable.w / screen_width, 0.5f});
    const int w = std::max(90, static_cast<int>(std::lround(screen_width * fit)));
    const int h = std::max(160, static_cast<int>(std::lround(screen_height * fit)));
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
      error = std::string("cannot open a window: ") + SDL_GetError();
      return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    // Made current here because the renderer's OpenGL calls act on whichever context is current.
    if (!context_ || SDL_GL_MakeCurrent(window_, context_) != 0) {
      error = std::string("no OpenGL ES 3 context for the window: ") + SDL_GetError();
      return false;
    }
    SDL_GL_SetSwapInterval(0);  // the frame loop keeps its own 60 frames a second
    return true;
  }

  // Pixels, not window points; on a high-DPI display this can be larger than the size the window
  // was created with.
  void DrawableSize(int& width, int& height) override { SDL_GL_GetDrawableSize(window_, &width, &height); }

  // Empties the whole event queue even after a close request, so later mouse events in the same
  // batch still reach the input system. Moves are passed on whether or not a button is held;
  // presses and releases only for the left button.
  bool Poll(Engine& engine) override {
    InputSystem& input = engine.System<InputSystem>();
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          open = false;
          break;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
          break;
        case SDL_KEYDOWN:
          if (e.key.keysym.sym == SDLK_ESCAPE) open = false;
          break;
        case SDL_MOUSEBUTTONDOWN:
          if (e.button.button == SDL_BUTTON_LEFT) input.Press(ToScreen(engine, e.button.x, e.button.y));
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.button == SDL_BUTTON_LEFT) input.Release(ToScreen(engine, e.button.x, e.button.y));
          break;
        case SDL_MOUSEMOTION:
          input.Move(ToScreen(engine, e.motion.x, e.motion.y));
          break;
        default:
          break;
      }
    }
    return open;
  }

  void Swap() override { SDL_GL_SwapWindow(window_); }
  bool shows() const override { return true; }

 private:
  // Window points (top-left origin) to the engine's screen pixels
  // (bottom-left origin), through the same fit the drawing uses.
  Vec2 ToScreen(const Engine& engine, int x, int y) const {
    int ww = 1, wh = 1;
    // Window points are the unit of SDL's mouse coordinates, so the drawable size would give wrong
    // positions on a high-DPI display.
    SDL_GetWindowSize(window_, &ww, &wh);
    const float sw = static_cast<float>(engine.screenWidth()), sh = static_cast<float>(engine.screenHeight());
    const float fit = std::min(ww / sw, wh / sh);
    // The empty margin on each side of the centred picture. A 600 x 960 window showing a 1080 x
    // 1920 screen has a fit of 0.5, so vx is 30 and vy is 0.
    const float vx = (ww - sw * fit) / 2, vy = (wh - sh * fit) / 2;
    // The added half aims at the middle of the point, and subtracting from sh flips the y axis.
    // With the margins above, point (30, 0) becomes (1, 1919). Points in the margins are not
    // clamped and land outside the screen's range.
    return {(x + 0.5f - vx) / fit, sh - (y + 0.5f - vy) / fit};
  }

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

}  // namespace

// Returns null with the error set on failure; whatever Open had already created is then released
// by the destructor.
std::unique_ptr<Context> OpenWindow(const std::string& title, int screen_width, int screen_height, std::string& error) {
  auto window = std::make_unique<SdlWindow>();
  if (!window->Open(title, screen_width, screen_height, error)) return nullptr;
  return window;
}

}  // namespace tb::present
