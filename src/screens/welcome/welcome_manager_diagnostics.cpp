/*
 * Keeps a running log on the connection status label and forwards the test buttons to the cloud
 * manager and the database. Node callbacks add their name and then their message to the log, and
 * HidDebugLog takes the label off the screen after a delay.
 */
#include "cloud/cloud_manager.h"
#include "core/helpers/date_time_extensions.h"
#include "engine/ui/label.h"
#include "screens/welcome/welcome_manager.h"

namespace resonel {
namespace {

constexpr float kStatusSeconds = 12;

}  // namespace

void WelcomeManager::OnCustommessage(const std::string& text) {
  // Appends to what the label already holds, so the text grows by at least a line with each call.
  _textConnectionStatus->SetText(_textConnectionStatus->text() + "\n" + text);
}

void WelcomeManager::OnUpdateNodeCompleted(const std::string& message) {
  OnCustommessage("OnUpdateNodeCompleted");
  if (!message.empty()) OnCustommessage(message);
}

void WelcomeManager::OnLoadNodeCompleted(const std::string& message) {
  OnCustommessage("OnLoadNodeCompleted");
  if (!message.empty()) OnCustommessage(message);
}

void WelcomeManager::HidDebugLog() {
  // Before initialization no timer is started, so the log stays visible.
  if (!*_initialized) return;
  Tween::Call(*this, [this] { _textConnectionStatus->object().SetActive(false); }).After(kStatusSeconds);
}

void WelcomeManager::TesButtonSignIn() { CloudManager::Instance->SignInAnonymous(); }

void WelcomeManager::TesButtonSignOut() { CloudManager::Instance->SignOut(); }

// Turns persistence off and issues no delete of its own.
void WelcomeManager::TesButtonCleanDatabase() { Service<platform::Database>().DisablePersistence(); }

void WelcomeManager::TestAddHR() { CloudManager::Instance->TestIncreasePlayerData(); }

void WelcomeManager::TestSaveData() { CloudManager::Instance->SaveData(); }

void WelcomeManager::TestUpdateTS() {
  const int64_t stamp =
      DateTimeExtensions::ToUnixTimeMilliSeconds(DateTime::Parse("11/02/2020 20:00:00").value());
  CloudManager::Instance->UpdateChildData("/hi/TS/", stamp, /*possibleOffline=*/false);
}

}  // namespace resonel
