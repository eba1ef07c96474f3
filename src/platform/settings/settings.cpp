/*
 * Holds settings as one JSON object in memory and writes it back on Save. The constructor loads
 * the file once; getters and setters then work on values_ alone, and saved_ remembers the last
 * content known to be on disk, so that Save can skip a write that would change nothing.
 */
#include "platform/settings/settings.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/base/log.h"
#include "platform/files/file_system.h"

namespace resonel::platform {

Settings::Settings(std::shared_ptr<FileSystem> files, std::filesystem::path file)
    : files_(std::move(files)), file_(std::move(file)) {
  try {
    Load();
  } catch (const std::system_error& error) {
    Log::Error("The settings could not be read: {}", error.what());
    SetAside();
  }
}

// Whatever the file holds stays, and the store starts empty. Where it cannot even be moved, it is never
// overwritten.
void Settings::SetAside() {
  try {
    if (files_->Exists(file_)) files_->SetUnreadableAside(file_);
  } catch (const std::system_error& error) {
    Log::Error("The settings are not saved in this run, since {} cannot be set aside: {}", file_.string(),
               error.what());
    untouchable_ = true;
  }
}

void Settings::Load() {
  const std::optional<std::string> text = files_->Read(file_);
  // saved_ stays empty here, so the first Save writes the file even if no value was set.
  if (!text) return;
  if (std::optional<Json> stored = Json::TryParse(*text); stored && stored->IsObject()) {
    saved_ = values_ = std::move(*stored);
    return;
  }
  Log::Error("{} holds no settings; starting with the defaults.", file_.string());
  // If this copy fails with a system error, the constructor catches it and moves the file aside
  // instead.
  files_->KeepUnreadable(file_, *text);
}

int Settings::GetInt(std::string_view key, int fallback) const {
  const Json& value = values_[key];
  return value.IsInt() && std::in_range<int>(value.AsInt()) ? static_cast<int>(value.AsInt()) : fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) const {
  const Json& value = values_[key];
  // Checked before the cast, since a double beyond float's range, such as 1e39, has no defined
  // conversion. NaN fails the comparison too.
  const bool fits = value.IsNumber() && std::abs(value.AsDouble()) <= std::numeric_limits<float>::max();
  return fits ? static_cast<float>(value.AsDouble()) : fallback;
}

std::string Settings::GetString(std::string_view key, std::string fallback) const {
  const Json& value = values_[key];
  return value.IsString() ? value.AsString() : fallback;
}

void Settings::SetFloat(std::string key, float value) {
  // By way of its shortest text, so that 0.7f is stored as 0.7 and not as 0.699999988079071.
  const std::string text = fmt::to_string(value);
  double number = value;
  std::from_chars(text.data(), text.data() + text.size(), number);
  values_.Set(std::move(key), number);
}

void Settings::Save() {
  if (untouchable_ || (saved_ && *saved_ == values_)) return;
  try {
    // Forgotten before the write: if Replace fails, the disk's content is no longer certain, and
    // even a return to the old values must be written again.
    saved_.reset();
    files_->Replace(file_, values_.Dump() + '\n');
    saved_ = values_;
    failing_ = false;
  } catch (const std::system_error& error) {
    if (!std::exchange(failing_, true)) Log::Error("The settings could not be saved: {}", error.what());
  }
}

}  // namespace resonel::platform
