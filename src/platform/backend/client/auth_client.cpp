#include "platform/backend/client/auth_client.h"

#include "engine/base/log.h"
#include "platform/backend/client/channel.h"
#include "platform/backend/client/device_storage.h"
#include "platform/backend/protocol.h"

namespace resonel::platform {
namespace {

constexpr std::string_view kSignInName = "sign_in";

}  // namespace

AuthClient::AuthClient(Channel& channel, DeviceStorage& storage) : channel_(channel), storage_(storage) {
  channel_.token_refused.Add(*this, &AuthClient::OnTokenRefused);
  channel_.token_retired.Add(*this, &AuthClient::OnTokenRetired);
  if (const Json remembered = storage_.Kept(kSignInName); !remembered.IsNull()) {
    LogFailure([&] { Adopt(remembered); });
  }
}

Json AuthClient::Request(std::string_view operation) const {
  Json request = Json::Object{{"op", operation}};
  if (user_) request.Set("token", token_);
  return request;
}

Task<User> AuthClient::SignInAnonymously() {
  if (!user_ || !user_->anonymous) return RequestSignIn(Json::Object{{"op", "sign_in"}});

  const TaskSource<User> already;
  Later(*this, [already, user = *user_] { already.Complete(user); });
  return already.task();
}

// The anonymous account's record goes into the new one, so the backend learns which account that was.
Task<User> AuthClient::SignIn(Credential credential) {
  Json request = Json::Object{{"op", "sign_in"}, {"credential", ToJson(credential)}};
  if (user_ && user_->anonymous) request.Set("token", token_);
  return RequestSignIn(std::move(request));
}

void AuthClient::SignOut() {
  if (!user_) return;
  const std::string id = std::exchange(user_, std::nullopt)->id;
  token_.clear();
  storage_.Keep(kSignInName, nullptr);
  user_left.Raise(id);
  storage_.Scrub();
}

Task<> AuthClient::DeleteAccount() {
  return channel_.AskFor<void>(Request("delete_account"), [this, token = token_](const Json&) {
    if (token == token_) SignOut();
  });
}

Task<> AuthClient::DeleteData() {
  return channel_.AskFor<void>(Request("delete_data"), [this, token = token_](const Json&) {
    if (token == token_) SignOut();
  });
}

Task<User> AuthClient::RequestSignIn(Json request) {
  return channel_.AskFor<User>(std::move(request), [this](const Json& sign_in) {
    Adopt(sign_in);
    storage_.Keep(kSignInName, sign_in);
    return *user_;
  });
}

void AuthClient::Adopt(const Json& sign_in) {
  User user = UserFrom(sign_in["user"]);
  std::string token = sign_in["token"].AsString();
  if (user_ && user_->id != user.id) SignOut();
  user_ = std::move(user);
  token_ = std::move(token);
}

// The account is gone. The app's flows count on their user, who therefore stays until the next start.
void AuthClient::OnTokenRefused(const std::string& token) {
  if (!ForgetSignIn(token)) return;
  Log::Warning("Auth: the backend no longer knows user [{}]; the next start is signed out", user_->id);
}

// The sign-in is kept until the app signs out, once it has cleared its copy: a start after a kill hears of
// the deletion again.
void AuthClient::OnTokenRetired(const std::string& token) {
  if (!user_ || token != token_ || token == retired_token_) return;
  retired_token_ = token;
  Log::Warning("Auth: the data of user [{}] has been deleted", user_->id);
  data_deleted.Raise();
}

// True the first time only.
bool AuthClient::ForgetSignIn(const std::string& token) {
  if (!user_ || token != token_ || storage_.Kept(kSignInName).IsNull()) return false;
  storage_.Keep(kSignInName, nullptr);
  return true;
}

}  // namespace resonel::platform
