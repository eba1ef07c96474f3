#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace resonel::platform {

// The small texts that the build leaves for the program, each in "Resources/<name>.txt" under one folder.
struct TextResources {
  // Beside the running program, or in its share folder once it is installed.
  static TextResources OfThisProgram();

  std::filesystem::path FileOf(const std::string& name) const {
    return folder / "Resources" / (name + ".txt");
  }
  // Without the white space at its ends; none when the build left no such text.
  std::optional<std::string> Read(const std::string& name) const;

  std::filesystem::path folder;
};

}  // namespace resonel::platform
