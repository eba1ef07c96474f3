/*
 * Locates the folder of texts from the program's own path and reads them through the FileSystem
 * service.
 */
#include "platform/system/text_resources.h"

#include "engine/base/strings.h"
#include "engine/scene/engine.h"
#include "platform/files/file_system.h"

namespace resonel::platform {

TextResources TextResources::OfThisProgram() {
  std::error_code ignored;
  const std::filesystem::path beside = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
  // A program in /usr/bin gets /usr/share/resonel. If the link cannot be read, the folder is empty
  // and FileOf gives relative paths.
  return {beside.filename() == "bin" ? beside.parent_path() / "share/resonel" : beside};
}

std::optional<std::string> TextResources::Read(const std::string& name) const {
  const std::optional<std::string> text = Service<FileSystem>().Read(FileOf(name));
  return text ? std::optional<std::string>(Trim(*text)) : std::nullopt;
}

}  // namespace resonel::platform
