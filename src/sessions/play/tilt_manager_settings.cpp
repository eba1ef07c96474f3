/*
 * Ties the intensity, woosh and sleep controls to GameState in both directions. InitializeUI
 * copies the state into them, and the handlers write the user's changes back and report the two
 * switches.
 */
#include "analytics/report_event.h"
#include "core/state/player.h"
#include "engine/ui/slider.h"
#include "engine/ui/switch.h"
#include "screens/widgets/panel_modal_popup.h"
#include "sessions/play/tilt_manager.h"

namespace resonel {
namespace {

void ShowSleepModeNotice() {
  PanelModalPopup::Instance->FollowWithContinue(
      "No light mode",
      "<align=left>- <indent=10%>App screen will fade to black.</indent>\n"
      "- <indent=10%>Do not turn on/off the device.</indent>\n"
      "- <indent=10%>App will quit upon session finish.</indent>");
}

}  // namespace

void TiltManager::InitializeUI() {
  // InitializeUI runs more than once, from OnEnable and from OnInitialize. Removing the handlers
  // first keeps a single one on each control, so a change is not handled twice.
  sleepModeToggle->changed.Remove(*this);
  sliderIntensity->changed.Remove(*this);
  wooshToggle->changed.Remove(*this);

  const GameState& state = *GameState::Instance;
  // Set silently, so that filling in stored values does not count as a change by the user.
  sliderIntensity->SetValueSilently(state.Intensity);
  wooshToggle->SetOnSilently(state.WooshSoundOn);
  ResetSleepToggle();

  sleepModeToggle->changed.Add(*this, &TiltManager::OnSleepModeChanged);
  sliderIntensity->changed.Add(*this, &TiltManager::OnIntensityChanged);
  wooshToggle->changed.Add(*this, &TiltManager::OnWooshChanged);
}

void TiltManager::ResetSleepToggle() { sleepModeToggle->SetOnSilently(GameState::Instance->SleepMode); }

void TiltManager::OnIntensityChanged(float value) { GameState::Instance->Intensity = value; }

void TiltManager::OnWooshChanged(bool on) {
  GameState::Instance->WooshSoundOn = on;
  // A new user's first change is reported by the onboarding step alone.
  if (!player::AddStep(eOnboardingState::ScenePlayWooshEdited)) ReportEvent::UserEvents::SendWoosh(on);
}

void TiltManager::OnSleepModeChanged(bool on) {
  GameState& state = *GameState::Instance;
  state.SleepMode = on;
  // The notice is shown once per app session, and only on switching on.
  if (on && !state.IsSleepPopupShownThisSession) {
    state.IsSleepPopupShownThisSession = true;
    ++state.SleepPopupShownCounter;
    ShowSleepModeNotice();
  }
  // Saved after the notice is counted, so that the new counter is stored too.
  state.SavePlayerPrefs();
  ReportEvent::UserEvents::SendSleep(on);
}

}  // namespace resonel
