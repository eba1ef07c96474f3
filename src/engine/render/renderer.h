#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/engine.h"

namespace resonel::render {

class Bitmap;
class FlatRenderer;
class Surface;
namespace gl {
class Texture;
struct Viewport;
}  // namespace gl

// The three-dimensional part of the frame, behind everything else.
class WorldPass : public Trackable {
 public:
  virtual ~WorldPass() = default;

  // False while no camera looks at the world. Touches no GL.
  virtual bool Visible() const = 0;
  // Paints every pixel of `screen`, which is bound and not cleared. Depth test, stencil test, culling and
  // blending are off, and may be left in any state.
  virtual void Draw(const gl::Viewport& screen) = 0;
};

// The canvases, in front of the world.
class CanvasPass : public Trackable {
 public:
  virtual ~CanvasPass() = default;

  // Adds every canvas, back to front.
  virtual void Draw(DrawList& list) = 0;
};

// Puts the frame together: the world, the canvases, then the GUI pass. The passes are asked only when there
// is a surface and a redraw was requested, and a frame that would look like the last one is not drawn.
class Renderer : public System {
 public:
  Renderer();
  ~Renderer() override;

  static Renderer& Current() { return Engine::Current().Use<Renderer>(); }

  void SetWorld(WorldPass& world) { world_ = world; }
  void SetCanvases(CanvasPass& canvases) { canvases_ = canvases; }

  // ---- For the host

  // Frames are drawn on `surface` from now on; it must outlive the engine's last frame.
  void Attach(Surface& surface);
  // Draws the next frame even if nothing changed: the window has lost its contents.
  void Invalidate();
  // Grows with every frame drawn on the surface, which is then due to be presented.
  uint64_t frames_drawn() const { return frames_drawn_; }
  // The screen as it is now. Needs no surface and no display.
  Bitmap Capture();

  // ---- For the world, while it draws

  // Paints a list of its own, such as a backdrop. Leaves blending on, and the other tests off.
  void Paint(const DrawList& list, const gl::Viewport& viewport);
  // Valid until the end of the frame. Vector art is rasterised at `pixels`.
  const gl::Texture& TextureOf(const Sprite& sprite, glm::ivec2 pixels);

  // ---- For the GUI pass

  struct GuiItem {
    int depth;
    Rect rect;
    std::variant<Box, Sprite, std::string> content;  // a text is centred in the rectangle
    Color color;

    bool operator==(const GuiItem&) const = default;
  };
  void AddGuiItem(GuiItem item) { next_gui_.push_back(std::move(item)); }

  void OnDraw() override;

 private:
  DrawList Compose(glm::ivec2 screen);
  bool WorldShows(const DrawList& list) const;
  void DrawFrame(const DrawList& list, const gl::Viewport& screen);
  FlatRenderer& Flat();

  Ref<WorldPass> world_;
  Ref<CanvasPass> canvases_;
  Surface* surface_ = nullptr;
  std::unique_ptr<FlatRenderer> flat_;
  std::vector<GuiItem> gui_, next_gui_;

  // What the surface shows.
  DrawList shown_;
  glm::ivec2 shown_size_{};
  bool world_shown_ = false;
  bool invalid_ = true;
  uint64_t frames_drawn_ = 0;
};

}  // namespace resonel::render
