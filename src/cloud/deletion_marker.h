#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace resonel {

// Says, in a small file of the data folder, that this device's data is being deleted.
//
// The player's confirmation is final. It is set the moment the player confirms, before any step, and it goes
// only once every step is done and the player has been told so. Every start that finds it finishes the
// deletion before anything reads or uploads the record: first the device's copy (the record, the settings,
// the analytics user, the log, the reminders and the unsent writes), then the cloud's, asked for again until
// the backend has answered. Only a refusal by the backend, which the player is told of, takes it back.
class DeletionMarker {
 public:
  explicit DeletionMarker(std::filesystem::path folder);

  // Written whole and durably, or not at all. `user_id` is the account whose data goes, or empty.
  void Set(const std::string& user_id);
  // The account whose data is being deleted, empty where none was signed in or the file cannot be read, or
  // none when no deletion is under way.
  std::optional<std::string> Find() const;
  void Clear();

 private:
  std::filesystem::path file_;
};

}  // namespace resonel
