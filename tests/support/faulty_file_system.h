#pragma once

#include <functional>
#include <map>

#include "platform/files/disk_file_system.h"

namespace resonel {

// The real disk, with a fault at a step of the test's choosing. A step is one Write, Append, Sync, Rename or
// Remove. To try them all, count up from 0 until `struck()` stays false.
class FaultyFileSystem final : public platform::DiskFileSystem {
 public:
  enum class Fault {
    // That one step throws; a write gets half way first.
    Error,
    // That step and all later ones throw, and bytes that were not synced are lost.
    PowerCut,
    // The same, and renames are undone unless their folder was synced.
    PowerCutLosingRenames,
  };

  // Lets `good_steps` more steps succeed, then strikes.
  void Arm(Fault fault, int good_steps);
  // Strikes now, between two steps.
  void CutPower(Fault fault = Fault::PowerCutLosingRenames);
  // The disk works again, with whatever survived.
  void Recover();
  bool struck() const { return struck_; }

  void Write(const Path& file, std::string_view bytes,
             platform::FileMode mode = platform::FileMode::Private) override;
  void Append(const Path& file, std::string_view bytes,
              platform::FileMode mode = platform::FileMode::Private) override;
  void Sync(const Path& path) override;
  void Rename(const Path& from, const Path& to) override;
  void Remove(const Path& path) override;

 private:
  void BeginStep(const std::function<void()>& partial_effect = [] {});

  Fault fault_ = Fault::Error;
  int good_steps_ = -1;
  bool struck_ = false;
  bool powered_ = true;
  std::map<Path, uintmax_t> durable_sizes_;                   // of files with unsynced bytes
  std::map<Path, std::optional<std::string>> before_rename_;  // of targets in unsynced folders
};

}  // namespace resonel
