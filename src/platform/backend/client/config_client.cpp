/*
 * Brings the configuration from the backend and serves it in steps: Fetch stores the answer,
 * Activate turns it into the active values, and Values lays those over the defaults. The last
 * fetch is read back from storage at the start, so Activate can use it without the network.
 */
#include "platform/backend/client/config_client.h"

#include "engine/scene/time.h"
#include "platform/backend/client/channel.h"
#include "platform/backend/client/device_storage.h"

namespace resonel::platform {
namespace {

using std::chrono::milliseconds;

constexpr std::string_view kFetchedName = "config";

milliseconds Now() { return std::chrono::floor<milliseconds>(Time::Utc().time_since_epoch()); }

}  // namespace

ConfigClient::ConfigClient(Channel& channel, DeviceStorage& storage)
    : channel_(channel), storage_(storage), fetched_(storage.Kept(kFetchedName)) {}

Task<> ConfigClient::Configure(Settings settings) {
  settings_ = settings;
  return Delay({});
}

Task<> ConfigClient::SetDefaults(ConfigValues defaults) {
  defaults_ = std::move(defaults);
  return Delay({});
}

Task<> ConfigClient::Fetch(milliseconds cache_expiration) {
  // The longer span wins: with 0 from the caller and a minimum of an hour, a fetch half an hour
  // old still counts and nothing is asked.
  if (FetchedWithin(std::max(cache_expiration, settings_.minimum_fetch_interval))) return Delay({});

  const TaskSource<> fetch;
  // An answer that comes too late for this fetch still serves the next.
  channel_.Ask(Json::Object{{"op", "config"}}, [this, fetch](const Channel::Answer& answer) {
    if (answer.error) return fetch.Fail(std::make_exception_ptr(*answer.error));
    fetched_ = Json::Object{{"time", Now().count()}, {"values", answer.result}};
    storage_.Keep(kFetchedName, fetched_);
    fetch.Complete();
  });
  // The timeout ends the wait, not the request, which stays with the channel.
  Delay(settings_.fetch_timeout).Then(*this, [fetch](const Task<>&) {
    fetch.Fail(std::make_exception_ptr(
        BackendError(BackendErrorCode::Unavailable, "The configuration did not arrive in time.")));
  });
  return fetch.task();
}

Task<> ConfigClient::Activate() {
  // Cleared first, so that a key the backend no longer sends falls back to its default.
  active_.clear();
  if (const Json& values = fetched_["values"]; values.IsObject()) {
    for (const auto& [key, value] : values.AsObject()) {
      // A string goes in without quotes; another value goes in as its JSON text.
      active_[key] = value.IsString() ? value.AsString() : value.Dump();
    }
  }
  return Delay({});
}

ConfigValues ConfigClient::Values() const {
  ConfigValues values = active_;
  // Inserting leaves existing keys alone, so an active value wins over its default.
  values.insert(defaults_.begin(), defaults_.end());
  return values;
}

bool ConfigClient::FetchedWithin(milliseconds span) const {
  if (!fetched_["time"].IsInt()) return false;
  const milliseconds age = Now() - milliseconds(fetched_["time"].AsInt());
  return age.count() >= 0 && age < span;  // a fetch from the future means that the clock was set back
}

}  // namespace resonel::platform
