/*
 * Stores the schedule as a JSON array, guarded by a lock that lasts as long as the ScheduleFile.
 * To change the schedule without losing another process's work, call Read and Write on the same
 * object.
 */
#include "platform/notifications/schedule_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "platform/files/file_system.h"
#include "platform/json/json.h"

namespace resonel::platform {
namespace {

// A file of its own, because Write may remove the schedule file, and a lock on a removed file
// would not hold back a process that creates a new one.
constexpr char kLockName[] = "notifications.lock";
constexpr char kTimePattern[] = "yyyy-MM-dd HH:mm:ss";
constexpr int kLongestRepeatWeeks = 520;

// Icons and display flags are not kept, so an entry read back has their defaults.
Json ToJson(const LocalNotification& notification) {
  return Json::Object{{"title", notification.title},
                      {"text", notification.text},
                      {"time", notification.fire_time.Format(kTimePattern)},
                      {"repeat_weeks", notification.repeat_interval.count()}};
}

LocalNotification FromJson(const Json& json) {
  const auto time = DateTime::ParseExact(json["time"].AsString(), kTimePattern);
  const int64_t weeks = json["repeat_weeks"].AsInt();
  // Thrown as JsonError so that Read treats it like broken JSON: one bad entry empties the whole
  // schedule.
  if (!time || weeks < 0 || weeks > kLongestRepeatWeeks) throw JsonError("A time is out of range.");
  LocalNotification notification;
  notification.title = json["title"].AsString();
  notification.text = json["text"].AsString();
  notification.fire_time = *time;
  notification.repeat_interval = std::chrono::weeks(weeks);
  return notification;
}

}  // namespace

ScheduleFile::ScheduleFile(const std::filesystem::path& folder)
    : file_(folder / kFileName),
      lock_(open((folder / kLockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
  if (!lock_) throw std::system_error(errno, std::generic_category(), folder / kLockName);
  // Waits until the other holders have let go, and starts again if a signal interrupts the wait.
  TEMP_FAILURE_RETRY(flock(lock_.get(), LOCK_EX));
}

std::vector<LocalNotification> ScheduleFile::Read() const {
  const auto text = Service<FileSystem>().Read(file_);
  if (!text) return {};
  try {
    const Json entries = Json::Parse(*text);
    std::vector<LocalNotification> schedule;
    for (const Json& entry : entries.AsArray()) schedule.push_back(FromJson(entry));
    return schedule;
  } catch (const JsonError& error) {
    Log::Error("The reminder schedule {} is unreadable: {}", file_.string(), error.what());
    return {};
  }
}

void ScheduleFile::Write(const std::vector<LocalNotification>& schedule) {
  if (schedule.empty()) return Service<FileSystem>().Remove(file_);
  Json entries;
  for (const LocalNotification& notification : schedule) entries.Append(ToJson(notification));
  Service<FileSystem>().Replace(file_, entries.Dump());
}

}  // namespace resonel::platform
