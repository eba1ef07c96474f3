#include "analytics/analytics_manager.h"
#include "analytics/report_event.h"
#include "cloud/cloud_manager.h"
#include "core/helpers/network.h"
#include "core/helpers/waits.h"
#include "core/state/game_state.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "platform/system/device.h"
#include "screens/navigation/screen_manager.h"
#include "screens/widgets/panel_modal_popup.h"

namespace resonel {
namespace {

using namespace std::chrono_literals;
using namespace ReportEvent::ApplicationEvents;

// Records of versions up to this one have neither a sign-in type nor an onboarding log.
constexpr int kLastVersionToMigrate = 3299;

// What the scene after the splash gets to set itself up, before it is asked to show something.
constexpr auto kSettle = 50ms;
constexpr auto kSettleInMigration = 500ms;
constexpr auto kNetworkInterval = 200ms;
constexpr auto kNetworkIntervalInMigration = 100ms;

Task<> WaitForWelcome(const GameState& state) {
  const Task<> splash = WaitForSplashScene(state);
  co_await splash;
  AnalyticsManager::Instance->UpdateUser();
  const Task<> settled = Delay(kSettle);
  co_await settled;
}

void QuitApp() {
  GameState::Instance->OnBeforeApplicationQuit();
  Engine::Current().Quit();
}

Routine ShowUpdateNotice(const char* body, const char* decline_label, void (*decline)()) {
  // A dialog goes with its scene, and the launch link leaves the welcome scene at this very moment.
  while (ScreenManager::Instance->Switching()) co_await NextFrame{};
  const auto update = [] {
    SendAppUpdateStart();
    platform::Device& device = Service<platform::Device>();
    device.OpenAddress(device.settings.StorePage());
    QuitApp();
  };
  PanelModalPopup::Instance->CloseModalThenOpen([=] {
    PanelModalPopup::Instance->ShowModalOkCancel("New version on Play store", body, "Update", decline_label,
                                                 update, decline);
  });
}

// Both buttons quit. A press beside the dialog, or the back key, only brings it up again.
Routine InsistOnUpdate() {
  constexpr auto quit = [] {
    SendAppUpdateQuit();
    QuitApp();
  };
  while (true) {
    co_await ShowUpdateNotice("To use this app please update to the last version", "Quit", quit);
    const Ref<PanelModalPopup> dialog = PanelModalPopup::Instance;
    while (dialog && dialog->modalWindow->active()) co_await NextFrame{};
  }
}

// Going on would put an empty record in the place of the one that cannot be opened.
Routine GiveUp(std::string reason) {
  while (GameState::Instance->EnumScreenType == GlobalEnums::eScreenType::SceneSplashscreen ||
         ScreenManager::Instance->Switching()) {
    co_await NextFrame{};
  }
  PanelModalPopup::Instance->ShowModalOk("Your data cannot be opened", reason + "\nNothing has been changed.",
                                         [] { Engine::Current().Quit(); });
}

void StoreAppVersion(PlayerStats& stats, int version, const CloudManager::MaybeUser& user) {
  Log::Info("playerStats.AppVersion [{}], currentAppVersion [{}]", stats.AppVersion, version);
  if (std::exchange(stats.AppVersion, version) == version) return;
  if (!user) return Log::Info("GameState/Start there is no cloud user");
  stats.oTimeStampUpdate();
  Log::Info("GameState/Start the cloud user is anonymous [{}]", user->anonymous);
}

}  // namespace

Task<> GameState::Start() {
  Log::Info("GameState/Start");
  AnalyticsManager::Instance->InitializeApp();
  InitializeGameState();
  // Before the first wait: from then on a pause, an update notice or a link may save the settings.
  LoadPlayerPrefs();
  const int version = GetCurrentAppVersion();
  // A stored copy of the built-in texts bears their date, and its counters go on where they were.
  if (auto stored = CloudManager::LoadMessagesLocalSerialized();
      stored && stored->lastUpdate >= MessageList.lastUpdate) {
    MessageList = std::move(*stored);
  }

  const Task<CloudManager::MaybeUser> cloud =
      CloudManager::Instance->Initialize(/*firstSignIn=*/false, /*wasAnonymous=*/false);
  CloudManager::MaybeUser user;
  try {
    user = co_await cloud;
  } catch (const std::system_error& error) {
    Run(GiveUp(error.what()));
    co_return;
  }
  Log::Info("GameState/Start EnumUserSigningType [{}]",
            EnumName(PlayerData->playerStats.EnumUserSigningType));
  if (Online()) {
    const Task<bool> fetch = CloudManager::Instance->FetchDataAsyncRemoteConfigNotRelatedToUserDataNew();
    co_await fetch;
  }

  const auto update_is_forced = [this, version] {
    return NewAppVersion.ForceUpdate() && version < NewAppVersion.value;
  };
  if (!update_is_forced()) {
    const Task<> preparation = PrepareRecord(user, version);
    co_await preparation;
  }
  if (update_is_forced()) {
    const Task<> notice = ForceUpdateApp();
    co_await notice;
    co_return;
  }

  const Task<> welcome = WaitForWelcome(*this);
  co_await welcome;
  if (NewAppVersion.RecommendUpdate() && version < NewAppVersion.value) {
    Run(ShowUpdateNotice("We recommend that you update to the last version", "Later", SendAppUpdateCancel));
  }

  const bool newCloudUser = !user && PlayerData->playerStats.IsFirstTimeUser();
  Log::Info("GameState/Start newCloudUser [{}], initAfterSignIn [false]", newCloudUser);
  OnInitialized.Raise(newCloudUser, /*initAfterSignIn=*/false);
  Log::Info("GameState/Start end");
}

// Brings the record up to this version of the app. A new player and a migration both need the network.
Task<> GameState::PrepareRecord(std::optional<platform::User> user, int version) {
  const int previous = PlayerData->playerStats.AppVersion;
  StoreAppVersion(PlayerData->playerStats, version, user);

  if (user && previous >= 1 && previous <= kLastVersionToMigrate && previous < version) {
    const Task<> migration = Migrate(user->anonymous);
    co_await migration;
  } else if (!user && Offline()) {
    const Task<> network = AskForNetwork(*this, NoNetwork, kSettle, kNetworkInterval);
    co_await network;
    const Task<bool> fetch = CloudManager::Instance->FetchDataAsyncRemoteConfigNotRelatedToUserDataNew();
    co_await fetch;
    AnalyticsManager::Instance->InitializeUser();
  }
}

Task<> GameState::Migrate(bool anonymous) {
  Log::Info("GameState/Start MIGRATION");
  if (Offline()) {
    const Task<> network = AskForNetwork(*this, NoNetwork, kSettleInMigration, kNetworkIntervalInMigration);
    co_await network;
  }
  PlayerStats& stats = PlayerData->playerStats;
  stats.EnumUserSigningType = anonymous ? eUserSigningType::Anonymous : eUserSigningType::Google;
  AnalyticsManager::Instance->InitializeUser();
  stats.OnboardingHistoryStateAdd(eOnboardingState::FinishedAsOldUser,
                                  /*allowUpdateIfOnboardingFinished=*/true,
                                  /*allowUpdateIfStateExists=*/false);
  AnalyticsManager::Instance->UpdateUserOnboardingStatus();
  UpdateDataOnServer();
}

Task<> GameState::ForceUpdateApp() {
  const int version = GetCurrentAppVersion();
  if (version >= NewAppVersion.value) co_return;
  const Task<> welcome = WaitForWelcome(*this);
  co_await welcome;
  Log::Info("GameState/ForceUpdateApp from v[{}] to v[{}]", version, NewAppVersion.value);
  Run(InsistOnUpdate());
}

}  // namespace resonel
