#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace resonel {

class SetColor;

// A pager's row of dots or icons, one for each page.
class HorizontalNavBar final : public Component {
 public:
  std::vector<Ref<SetColor>> setColors;
  // In place of the icons' own colours, lets them fade with their distance from the selected one.
  bool useGradientFromSelected = false;
  // The bar's anchored y on each page. When empty, the bar stays where it is.
  std::vector<float> positionYArray;

  // Once: shows the first `sections` icons and hides the rest.
  void InitializeIcons(int sections);
  void UpdateBottomIcons(int page);

 private:
  void MoveTo(int page);
  void ShowGradient(int page);

  bool _initialized = false;
  std::vector<Ref<SetColor>> _activeIconsColorList;
};

}  // namespace resonel
