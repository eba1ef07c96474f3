/*
 * The checks are independent, so one screen can raise several events: 16:10 raises `_iPhone` and
 * then `_16to10`.
 */
#include "screens/layout/fix_aspect_ratio.h"

#include "core/helpers/global_methodes.h"

namespace resonel {

void FixAspectRatio::OnEnable() {
  if (GlobalMethodes::Approx16To9() || GlobalMethodes::Approx16To10()) _iPhone.Raise();
  if (GlobalMethodes::Approx16To10()) _16to10.Raise();
  if (GlobalMethodes::ApproxiPhoneX()) _iPhoneX.Raise();
  if (GlobalMethodes::Approx4to3()) _iPad.Raise();
  if (GlobalMethodes::ApproxiPad11Inch()) _iPadPro11.Raise();
}

}  // namespace resonel
