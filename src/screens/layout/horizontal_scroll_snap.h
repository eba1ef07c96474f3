#pragma once

#include <string>

#include "screens/layout/scroll_snap.h"

namespace resonel {

using OnboardingEvent = Event<const std::string&>;

// The pager of the welcome and home scenes. It also times how long each page was looked at, names the gesture
// that turned it, and can turn its pages by itself.
class HorizontalScrollSnap final : public ScrollSnap {
 public:
  ScrollDirection direction = ScrollDirection::Horizontal;
  // Whether an arrival at a page is announced with `sendAnalytics`.
  bool enableAnalytics = false;

  bool _autoScroll = false;
  float _timeBeforeNextScroll = 3;
  int _autoScrollPositions = 2;  // the number of steps; 0 or less never ends
  int _autoScrollDirection = 1;  // 1 or more is forwards

  // (page, sendAnalytics, prevPage, whole seconds spent on the page left)
  Event<int, bool, int, int> OnPageChangeAction;
  // "scroll_swipe" or "scroll_drag"
  OnboardingEvent OnOnboardingFirstInteraction;

  void FirstScreen();
  // Whole seconds since the current page began to count.
  int DurationOfClosedSection() const;
  // The page on which a slow drag of `change` pixels settles.
  int PossibleNextPage(float change) const;
  void AutoPlayScroll();

 private:
  void OnEnable() override;
  void OnDisable() override { auto_scroll_.Stop(); }
  ScrollDirection Direction() const override { return direction; }
  bool AnalyticsEnabled() const override { return enableAnalytics; }
  void OnInitialized() override { RestartDwell(); }
  void ReportPage(int page, bool sendAnalytics, int prevPage) override;
  void EndDrag(float change) override;

  void RestartDwell();
  Routine ScrollBackAndForth();
  Routine ScrollInCircles();

  int _previousElementRealtimeSinceStartup = -1;
  RoutineHandle auto_scroll_;
};

}  // namespace resonel
