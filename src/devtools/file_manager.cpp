/*
 * Offers folder operations on names relative to the data folder, which is kept in `path`.
 * initialize has to run first, as it sets that path and Resolve throws without it. Names go
 * through Resolve, or through ResolveBelow for deleting and moving, before they reach the file
 * system service. A name that leads outside throws, whereas a missing or already existing folder
 * is only logged.
 */
#include "devtools/file_manager.h"

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "platform/files/file_system.h"
#include "platform/system/device.h"

namespace resonel {
namespace {

namespace fs = std::filesystem;

platform::FileSystem& Files() { return Service<platform::FileSystem>(); }

[[noreturn]] void Refuse(const std::string& dir) {
  throw std::invalid_argument(fmt::format("[{}] is no folder inside the data folder.", dir));
}

}  // namespace

FileManager& FileManager::Instance() {
  // An instance made here has an empty path until initialize is called on it.
  if (!instance) instance = Engine::Current().scenes().Create("FileManager").Add<FileManager>();
  return *instance;
}

void FileManager::initialize() {
  Log::Info("file manager initialized.");
  // Links are resolved here as they are in Resolve. Otherwise a data folder reached through a link
  // would not match its own subfolders, and their names would be refused.
  path = fs::weakly_canonical(fs::absolute(Service<platform::Device>().data_folder));
  Log::Info("Path: {}", path.string());
  // Checked first, because createDirectory logs an error for a folder that exists.
  if (!checkDirectory("gamedata")) createDirectory("gamedata");
}

bool FileManager::checkDirectory(const std::string& dir) const { return Files().IsFolder(Resolve(dir)); }

void FileManager::createDirectory(const std::string& dir) {
  if (checkDirectory(dir)) {
    return Log::Info("Error: You are trying to create the directory {} but it already exists!", dir);
  }
  Log::Info("Creating directory: {}", dir);
  Files().CreateFolder(Resolve(dir));
}

void FileManager::deleteDirectory(const std::string& dir) {
  // Names such as "." or "gamedata/.." lead to the data folder itself and throw here, before
  // anything is removed.
  const fs::path folder = ResolveBelow(dir);
  if (!Files().IsFolder(folder)) {
    return Log::Info("Error: You are trying to delete the directory {} but it does not exist!", dir);
  }
  Log::Info("Deleting directory: {}", dir);
  Files().Remove(folder);
}

void FileManager::moveDirectory(const std::string& originalDestination, const std::string& newDestination) {
  // Both names are resolved before the move, so a bad target throws with the source untouched.
  const fs::path from = ResolveBelow(originalDestination), to = ResolveBelow(newDestination);
  // The target is tested with Exists, so a plain file of that name stops the move as well.
  if (!Files().IsFolder(from) || Files().Exists(to)) {
    return Log::Info(
        "Error: You are trying to move a directory but it either does not exist or a folder of the same name "
        "already exists");
  }
  Log::Info("Moving directory: {}", originalDestination);
  Files().Rename(from, to);
}

std::vector<fs::path> FileManager::findSubDirectories(const std::string& dir) const {
  Log::Info("Checking directory {} for sub directories", dir);
  return List(dir, /*folders=*/true);
}

std::vector<fs::path> FileManager::findFiles(const std::string& dir) const {
  Log::Info("Checking directory {} for files", dir);
  return List(dir, /*folders=*/false);
}

void FileManager::OnAppQuit() {
  Log::Info("Instance destroyed");
  instance = nullptr;
}

// Links are followed first, so that none of them leads out either.
fs::path FileManager::Resolve(const std::string& dir) const {
  if (path.empty()) throw std::logic_error("The file manager was not initialized.");
  // weakly_canonical accepts a path whose last parts do not exist yet, which createDirectory
  // needs. An absolute `dir` replaces `path` in the join and then has to pass the same test.
  fs::path resolved = fs::weakly_canonical(path / dir);
  const fs::path inside = resolved.lexically_relative(path);
  // With the data folder /data, "../x" resolves to /x, whose relative path begins with ".." and is
  // refused; "a/../b" comes out as "b" and passes.
  if (inside.empty() || *inside.begin() == "..") Refuse(dir);
  return resolved;
}

// The same, and the data folder itself is refused too.
fs::path FileManager::ResolveBelow(const std::string& dir) const {
  fs::path resolved = Resolve(dir);
  if (resolved.lexically_relative(path) == ".") Refuse(dir);
  return resolved;
}

std::vector<fs::path> FileManager::List(const std::string& dir, bool folders) const {
  std::vector<fs::path> entries = Files().List(Resolve(dir));
  // Anything that is not a folder counts as a file.
  std::erase_if(entries, [&](const fs::path& entry) { return Files().IsFolder(entry) != folders; });
  return entries;
}

}  // namespace resonel
