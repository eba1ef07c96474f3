#include "cloud/cloud_manager.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/engine.h"
#include "platform/backend/remote_config.h"

namespace resonel {
namespace {

using namespace std::chrono_literals;
using platform::Json;
using platform::RemoteConfig;

constexpr char kMessagesDateKey[] = "date_update_messages";
constexpr char kCustomMessageKey[] = "custom_message";
constexpr char kAppVersionKey[] = "app_version_google";

constexpr RemoteConfig::Settings kSettings{.fetch_timeout = 1750ms, .minimum_fetch_interval = 0ms};
#ifdef NDEBUG
constexpr auto kCacheExpiration = 2h;
#else
constexpr auto kCacheExpiration = 1s;
#endif

platform::ConfigValues Defaults() {
  constexpr char kNoNotice[] = "{'active':'false','value':'3430','type':'option'}";
  return {{kMessagesDateKey, "0"},
          {kCustomMessageKey,
           "{'active':'false','value':'Experience unique meditations with the sounds of ancient Tibetan "
           "Bowls','user_type':'first'}"},
          {"app_version_apple", kNoNotice},
          {kAppVersionKey, kNoNotice}};
}

// Throws for a member that is missing.
std::string TextOf(const Json& object, std::string_view name) {
  const Json* member = object.AsObject().Find(name);
  if (!member) throw platform::JsonError(fmt::format("The member '{}' is missing.", name));
  if (member->IsNull()) return {};
  return member->IsNumber() ? member->Dump() : member->AsString();
}

// None for a group that is unknown.
std::optional<bool> BelongsTo(std::string_view group, const PlayerStats& stats) {
  if (group == "all") return true;
  if (group == "first") return stats.IsFirstTimeUser();
  if (group == "signed") return stats.IsSignedWithMail();
  if (group == "anonymous") return stats.IsAnonymous();
  return std::nullopt;
}

}  // namespace

Task<bool> CloudManager::FetchDataAsyncRemoteConfigNotRelatedToUserDataNew() {
  try {
    const Task<bool> fetch = FetchDataAsyncRemoteConfigNotRelatedToUserData();
    co_return co_await fetch;
  } catch (const std::exception& error) {
    Log::Error("*** RemoteConfig fetch failed: {}", error.what());
  }
  co_return false;
}

Task<bool> CloudManager::FetchDataAsyncRemoteConfigNotRelatedToUserData() {
  Log::Info("*** FetchDataAsyncRemoteConfigNotRelatedToUserData start");
  const Task<bool> activation = ActivateRemoteConfig();
  if (!co_await activation) co_return true;

  platform::ConfigValues values = Service<RemoteConfig>().Values();
  GameState::Instance->RemoteConfigValues = values;
  // A bad value of one key never stops the others.
  const Task<> messages = ApplyMessagesDate(values[kMessagesDateKey]);
  const TaskEnd end = messages.Settled();
  co_await end;
  if (messages.Failed()) {
    TraceError("FetchDataAsyncRemoteConfig date_update_messages error: " + messages.ErrorMessage());
  }
  const auto apply = [&](void (CloudManager::*step)(const std::string&), const char* key) {
    try {
      (this->*step)(values[key]);
    } catch (const std::exception& error) {
      TraceError(fmt::format("message error: {}", error.what()));
    }
  };
  apply(&CloudManager::ApplyCustomMessage, kCustomMessageKey);
  apply(&CloudManager::ApplyAppVersion, kAppVersionKey);
  co_return true;
}

// False as soon as one of the service's steps does not complete.
Task<bool> CloudManager::ActivateRemoteConfig() {
  static constexpr struct {
    const char* name;
    Task<> (*start)(RemoteConfig&);
  } kSteps[] = {
      {"Configure", [](RemoteConfig& config) { return config.Configure(kSettings); }},
      {"SetDefaults", [](RemoteConfig& config) { return config.SetDefaults(Defaults()); }},
      {"Fetch", [](RemoteConfig& config) { return config.Fetch(kCacheExpiration); }},
      {"Activate", [](RemoteConfig& config) { return config.Activate(); }},
  };
  for (const auto& step : kSteps) {
    const Task<> task = step.start(Service<RemoteConfig>());
    const TaskEnd end = task.Settled();
    co_await end;
    const std::string label = fmt::format("FetchDataAsyncRemoteConfigNotRelatedToUserData {}", step.name);
    if (!LogTaskCompletion(task, label)) co_return false;
  }
  co_return true;
}

Task<> CloudManager::ApplyMessagesDate(std::string text) {
  if (text.empty()) co_return Trace("FetchDataAsyncRemoteConfig date_update_messages not exists");
  if (GameState::Instance->MessageList.lastUpdate >= DateTime::Parse(text).value_or(DateTime::Min())) {
    co_return Trace("FetchDataAsyncRemoteConfig date_update_messages: Local are newer");
  }

  const Task<std::optional<GameState::Messages>> load = LoadMessages();
  const std::optional<GameState::Messages> messages = co_await load;
  if (!messages) co_return;
  GameState::Instance->MessageList = *messages;
  SaveMessagesLocalSerialized(*messages);
  Trace(fmt::format("date_update_messages: [{}] Messages loaded and saved", messages->list.size()));
  Trace("date_update_messages: " + messages->lastUpdate.ToString());
}

void CloudManager::ApplyCustomMessage(const std::string& text) {
  Log::Info("custom_message: {}", text);
  if (text.empty()) return Trace("message not exists");
  const Json message = Json::Parse(text);
  if (TextOf(message, "active") != "true") return;
  const std::string group = TextOf(message, "user_type");
  if (group.empty()) return Trace("custom_message has NO user_type. Terminating");

  const std::string value = TextOf(message, "value");
  DebugMessageSend.Raise("message value " + value);
  Log::Info("custom_message value {}", value);
  const std::optional<bool> applies = BelongsTo(group, LiveRecord().playerStats);
  if (!applies) {
    DebugMessageSend.Raise("custom_message has NO VALID user_type");
    Log::Warning("custom_message has NO VALID user_type");
  } else if (*applies) {
    GameState::Instance->CustomWelcomeMessage = value;
  }
}

void CloudManager::ApplyAppVersion(const std::string& text) {
  Log::Info("app_version_google: {}", text);
  if (text.empty()) return Log::Info("app_version_google not exists");
  const Json notice = Json::Parse(text);
  const std::string active = TextOf(notice, "active");
  if (active.empty()) return Log::Info("app_version_google has NO active field. Terminating");
  const std::string type_text = TextOf(notice, "type");
  if (type_text.empty()) return Log::Info("app_version_google has NO type. Terminating");
  const std::string value = TextOf(notice, "value");
  if (value.empty()) return Log::Info("app_version_google has NO value. Terminating");
  Log::Info("app_version_google active {}", active);
  Log::Info("app_version_google value {}", value);
  Log::Info("app_version_google type {}", type_text);

  const std::optional<EnumAppVersionType> type = EnumFromText<EnumAppVersionType>(type_text);
  if (!type) throw std::invalid_argument(fmt::format("'{}' is no type of update.", type_text));
  const int version = ParseInteger<int>(value).value_or(0);
  GameState::Instance->NewAppVersion = {active == "true", version, *type};
  if (LiveRecord().playerStats.AppVersion >= version) return;

  switch (*type) {
    case EnumAppVersionType::none:
      return Log::Info("app_version_google none update to [{}]", version);
    case EnumAppVersionType::option:
      return Log::Info("app_version_google recommended update to [{}]", version);
    case EnumAppVersionType::must:
      return Log::Info("app_version_google forced update to [{}]", version);
  }
  DebugMessageSend.Raise("app_version_google has NO VALID type");
  Log::Error("app_version_google has NO VALID type [{}]", type_text);
}

}  // namespace resonel
