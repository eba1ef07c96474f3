/*
 * Appends log entries to text files in the data folder. Each entry goes to the debug log, and
 * errors go to the error log too. Log runs the two writers in separate try blocks, so a file error
 * in the first does not keep the second from running.
 */
#include <algorithm>
#include <system_error>

#include "core/state/game_state.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "platform/files/file_system.h"

namespace resonel {
namespace {

using platform::FileSystem;

constexpr char kDebugLog[] = "debug_log.txt";
constexpr char kDebugLogBackup[] = "debug_log_bck.txt";
constexpr char kErrorLog[] = "error_log.txt";
constexpr int kMostDebugLines = 20'000;

void WriteDebugLog(FileSystem& files, std::string_view message, LogLevel type) {
  const std::filesystem::path file = GameState::saveFilePath / kDebugLog;
  std::string notice;
  // Counts line breaks, not entries, so a message of three lines counts three times. Exactly
  // 20,000 still fit; one more moves the file away. A read that gives nothing counts as 0.
  if (std::ranges::count(files.Read(file).value_or(""), '\n') > kMostDebugLines) {
    // The rename comes before the append, so this entry opens the new file and carries the notice.
    files.Rename(file, GameState::saveFilePath / kDebugLogBackup);
    notice = fmt::format("******* Log Continuation from debug_log_bck.txt on [{}] ********\n\n",
                         DateTime::Now().ToString());
  }
  files.Append(file, fmt::format("{}: {}{}\n", NameOf(type), notice, message));
}

void WriteErrorLog(FileSystem& files, std::string_view message, LogLevel type) {
  if (type != LogLevel::Error) return;
  files.Append(GameState::saveFilePath / kErrorLog,
               fmt::format("*** DateTime [{}] ***\n{}\n", DateTime::Now().ToString(), message));
}

}  // namespace

void GameState::Log(std::string_view message, std::string_view /*stackTrace*/, LogLevel type) {
  for (const auto write : {WriteDebugLog, WriteErrorLog}) {
    try {
      write(Service<FileSystem>(), message, type);
    } catch (const std::system_error&) {
      // Logging this would come straight back here.
    }
  }
}

}  // namespace resonel
