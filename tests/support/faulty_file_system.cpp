/*
 * Passes file operations on to the real disk while noting what a power cut would take back. Each
 * operation first goes through BeginStep, which counts down to the fault and throws when it
 * strikes. CutPower then applies the notes to the disk, and Sync removes those that no longer
 * hold.
 */
#include "support/faulty_file_system.h"

#include <utility>

namespace resonel {

void FaultyFileSystem::Arm(Fault fault, int good_steps) {
  fault_ = fault;
  good_steps_ = good_steps;
  struck_ = false;
}

void FaultyFileSystem::CutPower(Fault fault) {
  powered_ = false;
  for (const auto& [file, size] : std::exchange(durable_sizes_, {})) {
    if (Exists(file)) std::filesystem::resize_file(file, size);
  }
  for (const auto& [file, bytes] : std::exchange(before_rename_, {})) {
    // For the other faults the renames stand, and their notes are merely dropped.
    if (fault != Fault::PowerCutLosingRenames) break;
    // No bytes means that the target did not exist before the rename.
    bytes ? DiskFileSystem::Write(file, *bytes) : DiskFileSystem::Remove(file);
  }
}

void FaultyFileSystem::Recover() {
  powered_ = true;
  good_steps_ = -1;
}

void FaultyFileSystem::BeginStep(const std::function<void()>& partial_effect) {
  if (powered_) {
    // With 2 good steps the third strikes. The count then stands at -1, so after a plain Error the
    // later steps succeed again.
    if (good_steps_ < 0 || good_steps_-- > 0) return;
    struck_ = true;
    partial_effect();
    if (fault_ != Fault::Error) CutPower(fault_);
  }
  throw std::system_error(
      std::make_error_code(powered_ ? std::errc::no_space_on_device : std::errc::io_error));
}

void FaultyFileSystem::Write(const Path& file, std::string_view bytes, platform::FileMode mode) {
  const auto write = [&](size_t count) {
    // A rewritten file has nothing durable until it is synced.
    durable_sizes_[file] = 0;
    DiskFileSystem::Write(file, bytes.substr(0, count), mode);
  };
  BeginStep([&] { write(bytes.size() / 2); });
  write(bytes.size());
}

void FaultyFileSystem::Append(const Path& file, std::string_view bytes, platform::FileMode mode) {
  const auto append = [&](size_t count) {
    // Keeps the size from before the first unsynced append: 100 bytes plus two appends of 10 fall
    // back to 100.
    durable_sizes_.try_emplace(file, Size(file));
    DiskFileSystem::Append(file, bytes.substr(0, count), mode);
  };
  BeginStep([&] { append(bytes.size() / 2); });
  append(bytes.size());
}

void FaultyFileSystem::Sync(const Path& path) {
  BeginStep();
  durable_sizes_.erase(path);
  std::erase_if(before_rename_, [&](const auto& entry) { return entry.first.parent_path() == path; });
}

void FaultyFileSystem::Rename(const Path& from, const Path& to) {
  BeginStep();
  // A second rename to the same target keeps the oldest contents, as those are what the synced
  // folder held.
  if (!IsFolder(from)) before_rename_.try_emplace(to, Read(to));
  DiskFileSystem::Rename(from, to);
  durable_sizes_.erase(to);
  // Unsynced bytes stay unsynced under the new name.
  if (const auto unsynced = durable_sizes_.extract(from)) durable_sizes_[to] = unsynced.mapped();
}

void FaultyFileSystem::Remove(const Path& path) {
  BeginStep();
  DiskFileSystem::Remove(path);
  durable_sizes_.erase(path);
}

}  // namespace resonel
