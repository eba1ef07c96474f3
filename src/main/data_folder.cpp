/*
 * Settles where the player's data lies, brings over what an earlier folder holds, and closes the
 * folders to other users. The move works entry by entry and collects its messages instead of
 * logging them, since the log itself is kept in the data folder.
 */
#include "main/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>

#include <fmt/format.h>

#include "main/configuration.h"
#include "platform/files/disk_file_system.h"
#include "platform/system/descriptor.h"

namespace resonel {
namespace {

namespace fs = std::filesystem;

// What an install puts into the program's folder, and what a running app makes anew.
bool BelongsToTheProgram(const fs::path& entry) {
  return entry.filename() == "Resources" || entry.filename() == "links.pipe";
}

}  // namespace

fs::path DefaultDataFolder() { return UserFolder("XDG_DATA_HOME", ".local/share") / "resonel-data"; }

fs::path EarlierDataFolder() { return UserFolder("XDG_DATA_HOME", ".local/share") / "resonel"; }

std::vector<std::string> MoveEarlierData(const fs::path& earlier, const fs::path& data_folder) {
  std::error_code error;
  // With `data_folder` not there yet, `equivalent` gives false and the move goes ahead. When both
  // paths are one folder there is nothing to move.
  if (!fs::is_directory(earlier, error) || fs::equivalent(earlier, data_folder, error)) return {};
  // A running app holds its data folder locked.
  const platform::Descriptor lock(open(earlier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // Does not wait for the lock: if another process has it, nothing is moved. The descriptor holds
  // it until the function returns.
  if (!lock || flock(lock.get(), LOCK_EX | LOCK_NB) != 0) return {};
  std::vector<std::string> told;
  try {
    for (const fs::directory_entry& entry : fs::directory_iterator(earlier)) {
      const fs::path name = entry.path().filename(), moved = data_folder / name;
      if (BelongsToTheProgram(name)) continue;
      // Looks at the entry itself, not at what a link points to, so a dangling link counts as
      // present too. Without this check the rename could replace a file.
      if (fs::symlink_status(moved).type() != fs::file_type::not_found) {
        told.push_back(fmt::format("{} stays in {}, since {} has one too", name.string(), earlier.string(),
                                   data_folder.string()));
        continue;
      }
      platform::CreatePrivateFolders(data_folder);
      // A rename cannot cross file systems. It then throws, and the messages gathered so far are
      // still returned, with the failure added.
      fs::rename(entry.path(), moved);
      told.push_back(
          fmt::format("{} has moved from {} to {}", name.string(), earlier.string(), data_folder.string()));
    }
    // A leftover pipe alone would keep the folder from being removed. One that still holds
    // `Resources` or an entry that stayed is left standing.
    fs::remove(earlier / "links.pipe", error);
    fs::remove(earlier, error);  // only when it is empty
  } catch (const std::exception& failure) {
    told.push_back(fmt::format("What is left in {} cannot be moved: {}", earlier.string(), failure.what()));
  }
  return told;
}

void KeepPrivate(const fs::path& data_folder) {
  std::error_code error;
  fs::permissions(data_folder, fs::perms::owner_all, error);
  for (const fs::directory_entry& entry : fs::directory_iterator(data_folder, error)) {
    // `is_directory` follows links, so without the second test the permissions of a folder
    // elsewhere would be changed. Files keep their mode; the closed folder above shields them.
    if (entry.is_directory(error) && !entry.is_symlink(error)) {
      fs::permissions(entry.path(), fs::perms::owner_all, error);
    }
  }
}

}  // namespace resonel
