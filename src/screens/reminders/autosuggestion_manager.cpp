#include "screens/reminders/autosuggestion_manager.h"

#include "analytics/report_event.h"
#include "cloud/cloud_manager.h"
#include "core/helpers/date_time_converter.h"
#include "core/helpers/network.h"
#include "core/state/game_state.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/engine.h"
#include "engine/ui/label.h"
#include "platform/backend/database.h"
#include "screens/reminders/afirmation_toggle.h"
#include "screens/reminders/push_notifications_manager.h"
#include "screens/reminders/reminder_record.h"
#include "screens/reminders/time_picker.h"

namespace resonel {
namespace {

// Whether the cloud has taken the text. Offline the write would wait, and could land after a later text that
// another device has written; so the text waits instead, and the next sync decides which of the two stays.
// For the same reason a write that has no answer when the run ends is never sent again.
Task<bool> WriteAffirmation(std::string value, int64_t time) {
  if (!CloudManager::Instance->IsInitialized) {
    Log::Info("SaveServerData abandoned: CloudManager is not initialized");
    co_return false;
  }
  if (Offline()) {
    Log::Info("SaveServerData put off: there is no network");
    co_return false;
  }
  platform::Json updates;
  updates.Set("/me/V/", value);
  updates.Set("/me/VT/", time);
  updates.Set("/me/TS/", platform::ServerTimestamp());
  const auto write = CloudManager::Instance->UpdateChildData(updates, /*probablyOffline=*/Offline(),
                                                             platform::WriteLife::kThisRun);
  const auto outcome = co_await write;
  co_return outcome.result;
}

}  // namespace

void AutosuggestionManager::OnEnable() {
  CloudManager::Instance->OnInitializeCloud.Add(*this, &AutosuggestionManager::OnInitialize);
  _affirmationToggle->OnStateChange.Add(*this, &AutosuggestionManager::SetTextSetReminder);
  if (const auto& notifications = PushNotificationsManager::Instance) {
    notifications->OnNotificationReceivedAction.Add(*this, &AutosuggestionManager::SetTextSetReminder);
  }
}

void AutosuggestionManager::OnDisable() {
  if (CloudManager::Instance) CloudManager::Instance->OnInitializeCloud.Remove(*this);
  if (_affirmationToggle) _affirmationToggle->OnStateChange.Remove(*this);
  if (const auto& notifications = PushNotificationsManager::Instance) {
    notifications->OnNotificationReceivedAction.Remove(*this);
  }
}

void AutosuggestionManager::OnFirstFrame() {
  if (!_affirmationInputField) _affirmationInputField = object().GetBelow<ui::TextField>();
  Initialize();
}

void AutosuggestionManager::OnFrame() {
  if (!GameState::Instance->PlayerData || !reminders::CurrentMessaging().ReminderDataHasActiveDay()) return;
  _timer -= Time::Step();
  if (_timer > 0) return;
  _timer = _timerDuration;
  SetTextSetReminder();
}

void AutosuggestionManager::OnDestroy() {
  if (mobileDateTimePicker) mobileDateTimePicker->object().Destroy();
}

void AutosuggestionManager::Initialize() {
  const std::string& stored = reminders::CurrentMessaging().Value;
  _affirmationInputField->SetTextSilently(stored.empty() ? AUTO_SUGGESTION_2 : stored);
  _prevText = _affirmationInputField->text();
  AutosuggestionUpdated();
  SetTextSetReminder();
}

void AutosuggestionManager::OnEndEdit() { Commit(_affirmationInputField->text()); }

void AutosuggestionManager::OnEndEdit(const std::string& newText, ui::TextField::EndReason) {
  Commit(newText);
}

void AutosuggestionManager::Commit(const std::string& text) {
  if (text == _prevText) return;
  _prevText = text;
  Messaging& messaging = reminders::CurrentMessaging();
  const int age = DateTimeConverter::TimeStampMilisecondsToCurrentAgeInDays(messaging.lTimeStamp());
  const int64_t now = CloudManager::BackendNowMs();
  messaging.lValueTime = messaging.NextTextTime(now);
  messaging.lValueWritten = now;
  messaging.Value = text;
  reminders::SaveRecordLocally();
  SaveServerData(text);
  AutosuggestionUpdated();
  ReportEvent::UserEvents::SendAffirmationTextEdit(Utf16Length(text), age, text);
}

// Until the cloud has taken the text, the local one counts as unsent.
Task<> AutosuggestionManager::SaveServerData(std::string value) {
  const int64_t written = reminders::CurrentMessaging().lValueWritten;
  const Task<bool> write = WriteAffirmation(std::move(value), reminders::CurrentMessaging().lValueTime);
  const TaskEnd end = write.Settled();
  co_await end;
  if (write.Failed()) Log::Error("SaveServerData failed: {}", write.ErrorMessage());
  if (!write.Completed() || !write.Result()) {
    reminders::MarkMessagingChanged();
    co_return;
  }
  // The record may have been replaced meanwhile, or the text written again.
  Messaging& messaging = reminders::CurrentMessaging();
  if (messaging.lValueWritten == written) messaging.lValueWritten = 0;
}

void AutosuggestionManager::AutosuggestionUpdated() {
  OnAutosuggestionUpdate.Raise();
  reminders::ReplanNotifications();
}

void AutosuggestionManager::SetTextSetReminder() {
  _textDateTime->SetText(reminders::NextReminderLine(_affirmationToggle->IsOn()));
}

}  // namespace resonel
