#pragma once

#include "engine/ui/visual.h"

namespace resonel::ui {

class ScrollArea;

// Lets a vertical list fade out at an end that has more beyond it. It paints the backdrop over that end,
// which costs two narrow strips and nothing for the items. Its box is the viewport's, in front of the
// content.
class ScrollVeil final : public Visual {
 public:
  Ref<ScrollArea> area;
  float depth = 100;
  // The backdrop's colours at the top and the bottom of the screen.
  Color backdrop_top = kBlack, backdrop_bottom = kBlack;

 protected:
  void Draw(render::DrawList& list, const Rect& rect) override;

 private:
  // From opaque at the height `edge` to clear at `inner`.
  void DrawEnd(render::DrawList& list, const Rect& rect, float edge, float inner) const;
};

}  // namespace resonel::ui
