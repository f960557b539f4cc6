// The executable's drawing flags (--window, --screenshot, --screenshots with
// --every, --font) and the renderer library behind them, loaded with dlopen
// only when one of them is given: a headless run never loads OpenGL.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "engine/present/Presenter.h"

class Presentation {
 public:
  Presentation() = default;
  ~Presentation();
  Presentation(const Presentation&) = delete;
  Presentation& operator=(const Presentation&) = delete;

  void AddFlags(CLI::App& app, const CLI::Validator& every_range);
  // After parsing: refuses a folder or file that cannot be written, with a
  // message on stderr (the caller exits 2).
  bool Check();
  // Loads the renderer and opens the window or the off-screen picture; a
  // one-line error on stderr when it cannot (the caller exits 2). A window
  // steps in real time and, unless --frames says otherwise, runs until closed.
  bool Open(bool& realtime, long long& frames, bool frames_given);

  // Before a frame: the window's events; false once the window was closed.
  bool BeginFrame(tb::Engine& engine);
  // After frame `frame` (1, 2, ...): shows it, or writes it every N frames.
  void EndFrame(tb::Engine& engine, long long frame);
  // At exit: the last frame to --screenshot. False when a picture could not be written.
  bool Finish(tb::Engine& engine);

 private:
  std::string screenshot_, screenshots_, font_;
  bool window_ = false;
  long long every_ = 60;
  bool failed_ = false;
  void* library_ = nullptr;
  tb::Presenter* presenter_ = nullptr;
};
