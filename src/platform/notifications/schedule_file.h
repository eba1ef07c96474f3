#pragma once

#include <filesystem>
#include <vector>

#include "platform/notifications/notifications.h"
#include "platform/system/descriptor.h"

namespace resonel::platform {

// The scheduled notifications of a data folder. The app and its windowless twin share them, so an open
// ScheduleFile keeps every other one waiting. Failures are std::system_error.
class ScheduleFile {
 public:
  static constexpr char kFileName[] = "notifications.json";

  explicit ScheduleFile(const std::filesystem::path& folder);

  // A file that makes no sense is logged and reads as empty: the app plans afresh from its record.
  std::vector<LocalNotification> Read() const;
  // An empty schedule removes the file.
  void Write(const std::vector<LocalNotification>& schedule);

 private:
  std::filesystem::path file_;
  Descriptor lock_;
};

}  // namespace resonel::platform
