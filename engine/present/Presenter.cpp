/*
 * Joins a font, a drawing context, a draw list builder and the OpenGL renderer into one presenter.
 * Each frame goes from the engine through the builder into a reused draw list, then through the
 * renderer into an off-screen target, which is copied to the window if there is one. Pixels are
 * read back only when asked for. Open has to succeed before the other methods are called, since
 * they use the context and renderer it creates.
 */
#include "engine/present/Presenter.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/present/Context.h"
#include "engine/present/DrawList.h"
#include "engine/present/Font.h"
#include "engine/present/GLRenderer.h"
#include "engine/present/Png.h"

namespace tb::present {

namespace {

class GamePresenter : public Presenter {
 public:
  explicit GamePresenter(const PresentOptions& options) : options_(options) {}
  ~GamePresenter() override {
    gl_.reset();  // the context must still be current
    context_.reset();
  }

  // The context comes before the renderer because Init compiles shaders on the current one. A
  // window gets the 1080 x 1920 screen to fit to the display, while options_.width and height size
  // only the off-screen case; DrawableSize then gives the real target size.
  bool Open(std::string& error) {
    if (!font_.Load(options_.font, options_.bold_font, error)) return false;
    context_ = options_.window ? OpenWindow(options_.title, 1080, 1920, error)
                               : OpenOffscreen(options_.width, options_.height, error);
    if (!context_) return false;
    gl_ = std::make_unique<GLRenderer>();
    if (!gl_->Init(error)) return false;
    context_->DrawableSize(width_, height_);
    return gl_->UseOffscreenTarget(width_, height_, Samples(), error);
  }

  int Samples() const { return options_.window ? options_.window_samples : options_.samples; }

  bool PollEvents(Engine& engine) override { return context_->Poll(engine); }

  void Draw(Engine& engine) override {
    int w = 0, h = 0;
    context_->DrawableSize(w, h);
    std::string error;
    // A zero size keeps the old target. The stored size changes only once the new target exists,
    // so a failed resize is tried again on the next frame.
    if ((w != width_ || h != height_) && w > 0 && h > 0 && gl_->UseOffscreenTarget(w, h, Samples(), error)) {
      width_ = w;
      height_ = h;
    }
    // Target pixels per engine pixel: a 540 x 960 target for a 1080 x 1920 screen gives 0.5. The
    // lower bound of 1 prevents division by zero.
    const float fit = std::min(static_cast<float>(width_) / std::max(engine.screenWidth(), 1),
                               static_cast<float>(height_) / std::max(engine.screenHeight(), 1));
    builder_.Build(engine, list_, fit);
    gl_->Draw(list_, font_, width_, height_);
    pixels_fresh_ = false;
    if (context_->shows()) {
      gl_->Show();
      context_->Swap();
    }
  }

  void Finish() override { gl_->Finish(); }

  const std::vector<std::uint8_t>& Pixels(int& width, int& height) override {
    // At most one read-back per drawn frame; Draw clears the flag. The returned reference is to a
    // shared buffer, which the first call after another Draw refills.
    if (!pixels_fresh_) gl_->ReadPixels(pixels_);
    pixels_fresh_ = true;
    width = width_;
    height = height_;
    return pixels_;
  }

  bool SavePng(const std::string& path, std::string& error) override {
    int w = 0, h = 0;
    const auto& rgba = Pixels(w, h);
    return WritePng(path, rgba, w, h, error);
  }

 private:
  PresentOptions options_;
  Font font_;
  // Built from font_, so it must stay declared after it: members are initialised in declaration
  // order.
  DrawListBuilder builder_{font_};
  DrawList list_;
  std::unique_ptr<Context> context_;
  std::unique_ptr<GLRenderer> gl_;
  int width_ = 0, height_ = 0;
  std::vector<std::uint8_t> pixels_;
  bool pixels_fresh_ = false;
};

}  // namespace

}  // namespace tb::present

// The caller owns the returned presenter and must delete it. The error pointer may be null and is
// written only on failure, when the half-opened presenter is destroyed here.
extern "C" tb::Presenter* tb_CreatePresenter(const tb::PresentOptions& options, std::string* error) {
  auto presenter = std::make_unique<tb::present::GamePresenter>(options);
  std::string message;
  if (!presenter->Open(message)) {
    if (error) *error = message;
    return nullptr;
  }
  return presenter.release();
}
