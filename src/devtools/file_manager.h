#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace resonel {

// Works on folders inside the app's data folder, and logs what it does. A name that leads out of the data
// folder is refused with std::invalid_argument.
class FileManager final : public Component {
 public:
  // Made at first use.
  static FileManager& Instance();

  // Comes before everything else, and makes sure of the folder "gamedata".
  void initialize();

  bool checkDirectory(const std::string& dir) const;
  void createDirectory(const std::string& dir);
  void deleteDirectory(const std::string& dir);
  void moveDirectory(const std::string& originalDestination, const std::string& newDestination);
  // Both give full paths.
  std::vector<std::filesystem::path> findSubDirectories(const std::string& dir) const;
  std::vector<std::filesystem::path> findFiles(const std::string& dir) const;

 private:
  static inline Ref<FileManager> instance;

  void OnAppQuit() override;
  std::filesystem::path Resolve(const std::string& dir) const;
  std::filesystem::path ResolveBelow(const std::string& dir) const;
  std::vector<std::filesystem::path> List(const std::string& dir, bool folders) const;

  std::filesystem::path path;
};

}  // namespace resonel
