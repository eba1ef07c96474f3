/*
 * A chakra choice exists when some entry equals 1, a virtue choice when the index is not negative;
 * _includeSubButton must also be set.
 */
#include "screens/navigation/home_button.h"

#include "core/state/game_state.h"
#include "engine/scene/object.h"

namespace resonel {

void HomeButton::Initialize() {
  if (!_subButton) return;
  const GameState& state = *GameState::Instance;
  const bool has_choice =
      isChakra ? std::ranges::count(state.Chakras, 1) > 0 : state.SelectedVirtueIndex() >= 0;
  _subButton->SetActive(_includeSubButton && has_choice);
}

}  // namespace resonel
