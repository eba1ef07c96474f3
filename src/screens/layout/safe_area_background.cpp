/*
 * Undoes the safe area's margins for one box each time they change.
 */
#include "screens/layout/safe_area_background.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/ui/box.h"

namespace resonel {

void SafeAreaBackground::SafeAreaChanged(UISafeArea& safeArea, ui::Box& canvasRectTransform) {
  ui::Box* box = object().Get<ui::Box>();
  if (!box) {
    return Log::Error(
        "SafeAreaBackground. You're trying to access a RectTransform but there is not such component.");
  }
  const Vec2 canvas = canvasRectTransform.Size();
  // The parent starts one margin inside the canvas, so a negative inset of that size brings the
  // edge back.
  box->Dock(ui::Edge::Left, canvas.x, -safeArea.leftMarginRectSize);
  box->Dock(ui::Edge::Bottom, canvas.y, -safeArea.bottomMarginRectSize);
}

}  // namespace resonel
