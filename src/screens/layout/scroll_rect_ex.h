#pragma once

#include "engine/ui/scroll_area.h"

namespace resonel {

// A scroll area that hands drags across its own direction to the objects above it, so that a vertical list
// can lie on a page that turns sideways.
class ScrollRectEx final : public ui::ScrollArea {
 public:
  void OnDragPossible(const ui::Pointer& pointer) override;
  void OnDragBegin(const ui::Pointer& pointer) override;
  void OnDrag(const ui::Pointer& pointer) override;
  void OnDragEnd(const ui::Pointer& pointer) override;

 private:
  void TellAncestors(void (ui::DragHandler::*handler)(const ui::Pointer&), const ui::Pointer& pointer) const;

  bool routeToParent = false;
};

}  // namespace resonel
