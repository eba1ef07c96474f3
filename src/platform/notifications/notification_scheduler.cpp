/*
 * Keeps the reminders in memory and in a file shared with other processes, and shows those whose
 * time has come. Changes gather in memory until StoreChanges writes them together and gives the
 * host the new wake times. ShowDue looks at memory first, and only when something is due does it
 * lock the file, read it again, show and write back under that one lock.
 */
#include "platform/notifications/notification_scheduler.h"

#include <algorithm>
#include <optional>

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
  // The flag is cleared even if the write then fails, so a broken disk is not tried in every
  // frame; stored_ remembers the failure.
  if (!std::exchange(changed_, false)) return;
  stored_ = TryFile([&] { ScheduleFile(folder_).Write(schedule_); });
  std::vector<DateTime> times;
  for (const LocalNotification& notification : schedule_) times.push_back(notification.fire_time);
  host_->WakeWeeklyAt(times);
}

bool NotificationScheduler::ShowDue() {
  if (schedule_.empty()) return true;
  const DateTime now = DateTime::Now();
  if (std::ranges::min_element(schedule_, {}, &LocalNotification::fire_time)->fire_time > now) return true;

  // Unsaved changes must reach the file before it is read again below, or they would be lost. This
  // also has to happen before that lock is taken: a second ScheduleFile in this process would wait
  // for the first for ever.
  StoreChanges();
  std::optional<bool> shown;
  stored_ = TryFile([&] {
    ScheduleFile file(folder_);
    if (stored_) schedule_ = file.Read();  // another process may have been first
    shown = ShowTheDue(now);
    file.Write(schedule_);
  });
  // Empty only if the file failed before anything was shown. If just the write failed, showing
  // again would repeat the reminders.
  if (!shown) shown = ShowTheDue(now);
  return *shown;
}

std::vector<LocalNotification> NotificationScheduler::TakeDue(const DateTime& now) {
  std::vector<LocalNotification> due;
  for (LocalNotification& entry : schedule_) {
    if (entry.fire_time > now) continue;
    const TimeSpan interval = entry.repeat_interval;
    // Jumps to the latest occurrence not after `now`. A weekly entry 17 days late moves on by 17 /
    // 7 = 2 weeks; that occurrence is given out, and the entry then moves to day 21. The check
    // keeps a one-time entry from dividing by zero.
    if (interval > TimeSpan::zero()) entry.fire_time += (now - entry.fire_time) / interval * interval;
    due.push_back(entry);
    entry.fire_time += interval;
  }
  std::erase_if(schedule_, [&](const LocalNotification& entry) { return entry.fire_time <= now; });
  return due;
}

bool NotificationScheduler::ShowTheDue(const DateTime& now) {
  std::vector<LocalNotification> due = TakeDue(now);
  if (due.empty() || *host_->RequestPermission() != NotificationPermission::Allowed) return true;
  std::ranges::stable_sort(due, {}, &LocalNotification::fire_time);
  bool all_shown = true;
  for (LocalNotification& notification : due) {
    // After sorting, the last is the latest. At 12:00, of 09:00 and 10:30 only 10:30 is shown, but
    // 11:15 and 11:45 both are.
    if (now - notification.fire_time > kMissedAfter && &notification != &due.back()) continue;
    if (host_->Show(notification)) continue;
    all_shown = false;
    notification.repeat_interval = {};  // its entry has already moved on to the next week
    schedule_.push_back(std::move(notification));
  }
  return all_shown;
}

}  // namespace resonel::platform
