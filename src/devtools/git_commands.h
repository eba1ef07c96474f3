#pragma once

#include <string>

namespace resonel {

namespace platform {
class FileSystem;
struct TextResources;
}  // namespace platform

// For the build, never for the device. git runs in the current folder.
class GitCommands {
 public:
  static constexpr char Gitfilename[] = "GitId";
  static inline std::string GitVersion = "0";

  // Stores the commit's id as a resource, and returns it.
  static std::string RetrieveCurrentCommitShorthash(platform::FileSystem& files,
                                                    const platform::TextResources& resources);
  // git's output for the words of `gitCommand`. Throws std::runtime_error when there is none to be had.
  static std::string RunGitCommand(const std::string& gitCommand);
};

}  // namespace resonel
