#include "platform/notifications/notification_scheduler.h"

#include <algorithm>

#include "engine/base/log.h"
#include "platform/notifications/schedule_file.h"

namespace resonel::platform {
namespace {

constexpr std::chrono::hours kMissedAfter{1};

// Reminders go on from memory when the disk fails.
bool TryFile(const auto& action) {
  try {
    action();
    return true;
  } catch (const std::system_error& error) {
    Log::Error("The reminder schedule cannot be kept: {}", error.what());
    return false;
  }
}

}  // namespace

NotificationScheduler::NotificationScheduler(std::filesystem::path data_folder,
                                             std::shared_ptr<NotificationHost> host)
    : folder_(std::move(data_folder)), host_(std::move(host)) {
  TryFile([&] { schedule_ = ScheduleFile(folder_).Read(); });
}

void NotificationScheduler::Schedule(const LocalNotification& notification, const std::string& channel_id) {
  if (!channels_.contains(channel_id))
    return Log::Error("There is no notification channel [{}].", channel_id);
  schedule_.push_back(notification);
  changed_ = true;
}

void NotificationScheduler::CancelAll() {
  schedule_.clear();
  changed_ = true;
}

void NotificationScheduler::StoreChanges() {
  if (!std::exchange(changed_, false)) return;
  stored_ = TryFile([&] { ScheduleFile(folder_).Write(schedule_); });
  std::vector<DateTime> times;
  for (const LocalNotification& notification : schedule_) times.push_back(notification.fire_time);
  host_->WakeWeeklyAt(times);
}

void NotificationScheduler::ShowDue() {
  if (schedule_.empty()) return;
  const DateTime now = DateTime::Now();
  if (std::ranges::min_element(schedule_, {}, &LocalNotification::fire_time)->fire_time > now) return;

  StoreChanges();
  std::vector<LocalNotification> due;
  stored_ = TryFile([&] {
    ScheduleFile file(folder_);
    if (stored_) schedule_ = file.Read();  // another process may have been first
    due = TakeDue(now);
    file.Write(schedule_);
  });
  if (due.empty()) due = TakeDue(now);
  Show(std::move(due), now);
}

std::vector<LocalNotification> NotificationScheduler::TakeDue(const DateTime& now) {
  std::vector<LocalNotification> due;
  for (LocalNotification& entry : schedule_) {
    if (entry.fire_time > now) continue;
    const TimeSpan interval = entry.repeat_interval;
    if (interval > TimeSpan::zero()) entry.fire_time += (now - entry.fire_time) / interval * interval;
    due.push_back(entry);
    entry.fire_time += interval;
  }
  std::erase_if(schedule_, [&](const LocalNotification& entry) { return entry.fire_time <= now; });
  return due;
}

void NotificationScheduler::Show(std::vector<LocalNotification> due, const DateTime& now) {
  if (due.empty() || *host_->RequestPermission() != NotificationPermission::Allowed) return;
  std::ranges::stable_sort(due, {}, &LocalNotification::fire_time);
  for (const LocalNotification& notification : due) {
    if (now - notification.fire_time <= kMissedAfter || &notification == &due.back())
      host_->Show(notification);
  }
}

}  // namespace resonel::platform
