/*
 * Lets one virtue at most stay on by switching off the toggle that was on before the new one.
 */
#include "sessions/home/button_virtue_group.h"

#include "screens/widgets/toggle_button.h"

namespace resonel {

void ButtonVirtueGroup::ButtonToggleClicked(int toggleNo) {
  React(tgVirtues, toggleNo);
  const Ref<ToggleButton>& chosen = tgVirtues[toggleNo];
  if (!chosen->IsOn()) return;
  // The chosen toggle is already on here, so the group isn't empty in between.
  const auto other =
      std::ranges::find_if(tgVirtues, [&](const auto& it) { return it != chosen && it->IsOn(); });
  if (other != tgVirtues.end()) (*other)->SetIsOn(false);
}

void ButtonVirtueGroup::OnFirstFrame() {
  Watch(tgVirtues, [this](int toggleNo) { ButtonToggleClicked(toggleNo); });
}

}  // namespace resonel
