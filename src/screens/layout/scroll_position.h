#pragma once

#include "screens/layout/scroll_snap.h"

namespace resonel {

// Scrolls the list on its object to one of its entries.
class ScrollPosition final : public Component {
 public:
  ScrollDirection direction = ScrollDirection::Vertical;
  // Nothing raises these.
  Event<int> OnPageChangeAction;
  PageChange OnPageChange;

  void Initialize();
  // The first entry shows the list's start and the last its end. The list always jumps there.
  void ScrollTo(int index, bool immediate);

 private:
  void OnEnable() override { Initialize(); }

  Ref<ui::ScrollArea> _scrollRect;
  Ref<ui::Box> _contentRectTransform, _viewRectTransform;
  bool _initialized = false;
};

}  // namespace resonel
