#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/record/player_data.h"
#include "core/state/item_data.h"
#include "core/state/run_values.h"
#include "engine/async/event.h"
#include "engine/scene/component.h"

namespace resonel {

enum class LogLevel;

namespace platform {
struct User;
}

// The state of the whole app, kept across scenes: the player's record, the selections and settings
// (RunValues), the congratulation texts and the content of the sessions.
class GameState final : public Component, public RunValues {
 public:
  // One congratulation text.
  struct Message {
    int history = 0;  // 0 when it may be picked; else 1 for the last pick, 2 for the one before, and so on
    std::string text;

    static constexpr std::string_view kClassName = "GameState+Message";
    static void Fields(auto&& field) {
      field("history", kDeviceOnly, &Message::history);
      field("text", kDeviceOnly, &Message::text);
    }
  };

  // Of the built-in, the stored and the database's list, the one with the latest date is used.
  struct Messages {
    DateTime lastUpdate;
    std::vector<Message> list;

    static constexpr std::string_view kClassName = "GameState+Messages";
    static void Fields(auto&& field) {
      field("lastUpdate", kDeviceOnly, &Messages::lastUpdate);
      field("list", kDeviceOnly, &Messages::list);
    }
  };

  static inline Ref<GameState> Instance;
  static inline std::filesystem::path saveFilePath;  // the folder of the local files
  // The numbers of each virtue's chakras, by eVirtues.
  static const std::array<std::vector<int>, 12> virtuesToChakraTable;

  // The start-up has finished: (newCloudUser, initAfterSignIn).
  using OnInitializedDelegate = Event<bool, bool>;
  static inline OnInitializedDelegate OnInitialized;
  // The start-up waits for the network: (header, lockScene, networkIsOn).
  static inline Event<const std::string&, bool, bool> NoNetwork;
  // The app is paused or quits: "app_paused" or "app_quit".
  static inline Event<const std::string&> OnboardingFirstInteraction;
  // The record has changed and is to be saved and uploaded.
  PlayerDataUpdateEvent DataUpdatedLocaly;

  std::shared_ptr<resonel::PlayerData> PlayerData;  // null until InitializeGameState
  Messages MessageList;

  // Set on the template.
  std::vector<VirtueItemData> VirtuesDataList;
  SleepItemData SleepData;

  // Gives everything its initial value, a new record included.
  void InitializeGameState();
  // The version text without its dots: 3430 for "3.4.30", and 0 when that is no number.
  static int GetCurrentAppVersion();
  // The first selected virtue, or -1.
  int SelectedVirtueIndex() const;

  // ---- The app's life

  // Shows the notice that leaves only updating or quitting, unless this version is new enough.
  Task<> ForceUpdateApp();
  // Has the record saved and uploaded.
  void UpdateDataOnServer() { DataUpdatedLocaly.Raise(); }
  // For whoever quits the app, right before.
  void OnBeforeApplicationQuit();
  // The length of the history records that have ended since the app started.
  int MeditationSecondsOfThisRun() const;

  // ---- The settings store

  void SavePlayerPrefs() const;
  void LoadPlayerPrefs();
  // The chakra and virtue selections alone.
  void LoadPlayerPrefsSounds();
  static void DeletePlayerPrefs();

  // ---- Congratulation texts

  // No text comes again before all the others have. Empty for an empty list.
  std::string GetRandomMessage();
  static void StartHistoryId(Message& message);
  static void ChangeHistoryId(Message& message, int messageCount);

  // ---- Log files

  // A log handler, for whoever wants the log in the data folder. It reports no failure of its own.
  static void Log(std::string_view message, std::string_view stackTrace, LogLevel type);

 private:
  static Messages BuiltInMessages();

  void OnCreate() override;
  void OnFirstFrame() override { Start(); }
  void OnAppPause(bool paused) override;

  Task<> Start();
  Task<> PrepareRecord(std::optional<platform::User> user, int version);
  Task<> Migrate(bool anonymous);

  bool quit_reported_ = false;
};

}  // namespace resonel
