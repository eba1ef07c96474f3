/*
 * Decides in each frame whether anything has to be drawn, and if so composes the canvases and GUI
 * items into one list and paints it over the world. OnDraw compares the new GUI items and the
 * composed list with those of the last frame and stops early when the surface would look the same.
 * Capture takes the same path through Compose and DrawFrame on an offscreen surface, without
 * touching the record of what the window shows.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/bitmap.h"
#include "engine/render/flat_renderer.h"
#include "engine/render/surface.h"
#include "engine/text/layout.h"

namespace resonel::render {
namespace {

// Of the height of its rectangle.
constexpr float kGuiTextSize = 0.55f;

void AddGuiContent(DrawList& list, const Rect& rect, const auto& graphic) { list.Add(rect, graphic); }

void AddGuiContent(DrawList& list, const Rect& rect, const std::string& label) {
  const text::Style style{.size = rect.height * kGuiTextSize, .min_size = 1, .wrap = false, .rich = false};
  text::Layout(label, style, rect.Size()).Draw(list, rect.Min());
}

void Clear(const gl::Viewport& viewport) {
  viewport.Bind();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

// Defined here, where FlatRenderer is complete, as its unique_ptr requires.
Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::Attach(Surface& surface) {
  surface_ = &surface;
  Invalidate();
}

void Renderer::Invalidate() { invalid_ = true; }

void Renderer::OnDraw() {
  Engine& engine = Engine::Current();
  // Greater depths come first and are painted over by lower ones. Equal depths keep the order of
  // the calls, which puts a label on top of its button.
  std::ranges::stable_sort(next_gui_, std::greater(), &GuiItem::depth);
  if (next_gui_ != gui_) {
    gui_.swap(next_gui_);
    engine.RequestRedraw();
  }
  // Emptied even without a surface, or the queue would grow with every frame.
  next_gui_.clear();
  if (!surface_) return;

  const glm::ivec2 size = surface_->Whole().size;
  if (size.x <= 0 || size.y <= 0) return;
  if (size != shown_size_) Invalidate();
  // The request is asked for first, so it is taken even when the frame is invalid anyway.
  if (!engine.TakeRedrawRequest() && !invalid_) return;

  const gl::Viewport screen = surface_->Screen();
  DrawList list = Compose(screen.size);
  const bool world_shows = WorldShows(list);
  // The list says nothing about the world, so a frame that shows it, or follows one that did, is
  // drawn regardless.
  if (!invalid_ && !world_shows && !world_shown_ && list.ShowsSameAs(shown_)) return;

  // In a wide window the screen is only a column, and this blackens the strips beside it.
  if (screen.size != size) Clear(surface_->Whole());
  DrawFrame(list, screen);
  shown_ = std::move(list);
  shown_size_ = size;
  world_shown_ = world_shows;
  invalid_ = false;
  ++frames_drawn_;
}

Bitmap Renderer::Capture() {
  const OffscreenSurface surface(Engine::Current().display().size);
  const gl::Viewport screen = surface.Whole();
  DrawFrame(Compose(screen.size), screen);
  return screen.Read();
}

DrawList Renderer::Compose(glm::ivec2 screen) {
  DrawList list(screen);
  if (canvases_) canvases_->Draw(list);
  for (const GuiItem& item : gui_) {
    list.pen = {.tint = item.color};
    std::visit([&](const auto& content) { AddGuiContent(list, item.rect, content); }, item.content);
  }
  return list;
}

bool Renderer::WorldShows(const DrawList& list) const {
  return !list.CoversScreen() && world_ && world_->Visible();
}

void Renderer::DrawFrame(const DrawList& list, const gl::Viewport& screen) {
  if (WorldShows(list)) {
    screen.Bind();
    // Restores the state that WorldPass::Draw is promised, since painting a list leaves blending
    // on.
    for (const GLenum test : {GL_DEPTH_TEST, GL_STENCIL_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(test);
    world_->Draw(screen);
  } else if (!list.CoversScreen()) {
    Clear(screen);
  }
  Paint(list, screen);
  // Comes last, because textures handed out to the world and the list must stay valid until both
  // are painted.
  Flat().textures().EndFrame();
}

void Renderer::Paint(const DrawList& list, const gl::Viewport& viewport) { Flat().Paint(list, viewport); }

const gl::Texture& Renderer::TextureOf(const Sprite& sprite, glm::ivec2 pixels) {
  return Flat().textures().Get(sprite, pixels);
}

FlatRenderer& Renderer::Flat() {
  // Made on first use, as GL objects need a context.
  if (!flat_) flat_ = std::make_unique<FlatRenderer>();
  return *flat_;
}

}  // namespace resonel::render
