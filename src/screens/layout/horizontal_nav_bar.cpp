/*
 * Shows as many icons as there are pages and marks the current one, by the icons' own colours or
 * by a fade around it. InitializeIcons has to come first, since UpdateBottomIcons does nothing
 * before it. The bar itself can also slide to a height set for each page.
 */
#include "screens/layout/horizontal_nav_bar.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/box.h"
#include "screens/layout/set_color.h"

namespace resonel {
namespace {

constexpr float kMoveSeconds = 0.15f;
constexpr float kNeighbourAlpha = 0.55f;
constexpr float kFarthestAlpha = 0.2f;

}  // namespace

void HorizontalNavBar::InitializeIcons(int sections) {
  // Later calls are ignored, even with another number of sections.
  if (std::exchange(_initialized, true)) return;
  for (const Ref<SetColor>& icon : setColors) {
    // The list grows with each icon taken, so its size is the index of the next one.
    const bool used = std::ssize(_activeIconsColorList) < sections;
    icon->object().SetActive(used);
    if (used) _activeIconsColorList.push_back(icon);
  }
}

void HorizontalNavBar::UpdateBottomIcons(int page) {
  if (!_initialized) return;
  if (!positionYArray.empty()) MoveTo(page);
  if (useGradientFromSelected) return ShowGradient(page);
  for (const Ref<SetColor>& icon : _activeIconsColorList) icon->Set(page);
}

void HorizontalNavBar::MoveTo(int page) {
  // The error ends only the move; UpdateBottomIcons still goes on to the icons.
  if (page < 0 || page >= std::ssize(positionYArray)) {
    return Log::Error("HorizontalNavBar/ UpdateBottomIcons positionYArray NO CORRECT DATA!");
  }
  ui::Box& box = ui::BoxOf(object());
  const Vec2 target{box.anchored_position().x, positionYArray[page]};
  Tween::To(box, &ui::Box::anchored_position, &ui::Box::SetAnchoredPosition, target, kMoveSeconds);
}

void HorizontalNavBar::ShowGradient(int page) {
  const int count = static_cast<int>(_activeIconsColorList.size());
  if (count == 0) return;
  const std::vector<Color>& first_colors = _activeIconsColorList.front()->colors;
  const std::optional<Color> base = first_colors.empty() ? std::nullopt : std::optional(first_colors.front());

  for (int i = 0; i < count; ++i) {
    SetColor& icon = *_activeIconsColorList[i];
    // A single icon has to go this way, as the other branch would divide by zero.
    if (i == page || count == 1) {
      icon.Set(page);
      icon.SetAlpha(1);
    } else {
      // With five icons and page 0, nearness runs 1, 0.75, 0.5, 0.25 from the second icon on. The
      // alphas are then 0.55, 0.41, 0.28 and, raised to the minimum, 0.2.
      const float nearness =
          std::clamp(static_cast<float>(count - std::abs(page - i)) / (count - 1), 0.f, 1.f);
      icon.SetAlpha(std::max(kNeighbourAlpha * nearness, kFarthestAlpha), base);
    }
  }
}

}  // namespace resonel
