#pragma once

#include <functional>
#include <vector>

#include "engine/async/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace resonel {

class HorizontalNavBar;
namespace ui {
class Box;
class Button;
class ScrollArea;
}  // namespace ui

// The numbers are those of a vector's components.
enum class ScrollDirection { Horizontal = 0, Vertical = 1 };

using PageChange = Event<int>;

// Turns the scroll area on its object into a pager, with one page for each active child of the content. This
// is all that HorizontalScrollSnap and VerticalScrollSnap have in common.
class ScrollSnap : public Component, public ui::DragHandler {
 public:
  // Shown after every re-layout; it follows the last page announced.
  int _startingPage = 1;
  Ref<ui::Button> NextButton, PrevButton;  // optional
  Ref<HorizontalNavBar> NavBottomBar;      // optional
  int ItemsVisibleAtOnce = 1;
  // Makes every child at least one page long.
  bool AutoLayoutItems = true;
  bool LinkScrolbarSteps = false;
  bool LinkScrolrectScrollSensitivity = false;
  bool UseFastSwipe = true;
  int FastSwipeThreshold = 100;  // pixels
  float lerpSpeed = 10;          // of the remaining way, a second
  bool _initializeOnEnable = false;
  bool _makeWhooshSFX = false;

  PageChange OnPageChange, OnFirstPage, OnLastPage;
  std::function<void(int page, ui::Box* page_box)> OnItemActive;

  // Once; until then the pager does nothing.
  void Initialize();

  // The page nearest to where the content is.
  int CurrentPage() const;
  bool IsFirstScreen() const { return CurrentPage() == 0; }
  bool IsFinalScreen() const { return CurrentPage() == _pages - 1; }

  // Announced only when the content gets there. A page that does not exist is ignored.
  void GoToScreen(int page, bool immediate);
  void NextScreen();
  void PreviousScreen();
  void SetLerp(bool value) { _lerp = value; }

  // The layout steps, which also run in every frame.
  void UpdateListItemsSize();
  void UpdateListItemPositions();
  void ResetPage();

  void OnDragBegin(const ui::Pointer& pointer) override;
  void OnDragEnd(const ui::Pointer& pointer) override;

 protected:
  void OnEnable() override;
  void OnLateFrame() override;

  virtual ScrollDirection Direction() const = 0;
  virtual bool AnalyticsEnabled() const = 0;
  virtual void OnInitialized() {}
  // Tells the scene's controller. `prevPage` is -1 after a re-layout.
  virtual void ReportPage(int page, bool sendAnalytics, int prevPage) = 0;
  // `change` is the drag's way in pixels, positive towards the later pages.
  virtual void EndDrag(float change) = 0;

  // A page's length on the screen.
  float PagePixels() const;
  // When the drag was a flick, turns the page and says so.
  bool TryFlick(float change);
  void GlideTo(int page);
  // Glides, and announces the page ahead of its arrival.
  void TurnTo(int page, int from);

  Ref<ui::ScrollArea> _scroll_rect;
  int _pages = 1;
  int _pageOnDragStart = 0;

 private:
  static constexpr int _fastSwipeTarget = 10;  // the most frames that a flick lasts

  int Axis() const { return static_cast<int>(Direction()); }
  std::vector<Object*> Items() const;
  void MeasurePages(int item_count);
  void SetNormalizedPosition(float from_first_page);
  void UpdateScrollbar(bool link_steps);
  void Glide();
  void PageChanged(int page, bool sendAnalytics, int prevPage);
  void NoteActivePage(int page);

  Ref<ui::Box> _scrollRectTransform, _listContainerRectTransform;
  std::vector<Vec2> _pageAnchorPositions;
  Vec2 _lerpTarget{};
  bool _lerp = false;
  float _listContainerMinPosition = 0, _listContainerMaxPosition = 0, _listContainerSize = 0;
  Vec2 _listContainerCachedSize{};
  float _itemSize = 0;
  int _itemsCount = 0;
  int _previousElementIndex = -1;
  Vec2 _positionOnDragStart{};
  bool _fastSwipeTimer = false;
  int _fastSwipeCounter = 0;
  bool fastSwipe = false;
  bool _initialized = false;
};

}  // namespace resonel
