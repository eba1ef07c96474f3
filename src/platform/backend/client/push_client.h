#pragma once

#include "platform/backend/push.h"
#include "platform/json/json.h"

namespace resonel::platform {

class Channel;
class DeviceStorage;

class PushClient final : public Push, public Trackable {
 public:
  PushClient(Channel& channel, DeviceStorage& storage);

  Task<std::string> Token() override;
  // Messages reach the app only, never the desktop, so there is nobody to ask.
  Task<> RequestPermission() override { return Delay({}); }

 private:
  void Register();
  void OnRegistered(const std::string& token);
  void OnEvent(const Json& event);

  Channel& channel_;
  DeviceStorage& storage_;
  TaskSource<std::string> token_;
  bool wanted_ = false;
};

}  // namespace resonel::platform
