#pragma once

#include "core/state/game_state.h"
#include "sessions/home/selection_binding.h"

namespace resonel {

// Binds a toggle button to one chakra.
class ButtonChakraIntern final : public SelectionBinding {
 public:
  ButtonChakraIntern() : SelectionBinding(eOnboardingState::SceneHomeChakraEdited) {}

  int soundId = 0;  // the chakra's number

 private:
  int& Entry() const override { return GameState::Instance->Chakras.at(soundId); }
};

}  // namespace resonel
