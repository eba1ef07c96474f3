/*
 * Takes the country's two letters from the locale's name and looks up the three-letter form in the
 * system's ISO table. A missing separator, table or entry gives the defaults of Region.
 */
#include "platform/system/region.h"

#include <cstdlib>

#include "platform/files/disk_file_system.h"
#include "platform/json/json.h"

namespace resonel::platform {
namespace {

constexpr char kCountryTable[] = "/usr/share/iso-codes/json/iso_3166-1.json";

std::string_view LocaleName() {
  // The first variable with a value wins; an empty one counts as unset.
  for (const char* variable : {"LC_ALL", "LC_ADDRESS", "LANG"}) {
    if (const char* name = std::getenv(variable); name && *name) return name;
  }
  return {};
}

}  // namespace

Region CurrentRegion() {
  const std::string_view locale = LocaleName();
  const size_t separator = locale.find('_');
  if (separator == locale.npos) return {};
  // In "de_AT.UTF-8" the separator is at 2, so this takes "AT".
  const Json code = locale.substr(separator + 1, 2);

  const std::optional<std::string> text = DiskFileSystem().Read(kCountryTable);
  if (!text) return {};
  const Json table = Json::Parse(*text);
  for (const Json& country : table["3166-1"].AsArray()) {
    if (country["alpha_2"] == code) return {code.AsString(), country["alpha_3"].AsString()};
  }
  return {};
}

}  // namespace resonel::platform
