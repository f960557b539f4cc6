// Shows the running engine: a window whose mouse is the primary pointer, or
// off-screen pictures. It lives in its own library (libtb_present) that the
// game's libraries never link; the executable loads it by name only when
// asked to draw, so a headless run never loads OpenGL, EGL or SDL. Drawing
// reads the scene and never changes it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tb {

class Engine;

struct PresentOptions {
  bool window = false;
  // The picture's size; a window starts at the screen fitted to the display.
  int width = 540;
  int height = 960;
  // Multisampling: smoother edges for pictures; a window on the software
  // renderer keeps its 60 frames a second without.
  int samples = 4;
  int window_samples = 1;
  std::string font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::string bold_font = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  std::string title = "toyblocks";
};

class Presenter {
 public:
  virtual ~Presenter() = default;
  // The window's events since the last call: mouse presses, moves and
  // releases go to the primary pointer in the engine's screen pixels
  // (bottom-left origin). False once the window was closed or Escape pressed.
  virtual bool PollEvents(Engine& engine) = 0;
  // Draws the engine's current state (and shows it in the window).
  virtual void Draw(Engine& engine) = 0;
  // Waits until the last frame is drawn (benchmarks).
  virtual void Finish() = 0;
  // The last drawn frame as a PNG; false with a one-line error.
  virtual bool SavePng(const std::string& path, std::string& error) = 0;
  // The last drawn frame, RGBA, top row first.
  virtual const std::vector<std::uint8_t>& Pixels(int& width, int& height) = 0;
};

// The library's entry point: null with a one-line error when there is no
// display, no OpenGL context or no usable font.
using CreatePresenterFn = Presenter* (*)(const PresentOptions& options, std::string* error);
inline constexpr const char* kCreatePresenterSymbol = "tb_CreatePresenter";

}  // namespace tb

extern "C" tb::Presenter* tb_CreatePresenter(const tb::PresentOptions& options, std::string* error);
