#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/json.h"

namespace resonel::platform {

class FileSystem;

// Small typed values by key, kept in one JSON file. It reports its failures to the log and throws none.
class Settings {
 public:
  // Reads the file. One that makes no sense is copied aside, one that cannot be read is moved aside, and the
  // store starts empty.
  Settings(std::shared_ptr<FileSystem> files, std::filesystem::path file);

  // `fallback` stands in for a value that is missing, of another type or out of range.
  int GetInt(std::string_view key, int fallback) const;
  float GetFloat(std::string_view key, float fallback) const;
  std::string GetString(std::string_view key, std::string fallback) const;

  void SetInt(std::string key, int value) { values_.Set(std::move(key), value); }
  void SetFloat(std::string key, float value);
  void SetString(std::string key, std::string value) { values_.Set(std::move(key), std::move(value)); }
  void DeleteAll() { values_ = Json::Object(); }

  // Writes what has changed to the disk, all or nothing. After a failure the next call tries again; a row of
  // failures is logged once.
  void Save();

  const Json& values() const { return values_; }

 private:
  void Load();
  void SetAside();

  std::shared_ptr<FileSystem> files_;
  std::filesystem::path file_;
  Json values_ = Json::Object();
  std::optional<Json> saved_;  // what the file is known to hold
  bool failing_ = false;       // the last save failed, and was logged with the first of its row
  bool untouchable_ = false;   // the file could be neither read nor moved aside
};

}  // namespace resonel::platform
