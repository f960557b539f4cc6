/*
 * Makes an OpenGL ES 3 context through EGL with no window or surface, so drawing has to go into
 * framebuffers the caller creates. OpenOffscreen builds the object and runs Open, which goes
 * through display, configuration and context in turn and stops at the first failure with a
 * message. The other methods answer with the stored size and with constants, as there is nothing
 * to show.
 */
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdlib>

#include "engine/present/Context.h"

namespace tb::present {

namespace {

class EglContext : public Context {
 public:
  EglContext(int width, int height) : width_(width), height_(height) {}
  ~EglContext() override {
    if (display_ == EGL_NO_DISPLAY) return;
    // EGL only marks a context for deletion while it is current, so it is released first.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
    // The display stays initialised: terminating it unloads Mesa's driver,
    // whose few lasting allocations would then read as leaks of no module.
  }

  bool Open(std::string& error) {
    setenv("EGL_LOG_LEVEL", "fatal", 0);  // our own one-line error says what failed
    // Mesa's surfaceless platform needs no display server; a plain display is the fallback.
    auto platform_display =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (platform_display) display_ = platform_display(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display_ == EGL_NO_DISPLAY) display_ = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, nullptr, nullptr)) {
      // Reset so that the destructor returns early and makes no call on a display that did not
      // initialise.
      display_ = EGL_NO_DISPLAY;
      error = "no OpenGL: EGL has no display (install libegl1 and libgl1-mesa-dri)";
      return false;
    }
    // A surface type of 0 matches any configuration; left out, EGL would ask for window support.
    const EGLint config_attributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE, 0, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig can succeed with no match, hence the test on count.
    if (!eglBindAPI(EGL_OPENGL_ES_API) || !eglChooseConfig(display_, config_attributes, &config, 1, &count) ||
        count < 1) {
      error = "no OpenGL: EGL offers no OpenGL ES 3 configuration";
      return false;
    }
    const EGLint context_attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, context_attributes);
    if (context_ == EGL_NO_CONTEXT || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
      error = "no OpenGL: EGL cannot make an OpenGL ES 3 context without a surface";
      return false;
    }
    return true;
  }

  void DrawableSize(int& width, int& height) override {
    width = width_;
    height = height_;
  }
  bool Poll(Engine&) override { return true; }
  void Swap() override {}
  bool shows() const override { return false; }

 private:
  int width_, height_;
  EGLDisplay display_ = EGL_NO_DISPLAY;
  EGLContext context_ = EGL_NO_CONTEXT;
};

}  // namespace

std::unique_ptr<Context> OpenOffscreen(int width, int height, std::string& error) {
  auto context = std::make_unique<EglContext>(width, height);
  // Dropping the object here runs its destructor, which destroys a context that Open had already
  // created.
  if (!context->Open(error)) return nullptr;
  return context;
}

}  // namespace tb::present
