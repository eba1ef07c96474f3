#pragma once

#include "engine/async/event.h"
#include "platform/backend/auth.h"
#include "platform/json/json.h"

namespace resonel::platform {

class Channel;
class DeviceStorage;

class AuthClient final : public Auth, public Trackable {
 public:
  AuthClient(Channel& channel, DeviceStorage& storage);

  // With the id of the user who is no longer signed in.
  Event<const std::string&> user_left;

  // A request of this kind in the name of whoever is signed in now.
  Json Request(std::string_view operation) const;
  const std::string& token() const { return token_; }

  const std::optional<User>& CurrentUser() const override { return user_; }
  Task<User> SignInAnonymously() override;
  Task<User> SignIn(Credential credential) override;
  void SignOut() override;
  Task<> DeleteAccount() override;
  Task<> DeleteData() override;

 private:
  Task<User> RequestSignIn(Json request);
  void Adopt(const Json& sign_in);
  void OnTokenRefused(const std::string& token);
  void OnTokenRetired(const std::string& token);
  bool ForgetSignIn(const std::string& token);

  Channel& channel_;
  DeviceStorage& storage_;
  std::optional<User> user_;
  std::string token_;
  std::string retired_token_;  // whose deletion the app has heard of
};

}  // namespace resonel::platform
