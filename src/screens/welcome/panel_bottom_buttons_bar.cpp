/*
 * Decides whether the rate-us button is visible and carries a tap on it to the store. The tap runs
 * from HandleRateUs through WhenOnline and a popup to ButtonRateus, which opens the store's page.
 * The store's own review sheet is a separate path: PrepareReviewPlugin requests a ticket ahead of
 * time, and StartReviewInfo spends it or falls back to the store. Both paths can set the same flag
 * in the player's statistics, which DeservesRateButton reads.
 */
#include "screens/welcome/panel_bottom_buttons_bar.h"

#include "analytics/report_event.h"
#include "cloud/cloud_manager.h"
#include "core/state/player.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "platform/system/activity.h"
#include "platform/system/device.h"
#include "screens/welcome/when_online.h"
#include "screens/widgets/panel_modal_popup.h"
#include "sessions/audio/sound_manager.h"

namespace resonel {
namespace {

namespace Events = ReportEvent::EngagementEvents;
using platform::StoreReview;

constexpr int kPracticeSeconds = 600;
constexpr int kReviewAlways = 1;
constexpr int kReviewWhenShownByItself = 2;
constexpr std::chrono::milliseconds kRestartDelay(1000);

// Called just before the store page opens, or when the review sheet ends without an error. Neither
// proves that a review was written.
void NoteReviewSubmitted() {
  PlayerStats& stats = player::Stats();
  stats.IsReviewSubmitedProbably = true;
  stats.oReviewSubmissionTimeUpdate();
}

}  // namespace

void PanelBottomButtonsBar::OnEnable() {
  // Until there is a record, the button depends on _forceShowRateButton alone, so the choice is
  // made again once the cloud has started.
  CloudManager::Instance->OnInitializeCloud.Add(*this, [this](bool) { SetUpButtons(); });
  SetUpButtons();
}

void PanelBottomButtonsBar::OnFirstFrame() {
  _buttonRateUs->clicked.Add(*this, &PanelBottomButtonsBar::HandleRateUs);
  SetUpButtons();
}

void PanelBottomButtonsBar::OnDisable() {
  if (CloudManager::Instance) CloudManager::Instance->OnInitializeCloud.Remove(*this);
}

void PanelBottomButtonsBar::SetUpButtons() { _buttonRateUs->object().SetActive(DeservesRateButton()); }

bool PanelBottomButtonsBar::DeservesRateButton() const {
  const PlayerData* record = GameState::Instance->PlayerData.get();
  if (!record || !record->playerStats.IsSignedWithMail()) return _forceShowRateButton;
  if (!_showRateButtonOnlyIfConditionMet) return true;
  // The limits are exclusive: exactly 600 seconds is too little, and so is a single history
  // record.
  return !record->playerStats.IsReviewSubmitedProbably &&
         record->playerStats.MeditationTimeTotal > kPracticeSeconds &&
         record->history.HistoryRecords.size() > 1;
}

std::string PanelBottomButtonsBar::SectionName() const {
  // The pattern is a field, so fmt cannot check it at compile time. With the default pattern, a
  // section "home" gives "sceneName_home".
  return fmt::format(fmt::runtime(_analyticsSectionName), _section);
}

void PanelBottomButtonsBar::HandleRateUs() {
  WhenOnline([this] { OpenPrompt(); });
}

void PanelBottomButtonsBar::OpenPrompt() {
  Events::SendRateusOpenPanel(AnalyticsParameterValues::EnumCallerNames::button, SectionName());
  SoundManager::Instance->PlayAudioButtonPing();
  PanelModalPopup::Instance->ShowModalOkCancel(
      "Make a good karma",
      "Rate us! Please contribute by spending 2 minutes.\n"
      "<size=70%>(This way you support development of even more beautiful apps)",
      "Rate us", "Later", [this] { ButtonRateus(); },
      [this] { Events::SendRateusCancelPanel(SectionName(), /*duration=*/0); });
}

void PanelBottomButtonsBar::ButtonRateus() {
  platform::Device& device = Service<platform::Device>();
  // Tested again, since the connection may have dropped while the popup was open.
  if (!device.Online()) return;
  Events::SendRateusStarted(SectionName());
  NoteReviewSubmitted();
  device.OpenAddress(device.settings.StorePage());
}

void PanelBottomButtonsBar::PrepareReviewPlugin(bool autoShow) {
  const int type = GameState::Instance->ReviewType;
  // Type 1 prepares on any call and type 2 only with autoShow. Any other type requests nothing,
  // and without a ticket StartReviewInfo goes to the store page.
  if (type != kReviewAlways && !(type == kReviewWhenShownByItself && autoShow)) return;
  _reviewManager = &Service<StoreReview>();
  // A ticket from an earlier request must not be used while this one is under way, nor after it
  // fails.
  _reviewInfoIsReady = false;
  _reviewManager->Request().Then(*this, [this](const Task<StoreReview::Answer>& request) {
    const auto [error, ticket] = request.Result();
    if (error != StoreReview::kNoError) return Log::Error("review_info_error code {}", error);
    _playReviewInfo = ticket;
    _reviewInfoIsReady = true;
  });
}

Task<> PanelBottomButtonsBar::StartReviewInfo() {
  Log::Info("StartReviewInfo");
  int error = StoreReview::kNotPrepared;
  if (_reviewInfoIsReady && _playReviewInfo) {
    const Task<int> launch = _reviewManager->Launch(*_playReviewInfo);
    error = co_await launch;
  }
  Log::Info("StartReviewInfo launchFlowOperation");
  // A ticket serves for one launch, so the sheet needs another PrepareReviewPlugin before it can
  // be shown again.
  _playReviewInfo.reset();

  if (error == StoreReview::kNoError) {
    Log::Info("StartReviewInfo ned");
    co_return NoteReviewSubmitted();
  }
  Log::Info("StartReviewInfo error");
  Log::Error("review_flow_error code {}", error);
  Log::Info("Will open play store url in browser");
  platform::Device& device = Service<platform::Device>();
  device.OpenAddress("market://details?id=" + device.settings.package_identifier);
}

void PanelBottomButtonsBar::RestartApp() {
  using platform::Activity;
  Activity& activity = Service<Activity>();
  Activity::Intent intent = activity.LaunchIntent();
  intent.flags = Activity::kSingleTop;
  const Activity::DeferredIntent restart{intent, /*request_code=*/0, Activity::kUpdateCurrent};

  const auto now = std::chrono::floor<std::chrono::milliseconds>(Time::Utc());
  // The alarm has to be set before the process ends, since nothing here runs after KillOwnProcess.
  // It takes an absolute time, hence the delay added to the current one.
  activity.SetAlarm(Activity::AlarmClock::Wall, now + kRestartDelay, restart);
  Log::Error("alarm_manager set time {}{}", now.time_since_epoch().count(), kRestartDelay.count());
  activity.Finish();
  activity.KillOwnProcess();
}

}  // namespace resonel
