#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/pointer_router.h"

namespace resonel::ui {

class Canvas;
class TextField;
class Visual;

// Runs all canvases: hands them the input, lays them out after a change, and draws them in order.
class Canvases final : public System {
 public:
  Canvases();

  static Canvases& Current() { return Engine::Current().Use<Canvases>(); }

  void Add(Canvas& canvas);
  void InvalidateLayout() { layout_invalid_ = true; }

  // The object that a pointer at this pixel hits, or null.
  Object* HitTest(Vec2 pixel);
  // The visuals of which something can be seen, back to front.
  std::vector<Visual*> VisibleVisuals();

  // The field that gets the keys. Fields keep this up to date themselves.
  Ref<TextField> focus;

  void OnInput() override;
  void OnLayout() override;
  void OnAppPause(bool paused) override;

 private:
  struct Pass : render::CanvasPass {
    void Draw(render::DrawList& list) override;
  };

  std::vector<Canvas*> BackToFront() const;
  void Route(const PointerInput& input);

  Pass pass_;
  PointerRouter router_;
  std::vector<Ref<Canvas>> canvases_;

  // What the last layout was made for.
  bool layout_invalid_ = true;
  uint64_t structure_version_ = 0;
  glm::ivec2 screen_{};
};

}  // namespace resonel::ui
