/*
 * Declares the client's side of RemoteConfig, which keeps default, fetched and active values apart
 * so that a fetch alone changes nothing for readers.
 */
#pragma once

#include "platform/backend/remote_config.h"
#include "platform/json/json.h"

namespace resonel::platform {

class Channel;
class DeviceStorage;

class ConfigClient final : public RemoteConfig, public Trackable {
 public:
  ConfigClient(Channel& channel, DeviceStorage& storage);

  Task<> Configure(Settings settings) override;
  Task<> SetDefaults(ConfigValues defaults) override;
  Task<> Fetch(std::chrono::milliseconds cache_expiration) override;
  Task<> Activate() override;
  ConfigValues Values() const override;

 private:
  bool FetchedWithin(std::chrono::milliseconds span) const;

  Channel& channel_;
  DeviceStorage& storage_;
  Settings settings_;
  ConfigValues defaults_;
  // Empty after a start until Activate is called, even when storage held an earlier fetch.
  ConfigValues active_;
  Json fetched_;  // {"time", "values"}, or null before the first fetch
};

}  // namespace resonel::platform
