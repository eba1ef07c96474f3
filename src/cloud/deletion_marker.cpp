/*
 * Keeps one small JSON file as a sign that a deletion is under way, so that a later start can pick
 * it up. Set writes the file, Find turns it back into a Deletion, and Clear removes it. The file's
 * presence is the signal, so Find reports a deletion even where it cannot make out whose. Failures
 * that derive from std::exception are logged and go no further.
 */
#include "cloud/deletion_marker.h"

#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "platform/files/file_system.h"
#include "platform/json/json.h"

namespace resonel {
namespace {

constexpr char kFileName[] = "deletion.json";
constexpr char kUser[] = "user";
constexpr char kElsewhere[] = "elsewhere";

}  // namespace

DeletionMarker::DeletionMarker(std::filesystem::path folder) : file_(std::move(folder) / kFileName) {}

void DeletionMarker::Set(const std::string& user_id, bool elsewhere) {
  platform::Json content(platform::Json::Object{{kUser, user_id}});
  if (elsewhere) content.Set(kElsewhere, true);
  try {
    Service<platform::FileSystem>().Replace(file_, content.Dump());
  } catch (const std::exception& error) {
    // The deletion goes on: it frees the disk, and only a start after a kill would miss the file.
    Log::Error("DeletionMarker could not be written: {}", error.what());
  }
}

std::optional<DeletionMarker::Deletion> DeletionMarker::Find() const {
  std::optional<std::string> bytes;
  try {
    bytes = Service<platform::FileSystem>().Read(file_);
  } catch (const std::exception& error) {
    Log::Warning("DeletionMarker could not be read: {}", error.what());
    // Not nullopt: the file may exist and still fail to read, and nullopt would tell the caller
    // that no deletion is under way.
    return Deletion{};
  }
  if (!bytes) return std::nullopt;
  const std::optional<platform::Json> content = platform::Json::TryParse(*bytes);
  // Damaged content, such as `[]` or a user that is a number, still yields a Deletion, with an
  // empty id or with `elsewhere` false.
  const bool object = content && content->IsObject();
  const platform::Json* user = object ? content->Find(kUser) : nullptr;
  const platform::Json* elsewhere = object ? content->Find(kElsewhere) : nullptr;
  return Deletion{.user_id = user && user->IsString() ? user->AsString() : std::string(),
                  .elsewhere = elsewhere && elsewhere->IsBool() && elsewhere->AsBool()};
}

void DeletionMarker::Clear() {
  try {
    Service<platform::FileSystem>().Remove(file_);
  } catch (const std::exception& error) {
    Log::Error("DeletionMarker could not be removed: {}", error.what());
  }
}

}  // namespace resonel
