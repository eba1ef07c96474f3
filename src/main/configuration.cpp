#include "main/configuration.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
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

// A file of every setting, with a comment on each, is a few kilobytes, and two levels deep.
constexpr size_t kLargestFile = 64 << 10;
constexpr int kDeepestNesting = 64;
// Of a key or a parser's complaint, in a message of one line.
constexpr size_t kLongestQuote = 80;

std::string OneShortLine(std::string_view text) {
  std::string line;
  for (const char c : text.substr(0, kLongestQuote)) line += c == '\n' || c == '\r' ? ' ' : c;
  if (text.size() > kLongestQuote) line += "…";
  return line;
}

[[noreturn]] void Reject(const fs::path& file, const toml::source_region& where, std::string_view problem) {
  const std::string line = where.begin ? fmt::format(", line {}", where.begin.line) : "";
  throw ConfigurationError(fmt::format("{}{}: {}", file.string(), line, OneShortLine(problem)));
}

// How deep a parser would go into the text, at least: the brackets and braces that are open, plus the parts
// of the longest dotted key or number among them. Strings and comments do not count.
int NestingOf(std::string_view text) {
  int deepest = 0, open = 0, dotted = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '#') {
      i = std::min(text.find('\n', i), text.size());
      dotted = 0;
    } else if (c == '"' || c == '\'') {
      // Either kind of string, on one line or three quotes long; what is quoted is one part of a key.
      const std::string_view quote =
          text.substr(i, 3) == std::string(3, c) ? text.substr(i, 3) : text.substr(i, 1);
      for (i += quote.size(); i < text.size() && text.substr(i, quote.size()) != quote; ++i) {
        if (c == '"' && text[i] == '\\') ++i;
      }
      i += quote.size() - 1;
    } else if (c == '[' || c == '{') {
      ++open;
      dotted = 0;
    } else if (c == ']' || c == '}') {
      --open;
      dotted = 0;
    } else if (c == '.') {
      ++dotted;
    } else if (!std::isalnum(static_cast<unsigned char>(c)) && !std::strchr("_-+: \t", c)) {
      dotted = 0;
    }
    deepest = std::max(deepest, open + dotted);
  }
  return deepest;
}

// Before the parser sees it, which would follow any depth until the stack ends.
std::string ReadWithinBounds(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::string text(kLargestFile + 1, '\0');
  stream.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (stream.bad() || (!stream.eof() && !stream)) {
    throw ConfigurationError(fmt::format("{}: cannot be read", file.string()));
  }
  text.resize(static_cast<size_t>(stream.gcount()));
  if (text.size() > kLargestFile) {
    throw ConfigurationError(
        fmt::format("{}: is too large, at more than {} KB", file.string(), kLargestFile >> 10));
  }
  if (NestingOf(text) > kDeepestNesting) {
    throw ConfigurationError(
        fmt::format("{}: is nested too deeply, at more than {} levels", file.string(), kDeepestNesting));
  }
  return text;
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

}  // namespace

fs::path UserFolder(const char* variable, const char* under_home) {
  if (const char* chosen = std::getenv(variable); chosen && *chosen == '/') return chosen;
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : "") / under_home;
}

void ReadConfigurationFile(const fs::path& file, Configuration& configuration) {
  try {
    const std::string text = ReadWithinBounds(file);
    Apply(file, toml::parse(text, file.string()), "", SettingsOf(configuration));
  } catch (const toml::parse_error& error) {
    Reject(file, error.source(), error.description());
  }
}

fs::path DefaultConfigurationFile() {
  return UserFolder("XDG_CONFIG_HOME", ".config") / "resonel/resonel.toml";
}

fs::path UserUnitFolder() { return UserFolder("XDG_CONFIG_HOME", ".config") / "systemd/user"; }

}  // namespace resonel
