#pragma once

#include <gmock/gmock.h>

#include "core/state/game_state.h"
#include "support/driver.h"
#include "support/meditation_history.h"

namespace resonel {

// The shipped app on a device whose data and backend outlast a restart, with the steps of the welcome route.
class WelcomeRoute : public testing::Test {
 protected:
  static constexpr double kFade = 0.6;  // long enough for a panel or a dialog to come or go

  // Ends the app, if it runs, and makes it ready for another start.
  void Launch(const std::string& link = {}) {
    if (app && app->running()) app->Quit();
    app.reset();
    options.configuration.data_folder = device.path();
    options.configuration.backend_folder = backend.path();
    options.link = link;
    app.emplace(options);
    options.now += std::chrono::minutes(10);
  }
  void WaitFor(const std::string& control) {
    app->WaitUntil([&] { return app->Reaches(control); });
  }
  void Start() {
    Launch();
    WaitFor("Continue");
  }
  void Press(const std::string& control) {
    app->Tap(control);
    app->Wait(kFade);
  }
  void Follow(const std::string& link) {
    app->TapLink(link);
    app->Wait(kFade);
  }
  void TurnToLastPage() {
    while (app->Reaches("NextPage")) Press("NextPage");
    app->Wait(1);
  }
  void SignInWithGoogle() {
    TurnToLastPage();
    Follow("signUp");
    app->SetAccount("ana@example.com");
    app->Tap("SignInGoogle");
    WaitFor("DialogOk");
    Press("DialogOk");
    app->Wait(2);
  }
  // Gives the live record this much practice, in that many sessions.
  static void Practise(int seconds, int sessions) {
    Stats().MeditationTimeTotal = seconds;
    GameState::Instance->PlayerData->history.HistoryRecords = {};
    for (int day = 1; day <= sessions; ++day) AddSession(DateTime::Now() - std::chrono::days(day), 60);
  }

  static PlayerStats& Stats() { return GameState::Instance->PlayerData->playerStats; }
  // The items of the events of this name since the last call.
  std::vector<std::string> Reported(const std::string& name) {
    std::vector<std::string> items;
    for (const ReportedEvent& event : app->TakeEvents()) {
      if (event.name == name) items.push_back(event.items);
    }
    return items;
  }

  TemporaryFolder device, backend;
  DriverOptions options;
  std::optional<Driver> app;
};

}  // namespace resonel
