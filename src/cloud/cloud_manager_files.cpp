#include "cloud/cloud_manager.h"
#include "core/helpers/date_time_extensions.h"
#include "core/record/binary_form.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "platform/files/file_system.h"

namespace resonel {
namespace {

using platform::FileSystem;

constexpr char kRecordFile[] = "playerdata.dat";
constexpr char kMessagesFile[] = "playermsg.dat";

// What may be lost with a file that makes no sense.
enum class Worth { Precious, Replaceable };

template <typename T>
void Save(const char* name, const T& value) {
  try {
    Service<FileSystem>().Replace(GameState::saveFilePath / name, platform::nrbf::Serialize(value));
  } catch (const std::exception& error) {
    Log::Error("CloudManager could not save {}: {}", name, error.what());
  }
}

// A precious file that cannot be opened, or set aside, is the caller's error: it must not pass for a missing
// one.
template <typename T>
std::optional<T> Load(const char* name, Worth worth, bool* unreadable = nullptr) {
  const FileSystem::Path file = GameState::saveFilePath / name;
  std::optional<std::string> bytes;
  try {
    bytes = Service<FileSystem>().Read(file);
    if (!bytes || bytes->empty()) return std::nullopt;
    return platform::nrbf::Deserialize<T>(*bytes);
  } catch (const std::exception& error) {
    Log::Error("CloudManager could not read {}: {}", name, error.what());
    if (worth == Worth::Replaceable) return std::nullopt;
    if (!bytes) throw;
  }
  Service<FileSystem>().KeepUnreadable(file, *bytes);
  if (unreadable) *unreadable = true;
  return std::nullopt;
}

}  // namespace

void CloudManager::SavePlayerDataLocalSerialized(PlayerData& data) {
  if (deleting_) return;
  data.lTimeStampLast = data.lTimeStamp() != 0 ? data.lTimeStamp()
                                               : DateTimeExtensions::ToUnixTimeMilliSeconds(DateTime::Now());
  Save(kRecordFile, data);
}

CloudManager::Record CloudManager::LoadPlayerDataLocalSerialized() {
  std::optional<PlayerData> stored = Load<PlayerData>(kRecordFile, Worth::Precious, &local_record_damaged_);
  return stored ? std::make_shared<PlayerData>(std::move(*stored)) : nullptr;
}

void CloudManager::DeletePlayerDataLocal() {
  Log::Info("DeletePlayerDataLocal start");
  // A save that was cut short leaves its draft behind.
  for (const char* suffix : {"", ".tmp", ".unreadable", ".unreadable.tmp"}) {
    try {
      Service<FileSystem>().Remove(GameState::saveFilePath / kRecordFile += suffix);
    } catch (const std::exception& error) {
      Log::Error("DeletePlayerDataLocal ex:[{}]", error.what());
    }
  }
}

void CloudManager::SaveMessagesLocalSerialized(const GameState::Messages& messages) {
  Save(kMessagesFile, messages);
}

std::optional<GameState::Messages> CloudManager::LoadMessagesLocalSerialized() {
  Log::Info("LoadMessagesLocalSerialized start");
  std::optional<GameState::Messages> stored = Load<GameState::Messages>(kMessagesFile, Worth::Replaceable);
  Log::Info("LoadMessagesLocalSerialized end with {}", stored ? "success" : "no result");
  return stored;
}

void CloudManager::SaveSnapshot() {
  LastPlayerDataObjectSavedLocaly = PlayerData::Clone(LiveRecord());
  SavePlayerDataLocalSerialized(*LastPlayerDataObjectSavedLocaly);
}

}  // namespace resonel
