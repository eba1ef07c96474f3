// resonel-stamp FOLDER: the build step that leaves the current commit's id in FOLDER/Resources.

#include <fmt/format.h>

#include <cstdlib>

#include "devtools/git_commands.h"
#include "platform/files/disk_file_system.h"
#include "platform/system/text_resources.h"

int main(int argc, char** argv) {
  using namespace resonel;
  if (argc != 2) {
    fmt::print(stderr, "usage: resonel-stamp FOLDER\n");
    return EXIT_FAILURE;
  }
  try {
    platform::DiskFileSystem files;
    GitCommands::RetrieveCurrentCommitShorthash(files, platform::TextResources{argv[1]});
  } catch (const std::exception&) {
    // Sources from an archive have no commit, and the program does without.
    fmt::print("No commit id: the sources are not a git checkout, or git is missing.\n");
  }
  return EXIT_SUCCESS;
}
