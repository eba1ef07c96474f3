/*
 * Turns toggle changes into sounds and into the state of the continue button. Watch ties each
 * toggle to a reaction given by the derived group, which calls React from it.
 */
#include "sessions/home/selection_group.h"

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "screens/navigation/button_continue.h"
#include "screens/widgets/toggle_button.h"
#include "sessions/audio/sound_manager.h"

namespace resonel {

void SelectionGroup::EnableContinueButtonToExit(bool enable) {
  if (_buttonContinue) _buttonContinue->object().Get<ButtonContinue>()->SeInteractable(enable);
}

void SelectionGroup::Watch(const Toggles& toggles, const std::function<void(int)>& reaction) {
  for (int i = 0; i < std::ssize(toggles); ++i) {
    toggles[i]->OnToggleChanged.Add(*this, [reaction, i](bool) { reaction(i); });
  }
  // Toggles that are on already count too, before anything has changed.
  EnableContinueButtonToExit(std::ranges::any_of(toggles, &ToggleButton::IsOn));
}

void SelectionGroup::React(const Toggles& toggles, int changed) {
  if (toggles.at(changed)->IsOn()) {
    SoundManager::Instance->PlayAudioButtonOn();
    // Switching one off while others stay on does nothing, and neither does emptying a group
    // without a continue button.
    EnableContinueButtonToExit(true);
  } else if (_buttonContinue && std::ranges::none_of(toggles, &ToggleButton::IsOn)) {
    SoundManager::Instance->PlayAudioInfoShort();
    EnableContinueButtonToExit(false);
  }
}

}  // namespace resonel
