/*
 * Asks git for the short id of the current commit and keeps it in a resource file and in
 * GitVersion. A git command that fails throws before either is written, so the earlier id stays.
 */
#include "devtools/git_commands.h"

#include <system_error>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "platform/files/file_system.h"
#include "platform/system/process.h"
#include "platform/system/text_resources.h"

namespace resonel {
namespace {

platform::ProcessResult RunGit(const std::string& words) {
  std::vector<std::string> command{"git"};
  // The words are split at spaces with no regard to quotes, so an argument that contains a space
  // cannot be passed.
  for (const std::string_view word : Split(words, ' ')) command.emplace_back(word);
  try {
    return platform::RunProcess(command);
  } catch (const std::system_error&) {
    Log::Error("Git is not set-up correctly, required to be on PATH, and to be a git project.");
    throw;
  }
}

}  // namespace

std::string GitCommands::RetrieveCurrentCommitShorthash(platform::FileSystem& files,
                                                        const platform::TextResources& resources) {
  std::string id = RunGitCommand("rev-parse --short --verify HEAD");
  // git ends its output with a newline, which would otherwise become part of the stored id.
  std::erase_if(id, [](unsigned char c) { return std::isspace(c); });
  Log::Info("Current Commit: {}", id);

  const std::filesystem::path file = resources.FileOf(Gitfilename);
  Log::Info("{}", file.string());
  files.Replace(file, id, platform::FileMode::Shared);
  return GitVersion = id;
}

std::string GitCommands::RunGitCommand(const std::string& gitCommand) {
  const auto [exit_code, output, errors] = RunGit(gitCommand);
  // Empty output counts as failure, so commands that are silent on success do not suit this
  // method.
  if (output.empty() || output == "no-git" || output.find("fatal") != output.npos) {
    throw std::runtime_error(fmt::format("Command: git {} Failed\n{}{}", gitCommand, output, errors));
  }
  // git also writes warnings to its error stream, so text there alone is only logged.
  if (!errors.empty()) Log::Info("Git Error: {}", errors);
  return output;
}

}  // namespace resonel
