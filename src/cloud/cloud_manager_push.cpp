#include "cloud/cloud_manager.h"
#include "core/helpers/date_time_extensions.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "platform/backend/push.h"

namespace resonel {

using platform::Push;

void CloudManager::InitializeMessaginig() {
  StopMessaging();
  Push& push = Service<Push>();
  push.message_received.Add(*this, &CloudManager::OnMessageReceived);
  push.token_received.Add(*this, &CloudManager::OnTokenReceived);
  Log::Info("CloudManager messaging is initialized");
  Test();
  push.RequestPermission().Then(
      *this, [this](const Task<>& request) { LogTaskCompletion(request, "RequestPermission"); });
}

void CloudManager::StopMessaging() {
  Push* const push = Engine::Current().Find<Push>();
  if (!push) return;
  push->message_received.Remove(*this);
  push->token_received.Remove(*this);
}

void CloudManager::Test() {
  Service<Push>().Token().Then(*this, [](const Task<std::string>& request) {
    if (request.Completed()) Log::Info("CloudManager/Test the push token was received");
    if (request.Failed()) Log::Warning("CloudManager/Test no push token: {}", request.ErrorMessage());
  });
}

void CloudManager::OnTokenReceived(const std::string& token) {
  Log::Info("CloudManager/OnTokenReceived");
  Messaging& messaging = LiveRecord().messaging;
  if (messaging.Token == token) return;
  Log::Info("CloudManager/OnTokenReceived the stored token is replaced");
  messaging.Token = token;
  messaging.oTimeStampUpdate();
  if (!IsInitialized || !CurrentUser()) {
    Log::Info(
        "CloudManager/OnTokenReceived no cloud write: there is no user, or the cloud is not initialized");
    return;
  }
  UpdateMessagingToken(token);
  // Left marked as changed, the section would win the next merge over another device's newer affirmation.
  UpdateDataAsync(/*ifInitializedOnly=*/true, nullptr, /*possibleOffline=*/false);
}

void CloudManager::UpdateMessagingToken(const std::string& value) {
  LiveRecord().messaging.Token = value;
  UpdateChildData("/me/T/", value, /*possibleOffline=*/false);
}

void CloudManager::OnMessageReceived(const platform::PushMessage& message) {
  Log::Info("Received a new message");
  if (const auto& notification = message.notification) {
    Log::Info("title: {}", notification->title);
    Log::Info("body: {}", notification->body);
    if (notification->android_channel_id)
      Log::Info("android channel_id: {}", *notification->android_channel_id);
  }
  if (!message.from.empty()) Log::Info("from: {}", message.from);
  if (message.link) Log::Info("link: {}", *message.link);
  if (!message.data.empty()) Log::Info("data:");
  for (const auto& [key, value] : message.data) Log::Info("  {}: {}", key, value);
}

void CloudManager::UpdateMessagingAfirmationActive(bool value) {
  Log::Info("UpdateMessagingAfirmationActive will be performed");
  _userReference.Child("me/A").Set(value);
}

void CloudManager::UpdateMessagingAfirmationText(const std::string& value) {
  Log::Info("UpdateMessagingAfirmationText will be performed");
  _userReference.Child("me/V").Set(value);
  _userReference.Child("me/VT").Set(DateTimeExtensions::ToUnixTimeMilliSeconds(DateTime::UtcNow()));
}

}  // namespace resonel
