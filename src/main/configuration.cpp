#include "main/configuration.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <cstdlib>
#include <map>

namespace resonel {
namespace {

namespace fs = std::filesystem;

// Every key of the file, as `table.key`, and the text it sets.
std::map<std::string, std::string*> SettingsOf(Configuration& configuration) {
  platform::AppSettings& app = configuration.app;
  return {
      {"analytics.development_key", &app.analytics.development_key},
      {"analytics.production_key", &app.analytics.production_key},
      {"analytics.url", &app.analytics.url},
      {"backend.url", &configuration.backend_url},
      {"google.client_id", &app.google_client_id},
      {"google.client_secret", &configuration.google_client_secret},
      {"google.issuer", &configuration.google_issuer},
      {"links.first_partner", &app.partner_keywords[0]},
      {"links.second_partner", &app.partner_keywords[1]},
      {"links.support_address", &app.support_address},
      {"store.host", &app.store_host},
      {"store.package_identifier", &app.package_identifier},
  };
}

[[noreturn]] void Reject(const fs::path& file, const toml::source_region& where, std::string_view problem) {
  const std::string line = where.begin ? fmt::format(", line {}", where.begin.line) : "";
  throw ConfigurationError(fmt::format("{}{}: {}", file.string(), line, problem));
}

void Apply(const fs::path& file, const toml::table& table, const std::string& prefix,
           const std::map<std::string, std::string*>& settings) {
  for (const auto& [key, node] : table) {
    const std::string name = prefix + std::string(key.str());
    const auto setting = settings.find(name);
    if (setting != settings.end()) {
      if (!node.is_string()) Reject(file, node.source(), name + " takes a text in quotes");
      *setting->second = node.as_string()->get();
    } else if (node.is_table()) {
      Apply(file, *node.as_table(), name + ".", settings);
    } else {
      Reject(file, node.source(), "there is no setting " + name);
    }
  }
}

// A base folder of the XDG convention, which ignores relative paths.
fs::path UserFolder(const char* variable, const char* under_home) {
  if (const char* chosen = std::getenv(variable); chosen && *chosen == '/') return chosen;
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : "") / under_home;
}

}  // namespace

void ReadConfigurationFile(const fs::path& file, Configuration& configuration) {
  try {
    Apply(file, toml::parse_file(file.string()), "", SettingsOf(configuration));
  } catch (const toml::parse_error& error) {
    Reject(file, error.source(), error.description());
  }
}

fs::path DefaultConfigurationFile() {
  return UserFolder("XDG_CONFIG_HOME", ".config") / "resonel/resonel.toml";
}

fs::path UserUnitFolder() { return UserFolder("XDG_CONFIG_HOME", ".config") / "systemd/user"; }

fs::path DefaultDataFolder() { return UserFolder("XDG_DATA_HOME", ".local/share") / "resonel"; }

}  // namespace resonel
