#pragma once

#include <filesystem>
#include <string>

#include "engine/async/task.h"
#include "platform/sqlite/sqlite.h"

namespace resonel::platform {

// Posts the journal's entries to the analytics server in batches, through the Http service. They wait on the
// disk until the server has taken them, over outages and restarts; docs/protocol.md gives the form.
class AnalyticsCourier : public Trackable {
 public:
  static constexpr int kLargestBatch = 100;
  static constexpr int kMostWaiting = 10'000;  // beyond that the oldest go
  static constexpr std::chrono::seconds kGathering{2};
  static constexpr std::chrono::seconds kLongestPause{300};

  // Throws when the address is neither https nor on this machine, or the folder cannot be used.
  AnalyticsCourier(const std::filesystem::path& folder, std::string url, std::string project_key);

  // Removes what waits for any server, with the device's id. No courier may be at work in the folder.
  static void EraseQueues(const std::filesystem::path& folder);

  // `entry` is a JSON object. A failing disk is logged.
  void Add(const std::string& entry);

 private:
  struct Batch {
    std::string body;
    int64_t last_number = 0;  // 0 when nothing waits
  };

  Task<> DeliverAll();
  Batch NextBatch();

  std::string url_;
  std::string project_key_;
  Sqlite queue_;
  std::string device_id_;
  Task<> delivery_;
};

}  // namespace resonel::platform
