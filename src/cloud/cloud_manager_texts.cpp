/*
 * Fetches two kinds of text from the database: an aphorism chosen by the day of the year, and a
 * list of messages. Both aphorism loaders end in ReadAphorism unless they are told that the
 * network is probably missing, and a failed read there still yields the built-in text.
 * LoadMessages has no such default, so its callers must handle an empty optional.
 */
#include "cloud/cloud_manager.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/engine.h"

namespace resonel {
namespace {

using platform::Snapshot;

constexpr char kDefaultAphorism[] =
    "Yoga is the standstill of the particular, blurring movements in the consciousness.\n\n"
    "<i><size=70%>Patanjali";
constexpr int kFallbackAphorisms = 16;  // under the keys 0 to -15
constexpr size_t kFewestMessages = 6;

// Counts from 1: 1 January gives 0 + 1 = 1, 1 February gives 32, and 31 December of a leap year
// gives 366.
int DayOfYear(const DateTime& date) {
  return (date - DateTime(date.Year(), 1, 1)) / std::chrono::days(1) + 1;
}

// Empty when there is none; throws for what is no text.
Task<std::string> ReadText(platform::Reference node) {
  const Task<Snapshot> read = node.Read();
  const Snapshot snapshot = co_await read;
  co_return snapshot.Exists() ? snapshot.value.AsString() : std::string();
}

// None for too few; throws for what is no list of texts.
std::optional<GameState::Messages> ParseMessages(const std::string& json) {
  // An empty string becomes a null Json here, so it ends in the same throw as the literal text
  // "null".
  if (json.empty()) Log::Warning("JsonConvert.DeserializeObject<Messages>(jsonRaw) is NULL!!");
  const platform::Json texts = json.empty() ? platform::Json() : platform::Json::Parse(json);
  if (texts.IsNull()) {
    throw std::invalid_argument("JsonConvert.DeserializeObject<Messages>(jsonRaw) returns null. jsonRaw: " +
                                json);
  }
  GameState::Messages messages{.lastUpdate = DateTime::UtcNow()};
  for (const platform::Json& text : texts.AsArray()) messages.list.push_back({0, text.AsString()});
  // Five texts give nullopt, six are accepted.
  if (messages.list.size() < kFewestMessages) return std::nullopt;
  return messages;
}

}  // namespace

Task<> CloudManager::LoadAphorismAsync(bool probablyOffline) {
  // A stored default counts as well, so after an offline call a later one does not read the
  // database while that text stays.
  if (!GameState::Instance->Aphorism.empty()) co_return;
  Log::Info("CloudManager/LoadAphorismAsync start");
  if (probablyOffline) {
    GameState::Instance->Aphorism = kDefaultAphorism;
    co_return;
  }
  const Task<std::string> read = ReadAphorism();
  co_await read;
}

// Unlike LoadAphorismAsync, this ignores the text already in GameState, and its offline default is
// not stored there.
Task<std::string> CloudManager::LoadAphorism(bool probablyOffline) {
  Log::Info("CloudManager/LoadAphorism start");
  if (probablyOffline) co_return kDefaultAphorism;
  if (!_referenceAphorism) Log::Warning("CloudManager/LoadAphorism the reference has yet to be made");
  const Task<std::string> read = ReadAphorism();
  co_return co_await read;
}

// Also stores it in GameState.
Task<std::string> CloudManager::ReadAphorism() {
  if (!_referenceAphorism) _referenceAphorism = Service<platform::Database>().At("aphorism");
  std::string quote;
  try {
    const Task<std::string> daily =
        ReadText(_referenceAphorism.Child(std::to_string(DayOfYear(DateTime::Today()))));
    quote = co_await daily;
    // Reached only when the day's read did not throw. A failed read skips the spare texts and
    // leaves the quote empty for the default below.
    if (quote.empty()) {
      // The minus sign keeps the spare keys apart from the days, which start at 1: a draw of 5
      // reads "-5".
      const Task<std::string> fallback =
          ReadText(_referenceAphorism.Child(std::to_string(-Random::Int(0, kFallbackAphorisms))));
      quote = co_await fallback;
    }
  } catch (const std::exception& error) {
    Log::Error("LoadAphorism Faulted message: {}", error.what());
  }
  // A backslash followed by n in the fetched text becomes a real line break.
  co_return GameState::Instance->Aphorism = quote.empty() ? kDefaultAphorism : ReplaceAll(quote, "\\n", "\n");
}

Task<std::optional<GameState::Messages>> CloudManager::LoadMessages() {
  if (!_referenceMessages) _referenceMessages = Service<platform::Database>().At("messages");
  const Task<Snapshot> read = _referenceMessages.Read();
  // Waiting for the end rather than the result lets a failed read be logged below instead of
  // thrown to the caller.
  const TaskEnd end = read.Settled();
  co_await end;

  std::optional<GameState::Messages> messages;
  if (!read.Completed()) {
    Log::Error("LoadMessages Faulted message: {}", read.ErrorMessage());
  } else if (!read.Result().Exists()) {
    Log::Warning("No data fetched on database messages");
  } else {
    try {
      messages = ParseMessages(read.Result().RawJson());
    } catch (const std::exception& error) {
      ReportJsonError(error.what());
      co_return std::nullopt;
    }
  }
  Log::Info("LoadMessages end");
  co_return messages;
}

}  // namespace resonel
