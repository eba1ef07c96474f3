#include "sessions/home/home_manager.h"

#include "analytics/report_event.h"
#include "core/state/game_state.h"
#include "core/state/player.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/ui/group.h"
#include "engine/ui/label.h"
#include "screens/layout/horizontal_scroll_snap.h"
#include "screens/layout/scroll_position.h"
#include "screens/navigation/screen_manager.h"
#include "screens/reminders/autosuggestion_manager.h"
#include "sessions/audio/sound_manager.h"

namespace resonel {

using GlobalEnums::eScreenType;

void HomeManager::ButtonMediative() {
  SoundManager::Instance->PlayAudioButtonPing();
  ButtonPlayDeepSleep();
}

void HomeManager::ButtonMediativeOn(Page page) {
  if (!HasChoice(page)) return;
  SetPage(page);
  ButtonMediative();
}

void HomeManager::ButtonDeepSleep() {
  Launch(kSleepPage);
  ReportEvent::UserEvents::SendButtonSleepEvent();
}

// The session is chosen: while the scene fades out, the pages neither move nor take a press, so that no
// choice on them can be undone.
void HomeManager::ButtonPlayDeepSleep() {
  launched_ = true;
  if (auto* pages = _scrollSnap->object().Get<ui::Group>()) pages->SetTakesInput(false);
  ScreenManager::Instance->ScreenChange(eScreenType::SceneMeditation);
}

void HomeManager::ButtonPlayLastVirtues() {
  Launch(kVirtuesPage);
  ReportEvent::UserEvents::SendButtonFocusesSubEvent();
}

void HomeManager::ButtonPlayLastChakras() {
  Launch(kChakrasPage);
  ReportEvent::UserEvents::SendButtonChakrasSubEvent();
}

void HomeManager::ButtonVirtues() {
  GlideTo(kVirtuesPage);
  ReportEvent::UserEvents::SendButtonFocusesEvent();
}

void HomeManager::ButtonChakras() {
  GlideTo(kChakrasPage);
  ReportEvent::UserEvents::SendButtonChakrasEvent();
}

void HomeManager::ButtonAutosugestion() { GlideTo(kAffirmationPage); }

void HomeManager::ButtonGoToWelcome() {
  if (std::exchange(_exitSceneStarted, true)) return;
  SetPage(kSleepPage);
  ScreenManager::Instance->ScreenChange(eScreenType::SceneWelcome);
}

void HomeManager::OnPageChange(int page, bool sendAnalytics, int prevPage, int duration) {
  if (!_canChangePage) return;
  SetPage(page);
  if (!sendAnalytics || prevPage < 0 || player::Stats().IsOnboardingFinished()) return;

  const std::string section = fmt::format("home_{}", prevPage);
  Log::Info("Analytics/OnPageChange [{}], dur [{}]", section, duration);
  ReportEvent::ApplicationEvents::SendSectionCloseEvent(section, duration);
}

void HomeManager::OnAutosuggestionUpdate() {
  const std::string& affirmation = GameState::Instance->PlayerData->messaging.Value;
  _autosuggestionText->SetText(affirmation.empty() ? AutosuggestionManager::AUTO_SUGGESTION_2 : affirmation);
  _autosuggestionTextTitle->object().SetActive(affirmation.empty());
}

Task<> HomeManager::ReLoadSounds(bool, bool, bool, bool) {
  GameState::Instance->LoadPlayerPrefsSounds();
  co_return;
}

void HomeManager::OnEnable() { _scrollSnap->OnPageChangeAction.Add(*this, &HomeManager::OnPageChange); }

void HomeManager::OnDisable() {
  GameState::Instance->SavePlayerPrefs();
  _scrollSnap->OnPageChangeAction.Remove(*this);
}

void HomeManager::OnFirstFrame() {
  GameState& state = *GameState::Instance;
  state.EnumScreenType = eScreenType::SceneHome;
  player::AddStep(eOnboardingState::SceneHome);
  Initialize();
  const int virtue = state.SelectedVirtueIndex();
  if (virtue >= 0 && _scrollPositionVirtues) _scrollPositionVirtues->ScrollTo(virtue, /*immediate=*/false);
}

void HomeManager::Initialize() {
  GameState::Instance->LoadPlayerPrefsSounds();
  _autosuggestionManager->OnAutosuggestionUpdate.Add(*this, &HomeManager::OnAutosuggestionUpdate);
  OnAutosuggestionUpdate();

  SetPage(std::max<int>(GameState::Instance->SceneHomeScrollIndex, kSleepPage));
  if (_currentPage == kSleepPage) {
    _canChangePage = true;
  } else {
    Run(RestorePage());
  }
}

Routine HomeManager::RestorePage() {
  co_await NextFrame{};
  _scrollSnap->GoToScreen(_currentPage, /*immediate=*/true);
  // The pager tells of the jump in its late step as of a page left: the first page, which nobody saw.
  co_await NextFrame{};
  _canChangePage = true;
  OnPageChange(_currentPage, /*sendAnalytics=*/false, /*prevPage=*/-1, /*duration=*/0);
}

// Pages that glide by, or are asked for, while the scene fades out must not change the session just chosen.
void HomeManager::SetPage(int page) {
  if (!launched_) GameState::Instance->SceneHomeScrollIndex = _currentPage = page;
}

void HomeManager::GlideTo(Page page) {
  if (launched_) return;
  SetPage(page);
  _scrollSnap->GoToScreen(page, /*immediate=*/false);
}

// The sleep and affirmation pages need no choice; the virtues need one, the chakras at least one.
bool HomeManager::HasChoice(Page page) {
  if (page != kVirtuesPage && page != kChakrasPage) return true;
  const GameState& state = *GameState::Instance;
  const std::span<const int> selection =
      page == kVirtuesPage ? std::span<const int>(state.Virtues) : state.Chakras;
  return std::ranges::count(selection, 1) > 0;
}

// A play button can outlive its choice for a moment: a choice undone while the pages glide hides it only
// once they have come to rest.
void HomeManager::Launch(Page page) {
  if (!HasChoice(page)) return;
  SetPage(page);
  ButtonPlayDeepSleep();
}

}  // namespace resonel
