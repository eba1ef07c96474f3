/*
 * Waits for the end of the frame after each change of the safe area, then pulls in one edge of the
 * box according to the display's orientation.
 */
#include "screens/layout/notch_rect.h"

#include "engine/scene/engine.h"
#include "engine/ui/box.h"

namespace resonel {

void NotchRect::SafeAreaChanged(UISafeArea& safeArea, ui::Box& canvasRectTransform) {
  // A newer change replaces a wait still pending, so the last one decides.
  StopRoutines();
  if (object().ActiveInHierarchy()) Run(CoverNotch(safeArea, canvasRectTransform));
}

Routine NotchRect::CoverNotch(Ref<UISafeArea> safe_area, Ref<ui::Box> canvas) {
  co_await EndOfFrame{};
  ui::Box& box = ui::BoxOf(object());
  const Vec2 whole = canvas->Size();
  const float safe_top = ui::BoxOf(safe_area->object()).Size().y + safe_area->bottomMarginRectSize;
  switch (Engine::Current().display().orientation) {
    case Orientation::LandscapeRight:
      co_return box.SetOffsets({whole.x + safe_area->rightMarginRectSize, 0}, {0, 0});
    case Orientation::LandscapeLeft:
      // Offsets are inwards from the canvas: 800 units wide with a left margin of 40 gives -760, a
      // strip of 40.
      co_return box.SetOffsets({0, 0}, {safe_area->leftMarginRectSize - whole.x, 0});
    case Orientation::Portrait:
      co_return box.SetOffsets({0, safe_top}, {safe_area->rightMarginRectSize, 0});
    case Orientation::PortraitUpsideDown:
      co_return box.SetOffsets({0, 0}, {0, safe_area->bottomMarginRectSize - whole.y});
    case Orientation::Unknown:
      break;
  }
}

}  // namespace resonel
