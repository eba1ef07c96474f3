/*
 * Labels the button with its virtue's title and a subtitle that depends on the experiment, and
 * uses the virtue's enum value as index into the selection.
 */
#include "sessions/home/button_virtue_intern.h"

#include "core/state/game_state.h"
#include "engine/ui/label.h"

namespace resonel {

void ButtonVirtueIntern::OnFirstFrame() {
  const bool zen = GameState::Instance->eExperiment == eExperiments::ZenSubtitleVirtue;
  textTitle->SetText(VirtueData.Title);
  textSubTitle->SetText(zen ? VirtueData.ZenTitle : VirtueData.StandardTitle);
}

int& ButtonVirtueIntern::Entry() const {
  return GameState::Instance->Virtues.at(static_cast<size_t>(VirtueData.EnumVirtue));
}

}  // namespace resonel
