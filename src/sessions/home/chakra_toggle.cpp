/*
 * Shows a chakra's entry on the switch at the first frame, then writes each later change back
 * through EditSelection.
 */
#include "sessions/home/chakra_toggle.h"

#include "core/state/game_state.h"
#include "engine/scene/object.h"
#include "engine/ui/switch.h"
#include "sessions/home/selection_binding.h"

namespace resonel {

void ChakraToggle::ChangeValue(bool IsChecked) {
  EditSelection(GameState::Instance->Chakras.at(soundId), IsChecked, eOnboardingState::SceneHomeChakraEdited);
}

void ChakraToggle::OnFirstFrame() {
  toggle = object().Get<ui::Switch>();
  toggle->SetOn(GameState::Instance->Chakras.at(soundId) > 0);
  toggle->SetInteractable(true);
  // Hooked up last, so that showing the stored value can't reach ChangeValue.
  toggle->changed.Add(*this, &ChakraToggle::ChangeValue);
}

}  // namespace resonel
