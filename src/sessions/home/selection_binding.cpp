/*
 * Carries a selection both ways: the entry is shown when the component is enabled and when the
 * cloud reports in, and a press is written back as 1 or 0.
 */
#include "sessions/home/selection_binding.h"

#include "cloud/cloud_manager.h"
#include "core/state/player.h"
#include "engine/scene/object.h"
#include "screens/widgets/toggle_button.h"

namespace resonel {

void EditSelection(int& entry, bool selected, eOnboardingState edit) {
  player::AddStep(edit);
  entry = selected ? 1 : 0;
}

void SelectionBinding::RefreshSounds() {
  // Unhooked while the button is set, so that showing an entry isn't logged as an edit.
  toggle->OnToggleChanged.Remove(*this);
  toggle->SetIsOn(Entry() == 1);
  toggle->OnToggleChanged.Add(*this, &SelectionBinding::ChangeValue);
}

void SelectionBinding::OnCreate() { toggle = object().Get<ToggleButton>(); }

void SelectionBinding::OnEnable() {
  CloudManager::Instance->OnInitializeCloud.Add(*this, &SelectionBinding::RefreshSounds);
  RefreshSounds();
}

void SelectionBinding::OnDisable() {
  if (CloudManager::Instance) CloudManager::Instance->OnInitializeCloud.Remove(*this);
}

}  // namespace resonel
