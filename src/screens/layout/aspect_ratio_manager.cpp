/*
 * Picks one arrangement on creation and applies it. A named shape goes first, then the limits on
 * the ratio; when neither yields an arrangement, the scene stays as it was built.
 */
#include "screens/layout/aspect_ratio_manager.h"

#include "core/helpers/global_methodes.h"
#include "engine/base/log.h"

namespace resonel {

void AspectRatioManager::SetLayout() {
  Ref<AspectRatio> layout = LayoutByClass();
  if (!layout) layout = LayoutByRatio();
  if (layout) layout->InitialiseLayout();
}

Ref<AspectRatio> AspectRatioManager::LayoutByClass() const {
  const struct {
    bool (*matches)();
    const Ref<AspectRatio>& layout;
    const char* name;
  } classes[] = {
      {GlobalMethodes::Approx16To9, _layout_16by9, "16:9"},
      {GlobalMethodes::Approx16To10, _layout_16by10, "16:10"},
      {GlobalMethodes::Approx18to9, _layout_18by9, "18:9"},
      {GlobalMethodes::ApproxiPhoneX, _layout_IphoneX, "iphoneX"},
      {GlobalMethodes::ApproxiPad11Inch, _layout_Ipad11, "ipad11"},
      {GlobalMethodes::Approx3To2, _layout_3by2, "3:2"},
      {GlobalMethodes::Approx14To10, _layout_14by10, "14:10"},
      {GlobalMethodes::Approx4to3, _layout_4by3, "4:3"},
  };
  // The first match wins, so the order of the table decides between shapes that overlap. A match
  // whose arrangement is not set returns null, and SetLayout then goes by the ratio.
  for (const auto& shape : classes) {
    if (!shape.matches()) continue;
    Log::Warning("Aspect Ratio: {}", shape.name);
    return shape.layout;
  }
  return nullptr;
}

Ref<AspectRatio> AspectRatioManager::LayoutByRatio() const {
  const float ratio = GlobalMethodes::GetAspectRatioByValue();
  // The outer limit is tested before the inner one: with limits of 2 and 2.2, a ratio of 2.3 takes
  // the second arrangement and 2.1 the first.
  if (ratio > _widerThanAspectRatio2) return _layout_widerThan2;
  if (ratio > _widerThanAspectRatio) return _layout_widerThan;
  if (ratio < _narrowThanAspectRatio2) return _layout_narrowThan2;
  if (ratio < _narrowThanAspectRatio) return _layout_narrowThan;
  return nullptr;
}

}  // namespace resonel
