/*
 * Gates an action on the network. A false return means the action is pending, not dropped: the
 * dialog's watch holds it until it runs, or until another dialog opens and stops the watch.
 */
#include "screens/welcome/when_online.h"

#include "core/blocks/profile.h"
#include "core/helpers/network.h"
#include "engine/scene/engine.h"
#include "screens/widgets/panel_modal_popup.h"
#include "sessions/audio/sound_manager.h"

namespace resonel {

bool WhenOnline(std::function<void()> action) {
  if (Online()) {
    action();
    return true;
  }
  SoundManager::Instance->PlayAudioWarningHard();
  PanelModalPopup::Instance->ShowNoNetwork(Profile::NO_NETWORK, Profile::PLEASE_FIX_THE_NETWORK_OR_TRY_LATER,
                                           /*callbackCancel=*/nullptr, std::move(action));
  return false;
}

}  // namespace resonel
