#include <cerrno>

#include "cloud/cloud_manager.h"
#include "core/helpers/date_time_extensions.h"
#include "core/helpers/global_enums.h"
#include "core/record/binary_form.h"
#include "core/record/record_bounds.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "platform/files/file_system.h"
#include "platform/settings/settings.h"
#include "screens/navigation/screen_manager.h"
#include "screens/widgets/panel_modal_popup.h"

namespace resonel {
namespace {

using platform::FileSystem;

constexpr char kRecordFile[] = "playerdata.dat";
constexpr char kMessagesFile[] = "playermsg.dat";

// Far more than a lifetime of sessions takes. A record ends where its stream does, and whatever a damaged
// disk has left after it is never read.
constexpr size_t kLongestFile = 64 << 20;

// Often enough that a session is on the disk soon after there is room, and seldom enough to cost nothing.
constexpr float kRetrySeconds = 5;

constexpr char kUnsavedHeader[] = "Your data cannot be saved";
constexpr char kNoRoom[] =
    "There is no room left on this device.\n"
    "Your sessions are kept, and saved as soon as there is room again. Closing the app before then may lose "
    "them.";
constexpr char kRefused[] =
    "The device does not let the app store it.\n"
    "Your sessions are kept, and saved as soon as it does. Closing the app before then may lose them.";

bool IsNoRoom(const std::error_code& code) {
  return code == std::errc::no_space_on_device || code == std::errc::file_too_large ||
         (code.category() == std::generic_category() && code.value() == EDQUOT);
}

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
    bytes = Service<FileSystem>().Read(file, kLongestFile);
    if (!bytes || bytes->empty()) return std::nullopt;
    return platform::nrbf::Deserialize<T>(*bytes);
  } catch (const std::exception& error) {
    Log::Error("CloudManager could not read {}: {}", name, error.what());
    if (worth == Worth::Replaceable) return std::nullopt;
    if (!bytes) throw;
  }
  if (bytes->size() == kLongestFile) bytes = Service<FileSystem>().Read(file);
  Service<FileSystem>().KeepUnreadable(file, bytes.value_or(""));
  if (unreadable) *unreadable = true;
  return std::nullopt;
}

}  // namespace

void CloudManager::SavePlayerDataLocalSerialized(PlayerData& data) {
  if (deleting_) return;
  data.lTimeStampLast = data.lTimeStamp() != 0 ? data.lTimeStamp()
                                               : DateTimeExtensions::ToUnixTimeMilliSeconds(DateTime::Now());
  try {
    unsaved_record_ = platform::nrbf::Serialize(data);
  } catch (const std::exception& error) {
    return Log::Error("CloudManager could not save {}: {}", kRecordFile, error.what());
  }
  WriteRecordFile();
}

// The player hears of the first refusal in a row, and the log of the first only.
void CloudManager::WriteRecordFile() {
  try {
    Service<FileSystem>().Replace(GameState::saveFilePath / kRecordFile, *unsaved_record_);
  } catch (const std::system_error& error) {
    if (std::exchange(record_refused_, true)) return;
    Log::Error("CloudManager could not save {}: {}", kRecordFile, error.what());
    if (!unsaved_notice_.Running())
      unsaved_notice_ = Run(TellRecordUnsaved(IsNoRoom(error.code()) ? kNoRoom : kRefused));
    if (!record_retry_.Running()) record_retry_ = Run(RetryRecordFile());
    return;
  }
  unsaved_record_.reset();
  if (std::exchange(record_refused_, false)) Log::Info("CloudManager saved {} again", kRecordFile);
}

// The settings wait for the same room.
Routine CloudManager::RetryRecordFile() {
  while (record_refused_ && !deleting_) {
    co_await Seconds{kRetrySeconds};
    if (deleting_) break;
    if (unsaved_record_) WriteRecordFile();
    Service<platform::Settings>().Save();
  }
}

Routine CloudManager::TellRecordUnsaved(std::string body) {
  // A dialog replaces the one that shows, so this one waits for its turn.
  while (!InASceneThatStays() || PanelModalPopup::Instance->modalWindow->active()) co_await NextFrame{};
  if (!record_refused_ || deleting_) co_return;
  PanelModalPopup::Instance->ShowModalOk(kUnsavedHeader, body, nullptr);
}

CloudManager::Record CloudManager::LoadPlayerDataLocalSerialized() {
  std::optional<PlayerData> stored = Load<PlayerData>(kRecordFile, Worth::Precious, &local_record_damaged_);
  if (!stored) return nullptr;
  record_bounds::HoldToWhatCanBe(*stored, kRecordFile);
  return std::make_shared<PlayerData>(std::move(*stored));
}

void CloudManager::DeletePlayerDataLocal() {
  Log::Info("DeletePlayerDataLocal start");
  unsaved_record_.reset();
  FileSystem& files = Service<FileSystem>();
  const FileSystem::Path file = GameState::saveFilePath / kRecordFile;
  const auto attempt = [](const auto& remove) {
    try {
      remove();
    } catch (const std::exception& error) {
      Log::Error("DeletePlayerDataLocal ex:[{}]", error.what());
    }
  };
  attempt([&] { files.Remove(file); });
  // A save that was cut short leaves its draft behind.
  attempt([&] { files.Remove(FileSystem::Path(file) += ".tmp"); });
  attempt([&] { files.RemoveUnreadable(file); });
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
