#pragma once

#include <memory>
#include <string>

#include "engine/base/geometry.h"
#include "engine/render/gl.h"

struct SDL_Window;

namespace resonel::render {

// What frames are drawn on.
class Surface {
 public:
  virtual ~Surface() = default;

  // All of it, in pixels.
  virtual gl::Viewport Whole() const = 0;
  // The part that shows the app: all of an upright surface, a column in the middle of a wide one.
  gl::Viewport Screen() const;
};

// A resizable window with an OpenGL ES 3 context. It starts SDL's video, and must outlive the engine.
class WindowSurface : public Surface {
 public:
  // `size` is in points, and shrinks to fit a small display. On X11, where nothing scales by itself, a point
  // is as many pixels as the desktop's scale says. Throws std::runtime_error, with one line for the user,
  // when there is no display or no OpenGL ES 3.
  WindowSurface(const std::string& title, glm::ivec2 size);
  ~WindowSurface() override;

  gl::Viewport Whole() const override;
  SDL_Window* window() const { return window_.get(); }
  void SetIcon(const Bitmap& icon);
  // Shows the frame just drawn.
  void Present();

 private:
  struct Video {
    Video();
    ~Video();
  } video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

// Pixels that no display shows.
class OffscreenSurface : public Surface {
 public:
  explicit OffscreenSurface(glm::ivec2 size);

  gl::Viewport Whole() const override { return target_.viewport(); }

 private:
  gl::RenderTarget target_;
};

// Makes sure that GL can be called: without a window, through a context that lasts as long as the process.
// Throws std::runtime_error when there is no OpenGL ES 3.
void RequireContext();

}  // namespace resonel::render
