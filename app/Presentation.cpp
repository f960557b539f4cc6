/*
 * Turns the parsed drawing flags into calls on a presenter object that a shared library creates.
 * The calls come in a fixed order: AddFlags before parsing, Check and Open after it, BeginFrame
 * and EndFrame around each engine step, Finish once the loop ends. With no drawing flag presenter_
 * stays null, and the frame methods then do nothing. A numbered picture that fails is remembered
 * in failed_ and shows up in Finish's result, so the run itself goes on.
 */
#include "app/Presentation.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"

namespace fs = std::filesystem;

namespace {

// A file can be made in `dir`: tried with a probe that is removed at once.
bool Writable(const fs::path& dir) {
  const fs::path probe = dir / ".toyblocks-probe";
  { std::ofstream(probe) << ""; }
  // The block above closes the stream before the file is looked for, and the error_code overloads
  // turn a refusal into false instead of an exception.
  std::error_code ec;
  const bool made = fs::exists(probe, ec);
  fs::remove(probe, ec);
  return made;
}

}  // namespace

Presentation::~Presentation() {
  delete presenter_;
  // The library stays loaded: Mesa's threads may outlive the context.
}

void Presentation::AddFlags(CLI::App& app, const CLI::Validator& every_range) {
  app.add_flag("--window", window_, "open a window and play with the mouse (real time, until closed)");
  app.add_option("--screenshot", screenshot_, "at exit, write the last frame as a PNG picture to FILE");
  auto* dir = app.add_option("--screenshots", screenshots_, "write a PNG picture every N frames into DIR");
  app.add_option("--every", every_, "frames between two --screenshots pictures (default 60)")
      ->check(every_range)
      ->needs(dir);
  app.add_option("--font", font_, "TrueType font for the drawn texts (default DejaVu Sans)");
}

bool Presentation::Check() {
  if (!screenshot_.empty()) {
    fs::path parent = fs::path(screenshot_).parent_path();
    // A bare name such as shot.png has an empty parent path, which is_directory would reject, so
    // the current folder stands in for it.
    if (parent.empty()) parent = ".";
    std::error_code ec;
    if (fs::is_directory(screenshot_, ec) || !fs::is_directory(parent, ec) || !Writable(parent)) {
      std::fprintf(stderr, "--screenshot: cannot write a picture to %s\n", screenshot_.c_str());
      return false;
    }
  }
  if (!screenshots_.empty()) {
    std::error_code ec;
    fs::create_directories(screenshots_, ec);
    if (!fs::is_directory(screenshots_, ec) || !Writable(screenshots_)) {
      std::fprintf(stderr, "--screenshots: cannot write pictures into %s\n", screenshots_.c_str());
      return false;
    }
  }
  return true;
}

bool Presentation::Open(bool& realtime, long long& frames, bool frames_given) {
  if (!window_ && screenshot_.empty() && screenshots_.empty()) return true;
  library_ = dlopen(TB_PRESENT_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (!library_) {
    std::fprintf(stderr, "cannot load the renderer: %s\n", dlerror());
    return false;
  }
  auto create = reinterpret_cast<tb::CreatePresenterFn>(dlsym(library_, tb::kCreatePresenterSymbol));
  if (!create) {
    std::fprintf(stderr, "cannot load the renderer: %s has no %s\n", TB_PRESENT_LIBRARY, tb::kCreatePresenterSymbol);
    return false;
  }
  tb::PresentOptions options;
  options.window = window_;
  if (!font_.empty()) options.font = options.bold_font = font_;
  std::string error;
  presenter_ = create(options, &error);
  if (!presenter_) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
  }
  if (window_) {
    realtime = true;
    // Zero is main's value for no frame limit; an explicit --frames still caps a windowed run.
    if (!frames_given) frames = 0;
  }
  return true;
}

bool Presentation::BeginFrame(tb::Engine& engine) { return !presenter_ || presenter_->PollEvents(engine); }

void Presentation::EndFrame(tb::Engine& engine, long long frame) {
  if (!presenter_) return;
  // The range main passes to AddFlags keeps every_ at 1 or more, so the remainder is defined. With
  // the default 60, frames 60, 120 and 180 become pictures; off-screen, the frames between are not
  // drawn.
  const bool picture = !screenshots_.empty() && frame % every_ == 0;
  if (!window_ && !picture) return;
  presenter_->Draw(engine);
  if (!picture) return;
  char name[32];
  std::snprintf(name, sizeof name, "frame-%06lld.png", frame);
  std::string error;
  if (!presenter_->SavePng((fs::path(screenshots_) / name).string(), error) && !failed_) {
    std::fprintf(stderr, "%s\n", error.c_str());
    failed_ = true;
  }
}

bool Presentation::Finish(tb::Engine& engine) {
  if (!presenter_ || screenshot_.empty()) return !failed_;
  // Drawn afresh, because off-screen EndFrame skips the last frame unless it was itself a numbered
  // picture.
  presenter_->Draw(engine);
  std::string error;
  if (!presenter_->SavePng(screenshot_, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
  }
  std::printf("wrote the last frame to %s\n", screenshot_.c_str());
  return !failed_;
}
