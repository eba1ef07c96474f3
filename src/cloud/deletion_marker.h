#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace resonel {

// Says, in a small file of the data folder, that this device's data is being deleted: because the player
// confirmed it here, or because another device has deleted the account's data.
//
// The player's confirmation is final. It is set the moment the player confirms, before any step, and it goes
// only once every step is done and the player has been told so. Every start that finds it finishes the
// deletion before anything reads or uploads the record: first the device's copy (the record, the settings,
// the analytics user, the log, the reminders and the unsent writes), then the cloud's, asked for again until
// the backend has answered. Only a refusal by the backend, which the player is told of, takes it back.
//
// A deletion elsewhere is set as this device hears of it, before its copy goes. A start that finds it clears
// the copy and tells the player at once, without the network: waiting to hear of it again would let the
// player meditate into a copy that would then go too.
class DeletionMarker {
 public:
  struct Deletion {
    std::string user_id;  // empty where none was signed in or the file cannot be read
    bool elsewhere = false;
  };

  explicit DeletionMarker(std::filesystem::path folder);

  // Written whole and durably, or not at all. `user_id` is the account whose data goes, or empty.
  void Set(const std::string& user_id, bool elsewhere = false);
  // None when no deletion is under way.
  std::optional<Deletion> Find() const;
  void Clear();

 private:
  std::filesystem::path file_;
};

}  // namespace resonel
