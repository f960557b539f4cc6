// Off-screen pictures of a running engine for tests: a presenter at 540 x 960
// (half the 1080 x 1920 screen), no multisampling, and reads of its pixels
// at screen positions (bottom-left origin).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/math/Color.h"
#include "engine/present/Presenter.h"

namespace tb::testing {

class Picture {
 public:
  Picture() {
    PresentOptions options;
    options.samples = 1;
    std::string error;
    presenter_.reset(tb_CreatePresenter(options, &error));
    EXPECT_TRUE(presenter_) << error;
  }
  bool ok() const { return presenter_ != nullptr; }
  void Draw(Engine& engine) {
    presenter_->Draw(engine);
    pixels_ = &presenter_->Pixels(width_, height_);
    scale_ = static_cast<float>(width_) / engine.screenWidth();
  }
  Presenter& presenter() { return *presenter_; }
  int width() const { return width_; }
  int height() const { return height_; }
  float scale() const { return scale_; }

  // The pixel under a screen point.
  Color At(Vec2 screen) const {
    return Pixel(static_cast<int>(screen.x * scale_), static_cast<int>(screen.y * scale_));
  }
  // Picture pixel (x right, y up from the bottom row).
  Color Pixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const std::uint8_t* p = &(*pixels_)[(static_cast<std::size_t>(height_ - 1 - y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
  }
  // Pixels inside a screen box [lo, hi] for which `match` holds.
  template <class Match>
  int Count(Vec2 lo, Vec2 hi, Match match) const {
    int n = 0;
    for (int y = static_cast<int>(lo.y * scale_); y < static_cast<int>(hi.y * scale_); ++y)
      for (int x = static_cast<int>(lo.x * scale_); x < static_cast<int>(hi.x * scale_); ++x)
        if (match(Pixel(x, y))) ++n;
    return n;
  }

 private:
  std::unique_ptr<Presenter> presenter_;
  const std::vector<std::uint8_t>* pixels_ = nullptr;
  int width_ = 0, height_ = 0;
  float scale_ = 1;
};

inline bool Near(const Color& a, const Color& b, float eps = 0.03f) {
  return std::abs(a.r - b.r) <= eps && std::abs(a.g - b.g) <= eps && std::abs(a.b - b.b) <= eps;
}

// A lit surface of colour `c`: the pixel is c scaled by some light level.
inline bool Shaded(const Color& pixel, const Color& c, float eps = 0.08f) {
  const float cc = c.r * c.r + c.g * c.g + c.b * c.b;
  if (cc < 1e-4f) return pixel.r + pixel.g + pixel.b < 0.15f;
  const float k = (pixel.r * c.r + pixel.g * c.g + pixel.b * c.b) / cc;
  if (k < 0.25f || k > 1.8f) return false;
  return Near(pixel, {std::min(c.r * k, 1.0f), std::min(c.g * k, 1.0f), std::min(c.b * k, 1.0f), 1}, eps);
}

}  // namespace tb::testing
