#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/descriptor.h"

namespace resonel::platform {

// Being the one running app of a data folder, and hearing from later starts. The claim ends with the
// process, however that ends.
class SoleInstance {
 public:
  // Claims the folder, creating it if need be. When a running app holds it, hands `link` (which may be empty)
  // to that app and gives none. Throws std::runtime_error when neither is possible.
  static std::optional<SoleInstance> ClaimOrHandOver(const std::filesystem::path& data_folder,
                                                     const std::string& link);

  // One entry for each start since the last call: its link, or an empty text.
  std::vector<std::string> TakeLaterStarts();

 private:
  SoleInstance(Descriptor lock, Descriptor pipe) : lock_(std::move(lock)), pipe_(std::move(pipe)) {}

  Descriptor lock_;
  Descriptor pipe_;
  std::string unread_;
};

}  // namespace resonel::platform
