/*
 * Measures the pages from the laid-out content, then moves the content between the anchor
 * positions found. Each late frame renews the layout, advances a running glide and announces the
 * page if the nearest one has changed. Buttons and flicks go through TurnTo, which announces at
 * once; slow drags and GoToScreen only set a target and leave the announcement to the late frame.
 * The subclass supplies the axis, the rule for ending a drag and the outward report.
 */
#include "screens/layout/scroll_snap.h"

#include "engine/scene/engine.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/scroll_bar.h"
#include "screens/layout/horizontal_nav_bar.h"
#include "sessions/audio/sound_manager.h"

namespace resonel {
namespace {

constexpr float kArrivalDistance = 0.001f;

}  // namespace

void ScrollSnap::Initialize() {
  if (_initialized) return;
  _lerp = false;
  _scroll_rect = object().Get<ui::ScrollArea>();
  _scrollRectTransform = ui::BoxOf(object());
  _listContainerRectTransform = _scroll_rect->content;

  // The size comes first, since the page positions are measured in steps of it.
  UpdateListItemsSize();
  UpdateListItemPositions();

  if (NextButton) NextButton->clicked.Add(*this, &ScrollSnap::NextScreen);
  if (PrevButton) PrevButton->clicked.Add(*this, &ScrollSnap::PreviousScreen);
  if (NavBottomBar) {
    NavBottomBar->InitializeIcons(_pages);
    NavBottomBar->UpdateBottomIcons(_startingPage);
  }
  _initialized = true;
  OnInitialized();
}

int ScrollSnap::CurrentPage() const {
  // Before a usable layout there is no length to divide by.
  if (_itemSize <= 0) return 0;
  const Vec2 position = _listContainerRectTransform->LocalPosition();
  const float offset = Direction() == ScrollDirection::Horizontal ? _listContainerMaxPosition - position.x
                                                                  : position.y - _listContainerMinPosition;
  // With pages of 300 units and the first at x = 0, a content at x = -420 gives 1.4 and so page 1.
  // Content pulled past an end counts as the end page.
  const float page = std::nearbyint(std::clamp(offset, 0.f, _listContainerSize) / _itemSize);
  return std::clamp(static_cast<int>(page), 0, _pages - 1);
}

void ScrollSnap::GoToScreen(int page, bool immediate) {
  if (_pageAnchorPositions.empty()) return;
  // Renews the page count before the range check.
  UpdateListItemPositions();
  if (page < 0 || page >= _pages) return;
  GlideTo(page);
  // The glide stays switched on; its next step finds the content in place and ends it.
  if (immediate) _listContainerRectTransform->SetLocalPosition(_lerpTarget);
}

void ScrollSnap::NextScreen() {
  UpdateListItemPositions();
  // The start is the nearest page, not the glide's target: a second press at 1.3 on the way from 1
  // to 2 aims at 2 again.
  if (!IsFinalScreen()) TurnTo(CurrentPage() + 1, CurrentPage());
}

void ScrollSnap::PreviousScreen() {
  UpdateListItemPositions();
  if (!IsFirstScreen()) TurnTo(CurrentPage() - 1, CurrentPage());
}

void ScrollSnap::UpdateListItemsSize() {
  if (!_scroll_rect) return;
  ui::LayOutNow();
  // A view of 900 units with three items visible gives 300.
  _itemSize = _scrollRectTransform->Size()[Axis()] / std::max(ItemsVisibleAtOnce, 1);
  if (LinkScrolrectScrollSensitivity) _scroll_rect->wheel_step = _itemSize;

  const bool items_fit =
      _itemsCount > 0 && _listContainerRectTransform->Size()[Axis()] / _itemsCount == _itemSize;
  // This runs every frame, so the hints are left alone once the items have the right length.
  if (!AutoLayoutItems || items_fit) return;
  for (Object* item : Items()) {
    ui::SizeHint& hint = ui::HintOf(*item);
    Vec2 minimum = hint.minimum();
    minimum[Axis()] = _itemSize;
    hint.SetMinimum(minimum);
  }
}

void ScrollSnap::UpdateListItemPositions() {
  if (!_scroll_rect) return;
  ui::LayOutNow();
  const Vec2 size = _listContainerRectTransform->Size();
  // Only a changed content size goes further. Without this stop, the reset below would undo drags
  // and glides in every frame.
  if (std::exchange(_listContainerCachedSize, size) == size) return;

  _itemsCount = static_cast<int>(Items().size());
  _pageAnchorPositions.resize(_itemsCount);
  if (_itemsCount > 0) {
    MeasurePages(_itemsCount);
    UpdateScrollbar(LinkScrolbarSteps);
    _startingPage = std::clamp(_startingPage, 0, _pages - 1);
    // Measuring has moved the content to both ends, so it must be put back. The target moves too,
    // or a running glide would head for an old anchor.
    ResetPage();
    _lerpTarget = _pageAnchorPositions[_startingPage];
    PageChanged(CurrentPage(), /*sendAnalytics=*/false, /*prevPage=*/-1);
  }
  // Records the page now, so that the late frame does not take the reset for a turn.
  NoteActivePage(CurrentPage());
}

void ScrollSnap::ResetPage() {
  // Page 1 of 5 gives 0.25; a single page would divide by zero.
  if (_scroll_rect) SetNormalizedPosition(_pages > 1 ? static_cast<float>(_startingPage) / (_pages - 1) : 0);
}

void ScrollSnap::OnDragBegin(const ui::Pointer& pointer) {
  if (!_initialized) return;
  UpdateScrollbar(false);
  _fastSwipeTimer = true;
  _fastSwipeCounter = 0;
  _positionOnDragStart = pointer.press_position;
  _pageOnDragStart = CurrentPage();
  // A running glide would pull against the finger.
  _lerp = false;
}

void ScrollSnap::OnDragEnd(const ui::Pointer& pointer) {
  // An end without a begin that was accepted is ignored, such as a drag begun before
  // initialization.
  if (!std::exchange(_fastSwipeTimer, false)) return;
  const Vec2 way = pointer.position - _positionOnDragStart;
  // Dragging left or up leads to later pages: from x = 500 to x = 380 the change is 120.
  EndDrag(Direction() == ScrollDirection::Horizontal ? -way.x : way.y);
}

void ScrollSnap::OnEnable() {
  if (_initializeOnEnable) Initialize();
}

void ScrollSnap::OnLateFrame() {
  if (!_initialized) return;
  UpdateListItemsSize();
  UpdateListItemPositions();
  // Comes after the layout, which may have moved the target, and before the page check, so that an
  // arrival is announced in the same frame.
  if (_lerp) Glide();
  if (const int page = CurrentPage(); page != _previousElementIndex) {
    PageChanged(page, AnalyticsEnabled(), _previousElementIndex);
    // Must follow the announcement, which still needs the old index as the page left.
    NoteActivePage(page);
  }
  if (_fastSwipeTimer) ++_fastSwipeCounter;
}

float ScrollSnap::PagePixels() const {
  // The length of the axis vector is the number of pixels to a unit: 300 units at a scale of 2
  // make 600.
  return _scrollRectTransform ? _itemSize * glm::length(_scrollRectTransform->ToScreen()[Axis()]) : 0;
}

bool ScrollSnap::TryFlick(float change) {
  // The time limit is counted in late frames, so its length in seconds depends on the frame rate.
  fastSwipe = UseFastSwipe && _fastSwipeCounter <= _fastSwipeTarget && std::abs(change) > FastSwipeThreshold;
  if (!fastSwipe) return false;

  const int pages_to_turn = change > 0 ? ItemsVisibleAtOnce : -ItemsVisibleAtOnce;
  const int target = std::clamp(_pageOnDragStart + pages_to_turn, 0, _pages - 1);
  // A flick against the first or last page glides back without an announcement or a sound, yet
  // still counts as a flick.
  if (target == _pageOnDragStart) {
    GlideTo(target);
  } else {
    TurnTo(target, _pageOnDragStart);
    if (_makeWhooshSFX) SoundManager::Instance->PlayAudioSwipe1();
  }
  return true;
}

void ScrollSnap::GlideTo(int page) {
  // Also covers an empty list, where even page 0 has no anchor.
  if (std::cmp_greater_equal(page, _pageAnchorPositions.size())) return;
  _lerp = true;
  _lerpTarget = _pageAnchorPositions[page];
  _scroll_rect->Stop();
}

void ScrollSnap::TurnTo(int page, int from) {
  GlideTo(page);
  // The late frame announces the page again once it is the nearest, then with the subclass's
  // analytics setting.
  PageChanged(page, /*sendAnalytics=*/false, from);
}

std::vector<Object*> ScrollSnap::Items() const {
  std::vector<Object*> items = _listContainerRectTransform->object().Children();
  // Hidden children take no part in the page count.
  std::erase_if(items, [](const Object* item) { return !item->ActiveInHierarchy(); });
  return items;
}

void ScrollSnap::MeasurePages(int item_count) {
  // The last page is full: five items with three visible make three pages.
  _pages = std::max(item_count - ItemsVisibleAtOnce + 1, 1);
  // The ends are read off by moving the content there. It is left on the first page, and the
  // caller must restore it.
  SetNormalizedPosition(1);
  const Vec2 last = _listContainerRectTransform->LocalPosition();
  SetNormalizedPosition(0);
  const Vec2 first = _listContainerRectTransform->LocalPosition();
  _listContainerMinPosition = std::min(first[Axis()], last[Axis()]);
  _listContainerMaxPosition = std::max(first[Axis()], last[Axis()]);
  _listContainerSize = _listContainerMaxPosition - _listContainerMinPosition;

  // Later pages lie to the right or below, so the content moves left or up to show them.
  const Vec2 step = Direction() == ScrollDirection::Horizontal ? Vec2(-_itemSize, 0) : Vec2(0, _itemSize);
  for (int page = 0; page < _pages; ++page)
    _pageAnchorPositions[page] = first + step * static_cast<float>(page);
}

void ScrollSnap::SetNormalizedPosition(float from_first_page) {
  if (Direction() == ScrollDirection::Horizontal) {
    _scroll_rect->SetHorizontalPosition(from_first_page);
  } else {
    // The vertical position counts from the bottom, so the first page is at 1.
    _scroll_rect->SetVerticalPosition(1 - from_first_page);
  }
}

void ScrollSnap::UpdateScrollbar(bool link_steps) {
  const bool horizontal = Direction() == ScrollDirection::Horizontal;
  if (const auto& bar = horizontal ? _scroll_rect->horizontal_bar : _scroll_rect->vertical_bar) {
    bar->steps = link_steps ? _pages : 0;
  }
}

void ScrollSnap::Glide() {
  UpdateScrollbar(false);
  ui::Box& content = *_listContainerRectTransform;
  const Vec2 before = content.LocalPosition();
  // At a speed of 10, a frame of 0.02 s covers a fifth of the way: 100 units left become 80, then
  // 64. The upper limit keeps a long frame from overshooting.
  const float share = std::clamp(lerpSpeed * Time::Step(), 0.f, 1.f);
  content.SetLocalPosition(Lerp(before, _lerpTarget, share));

  // Far from the origin a float is too coarse to creep all the way.
  const bool stuck = share > 0 && content.LocalPosition() == before;
  // With time stopped the share is 0, and the content waits where it is instead of jumping to the
  // target.
  if (!stuck && glm::distance(content.LocalPosition(), _lerpTarget) >= kArrivalDistance) return;
  content.SetLocalPosition(_lerpTarget);
  _lerp = false;
  UpdateScrollbar(LinkScrolbarSteps);
}

void ScrollSnap::PageChanged(int page, bool sendAnalytics, int prevPage) {
  // Stored first, so that a later re-layout returns to this page.
  _startingPage = page;
  if (NextButton) NextButton->object().SetActive(page < _pages - 1);
  if (PrevButton) PrevButton->object().SetActive(page > 0);
  if (NavBottomBar) NavBottomBar->UpdateBottomIcons(page);
  OnPageChange.Raise(page);
  ReportPage(page, sendAnalytics, prevPage);
  if (page == 0) OnFirstPage.Raise(page);
  // A lone page is both first and last and raises both events.
  if (page == _pages - 1) OnLastPage.Raise(page);
}

void ScrollSnap::NoteActivePage(int page) {
  // The index is stored even when nobody listens, because the late frame compares with it.
  if (std::exchange(_previousElementIndex, page) == page || !OnItemActive) return;
  const Object& content = _listContainerRectTransform->object();
  OnItemActive(page,
               std::cmp_less(page, content.ChildCount()) ? content.Child(page).Get<ui::Box>() : nullptr);
}

}  // namespace resonel
