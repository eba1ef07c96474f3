#pragma once

#include "screens/layout/scroll_snap.h"

namespace resonel {

// A pager whose pages lie one below the other.
class VerticalScrollSnap final : public ScrollSnap {
 public:
  // Whether an arrival at a page is announced with `sendAnalytics`.
  bool EnableAnalytics = false;
  // (page, sendAnalytics), on every announcement
  Event<int, bool> OnPageChangeAction;

 private:
  ScrollDirection Direction() const override { return ScrollDirection::Vertical; }
  bool AnalyticsEnabled() const override { return EnableAnalytics; }
  void ReportPage(int page, bool sendAnalytics, int /*prevPage*/) override {
    OnPageChangeAction.Raise(page, sendAnalytics);
  }
  void EndDrag(float change) override {
    if (!TryFlick(change)) GlideTo(CurrentPage());
  }
};

}  // namespace resonel
