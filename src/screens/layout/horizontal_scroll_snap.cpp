/*
 * Adds dwell times, gesture names and auto-play to the pager that ScrollSnap drives. Announcements
 * from the base reach ReportPage, which sends the time spent before the clock restarts. A finished
 * drag reaches EndDrag, which tries a flick first and then settles by distance. Auto-play runs as
 * one routine at a time and turns pages through the same TurnTo as the buttons.
 */
#include "screens/layout/horizontal_scroll_snap.h"

#include "engine/scene/time.h"
#include "engine/ui/scroll_area.h"

namespace resonel {
namespace {

// A drag this long turns the page, even if the content has not come half-way.
constexpr float kTurningShareOfPage = 0.2f;

// Cut off, where the app's other counts of seconds are rounded.
int WholeSecondsSinceStart() { return static_cast<int>(Time::Real()); }

}  // namespace

void HorizontalScrollSnap::FirstScreen() {
  if (IsFirstScreen()) return;
  UpdateListItemPositions();
  TurnTo(0, CurrentPage());
}

int HorizontalScrollSnap::DurationOfClosedSection() const {
  const int stamp = _previousElementRealtimeSinceStartup;
  // The initial -1 and a stamp from the first second both give 0.
  return stamp > 0 ? WholeSecondsSinceStart() - stamp : 0;
}

int HorizontalScrollSnap::PossibleNextPage(float change) const {
  const int page = CurrentPage();
  // Content already nearer to another page wins; otherwise the length decides. With a page of 1000
  // pixels, a drag of 250 from page 1 passes the limit of 200 and settles on page 2.
  if (page != _pageOnDragStart || std::abs(change) <= kTurningShareOfPage * PagePixels()) return page;
  return std::clamp(change > 0 ? page + 1 : page - 1, 0, _pages - 1);
}

void HorizontalScrollSnap::AutoPlayScroll() {
  if (!_autoScroll) return;
  auto_scroll_.Stop();
  auto_scroll_ = Run(_autoScrollPositions > 0 ? ScrollBackAndForth() : ScrollInCircles());
}

void HorizontalScrollSnap::OnEnable() {
  ScrollSnap::OnEnable();
  AutoPlayScroll();
}

void HorizontalScrollSnap::ReportPage(int page, bool sendAnalytics, int prevPage) {
  // A re-layout passes -1 and raises nothing, as no page was left.
  if (prevPage >= 0) OnPageChangeAction.Raise(page, sendAnalytics, prevPage, DurationOfClosedSection());
  if (sendAnalytics) RestartDwell();
}

void HorizontalScrollSnap::EndDrag(float change) {
  if (UseFastSwipe && !_scroll_rect->horizontal) return;
  if (TryFlick(change)) return OnOnboardingFirstInteraction.Raise("scroll_swipe");
  GlideTo(PossibleNextPage(change));
  OnOnboardingFirstInteraction.Raise("scroll_drag");
}

void HorizontalScrollSnap::RestartDwell() { _previousElementRealtimeSinceStartup = WholeSecondsSinceStart(); }

Routine HorizontalScrollSnap::ScrollBackAndForth() {
  for (int step = 0; step < _autoScrollPositions; ++step) {
    co_await Seconds{_timeBeforeNextScroll};
    const bool forwards = _autoScrollDirection >= 1;
    // At an end the step goes back at once: with three pages, going forwards from page 1, it shows
    // 2, then 1.
    const bool turn_round = forwards ? IsFinalScreen() : IsFirstScreen();
    if (turn_round) _autoScrollDirection = -_autoScrollDirection;
    forwards != turn_round ? NextScreen() : PreviousScreen();
  }
}

Routine HorizontalScrollSnap::ScrollInCircles() {
  for (;;) {
    co_await Seconds{_timeBeforeNextScroll};
    if (_autoScrollDirection >= 1) IsFinalScreen() ? FirstScreen() : NextScreen();
  }
}

}  // namespace resonel
