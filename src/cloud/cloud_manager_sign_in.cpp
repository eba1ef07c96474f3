#include "analytics/report_event.h"
#include "cloud/apple_sign_in_helper.h"
#include "cloud/cloud_manager.h"
#include "cloud/record_merge.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "platform/sign_in/apple_sign_in.h"
#include "platform/sign_in/google_sign_in.h"
#include "platform/system/device.h"

namespace resonel {
namespace {

using namespace ReportEvent::EngagementEvents;
using enum eUserSigningType;
using platform::Auth;
using platform::User;

// An account that was made this shortly before its last sign-in is a new one.
constexpr int64_t kNewAccountMs = 3000;
constexpr int kNonceLength = 32;

void RecordSignIn(PlayerData& record, eUserSigningType type, const User& user) {
  Log::Info("User signed in to the backend: {} {} [{}]", user.display_name, user.email, user.id);
  record.playerStats.OnboardingHistoryStateAdd(
      type == Anonymous ? eOnboardingState::SignUpAnonymous : eOnboardingState::SignUp,
      static_cast<int>(Time::Real()), /*allowUpdateIfOnboardingFinished=*/true,
      /*allowUpdateIfStateExists=*/true);
  record.playerStats.EnumUserSigningType = type;
  Log::Info("Changing EnumUserSigningType to[{}]", EnumName(type));
  if (type != Anonymous) {
    record.email = user.email;
    record.name = user.display_name;
  }
  record.oTimeStampUpdate();
}

// Reports a backend sign-in that did not complete, and says whether it did.
bool Succeeded(const AnyTask& sign_in, eUserSigningType type) {
  if (sign_in.Cancelled()) SendSignUpCancelEvent(type);
  if (sign_in.Failed()) SendSignUpFailEvent(type, sign_in.ErrorMessage());
  return sign_in.Completed();
}

std::string WhyNot(const AnyTask& task) { return task.Cancelled() ? "canceled" : task.ErrorMessage(); }

void ReportProviderFailure(const Task<platform::GoogleUser>& task) {
  try {
    task.Result();
  } catch (const platform::SignInError& error) {
    Log::Warning("Google SignIn/OnAuthenticationFinished: {} {}", EnumName(error.status), error.what());
    SendSignUpFailEvent(Google, error.what());
  } catch (const std::exception& error) {
    SendSignUpFailEvent(Google, error.what());
    Log::Error("Google SignIn/OnAuthenticationFinished Unexpected Exception: {}", error.what());
  }
}

}  // namespace

void CloudManager::AnnounceNewAccount(const User& user) {
  if (std::abs(user.last_sign_in_ms - user.created_ms) < kNewAccountMs) OnSignUpComplete.Raise(true, false);
}

// The accounts are not linked: the anonymous one is left, and its record is merged into the new one's. It
// stays signed in until the backend has accepted the new one, so a sign-in that fails loses nothing.
bool CloudManager::IsSignedInAnonymously() const {
  const MaybeUser user = CurrentUser();
  return user && user->anonymous;
}

void CloudManager::CompleteSignIn(bool firstSignIn, bool wasAnonymous) {
  if (LoadPlayerDataLocalSerialized()) SavePlayerDataLocalSerialized(LiveRecord());
  OnSignInComplete.Raise(true, false);
  Initialize(firstSignIn, wasAnonymous);
}

// The backend replaces the signed-in account with the one of `credential`, once an anonymous account's record
// is in the live one.
Task<User> CloudManager::SignInOnCloud(platform::Credential credential) {
  const Task<> taken = TakeAnonymousRecord();
  co_await taken;
  const Task<User> sign_in = Service<Auth>().SignIn(std::move(credential));
  co_return co_await sign_in;
}

// The node of an anonymous account can be read only while it is signed in. Where this run has yet to read it,
// after a start without the network, or where the live record stands in for a spoiled record file, its record
// is merged into the live one before another account replaces it. A read that fails fails the sign-in, which
// would otherwise leave behind what only that node holds. The merged record goes to the file at once, as any
// change of the history does: the sign-in may yet be cut short by a kill.
Task<> CloudManager::TakeAnonymousRecord() {
  if (IsInitialized || !IsSignedInAnonymously()) co_return;
  const Task<platform::Snapshot> read = _userReference.Read();
  const platform::Snapshot snapshot = co_await read;
  const Record server = snapshot.Exists() ? ParseRecord(snapshot) : nullptr;
  if (!server) co_return;
  Log::Info("CloudManager the anonymous account's record goes with the sign-in");
  const Record merged = PlayerData::Clone(*server);
  record_merge::BoundTextTime(LiveRecord().messaging, BackendNowMs());
  record_merge::MergeCopies(*merged, LiveRecord(), /*localIsOlder=*/false, [](const char*) {});
  GameState::Instance->PlayerData = merged;
  if (local_record_taken_) SavePlayerDataLocalSerialized(LiveRecord());
}

void CloudManager::SignOut() { Service<Auth>().SignOut(); }

void CloudManager::Logout() {
  auto& database = Service<platform::Database>();
  database.Purge();
  database.GoOffline();
  SignOut();
  Log::Info("User logged out and pending writes cleared.");
}

// ---- Anonymously

void CloudManager::SignInAnonymous() {
  DebugMessageSend.Raise("SignInAnonymous");
  try {
    Service<Auth>().SignInAnonymously().Then(
        *this, [this](const Task<User>& task) { OnAnonymousSignInFinished(task); });
    return;
  } catch (const platform::BackendError& error) {
    Log::Error("SignInAnonymous backend error: {}", error.what());
  } catch (const std::exception& error) {
    Log::Error("SignInAnonymous unexpected error: {}", error.what());
  }
  OnSignInComplete.Raise(false, false);
}

void CloudManager::OnAnonymousSignInFinished(const Task<User>& task) {
  if (!Succeeded(task, Anonymous)) {
    TraceError("SignInAnonymous did not complete: " + WhyNot(task));
    OnSignInComplete.Raise(false, false);
    return;
  }
  const User user = task.Result();
  AnnounceNewAccount(user);
  RecordSignIn(LiveRecord(), Anonymous, user);
  SendSignUpSuccessEvent(Anonymous);
  CompleteSignIn(/*firstSignIn=*/true, /*wasAnonymous=*/false);
}

// ---- With Google

void CloudManager::SignInWithGoogle() {
  Log::Info("SignInWithGoogle 1");
  SendSignUpStartEvent(Google);
  Log::Info("SignInWithGoogle 2");
  auto& provider = Service<platform::GoogleSignIn>();
  Log::Info("SignInWithGoogle 3");
  if (!provider.configuration) {
    provider.configuration = {.games_sign_in = false,
                              .request_email = true,
                              .request_id_token = true,
                              .web_client_id = Service<platform::Device>().settings.google_client_id};
  }
  Log::Info("SignInWithGoogle 4");
  const Task<platform::GoogleUser> sign_in = provider.SignIn();
  Log::Info("SignInWithGoogle 5");
  sign_in.Then(*this, [this](const Task<platform::GoogleUser>& task) { OnAuthenticationFinished(task); });
  Log::Info("SignInWithGoogle 6");
}

void CloudManager::OnAuthenticationFinished(const Task<platform::GoogleUser>& task) {
  Log::Info("OnAuthenticationFinished");
  if (!task.Completed()) {
    if (task.Cancelled()) SendSignUpCancelEvent(Google);
    OnSignInComplete.Raise(false, false);
    if (task.Failed()) ReportProviderFailure(task);
    return;
  }
  const platform::GoogleUser user = task.Result();
  const bool wasAnonymous = IsSignedInAnonymously();
  Log::Info("User signed in with google successfully: {} {} [{}]", user.display_name, user.email,
            user.user_id);
  SignInWithGoogleOnCloud(user.id_token, wasAnonymous);
}

void CloudManager::SignInWithGoogleOnCloud(const std::string& idToken, bool wasAnonymous) {
  SignInOnCloud(platform::Credential::Google(idToken))
      .Then(*this,
            [this, wasAnonymous](const Task<User>& task) { OnGoogleSignInFinished(task, wasAnonymous); });
}

void CloudManager::OnGoogleSignInFinished(const Task<User>& task, bool wasAnonymous) {
  if (!Succeeded(task, Google)) {
    try {
      task.Result();
    } catch (const platform::BackendError& error) {
      Log::Error("\nError code = {} Message = {}", static_cast<int>(error.code), error.what());
    } catch (const std::exception& error) {
      Log::Error("SignInWithGoogleOnCloud did not complete: {}", error.what());
    }
    OnSignInComplete.Raise(false, false);
    return;
  }
  IsInitialized = false;  // the references are still the previous user's
  const User user = task.Result();
  AnnounceNewAccount(user);
  RecordSignIn(LiveRecord(), Google, user);
  CompleteSignIn(/*firstSignIn=*/!wasAnonymous, wasAnonymous);
  SendSignUpSuccessEvent(Google);
}

// ---- With Apple

void CloudManager::SignInWithApple() {
  Log::Info("SignInWithApple start");
  PerformLoginWithAppleIdAndCloud(
      [this](const MaybeUser& user, bool wasAnonymous) { OnAppleSignInFinished(user, wasAnonymous); });
}

void CloudManager::PerformLoginWithAppleIdAndCloud(CloudUserCallback cloudAuthCallback) {
  SendSignUpStartEvent(Apple);
  Log::Info("PerformLoginWithAppleIdAndCloud start");
  auto* const service = Engine::Current().Find<platform::AppleSignIn>();
  const bool wasAnonymous = service && IsSignedInAnonymously();
  const Ref<CloudManager> self = *this;

  const auto on_error = [=](const std::string& error) {
    SendSignUpFailEvent(Apple, error);
    Log::Error("PerformLoginWithAppleIdAndCloud failed: {}", error);
    if (self) cloudAuthCallback(std::nullopt, wasAnonymous);
  };
  if (!service) return on_error("This device cannot sign in with Apple.");

  const std::string rawNonce = AppleSignInHelper::GenerateRandomString(kNonceLength);
  const auto on_success = [=](const platform::AppleCredential& credential) {
    const auto* apple_id = std::get_if<platform::AppleIdCredential>(&credential);
    if (!apple_id || !self) return;
    Log::Info("PerformLoginWithAppleIdAndCloud got an Apple ID");
    self->PerformCloudAuthentication(wasAnonymous, *apple_id, rawNonce, cloudAuthCallback);
  };
  service->Login({.full_name = true,
                  .email = true,
                  .nonce = AppleSignInHelper::GenerateSHA256NonceFromRawNonce(rawNonce)},
                 on_success, on_error);
}

void CloudManager::PerformCloudAuthentication(bool wasAnonymous,
                                              const platform::AppleIdCredential& appleIdCredential,
                                              const std::string& rawNonce,
                                              CloudUserCallback cloudAuthCallback) {
  Log::Info("PerformCloudAuthentication start");
  const auto as_text = [](const std::vector<uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
  };
  SignInOnCloud(platform::Credential::Apple(as_text(appleIdCredential.identity_token), rawNonce,
                                            as_text(appleIdCredential.authorization_code)))
      .Then(*this, [this, wasAnonymous, cloudAuthCallback](const Task<User>& task) {
        HandleSignInWithUser(wasAnonymous, task, cloudAuthCallback);
      });
}

void CloudManager::HandleSignInWithUser(bool wasAnonymous, const Task<User>& task,
                                        const CloudUserCallback& cloudUserCallback) {
  Log::Info("HandleSignInWithUser start");
  const MaybeUser user = Succeeded(task, Apple) ? MaybeUser(task.Result()) : std::nullopt;
  Log::Info("HandleSignInWithUser [{}]", user ? user->id : WhyNot(task));
  cloudUserCallback(user, wasAnonymous);
}

void CloudManager::OnAppleSignInFinished(const MaybeUser& user, bool wasAnonymous) {
  if (!user) {
    Log::Info("SignInWithApple ended without a user");
    OnSignInComplete.Raise(false, false);
    return;
  }
  IsInitialized = false;  // the references are still the previous user's
  RecordSignIn(LiveRecord(), Apple, *user);
  CompleteSignIn(/*firstSignIn=*/!wasAnonymous, wasAnonymous);
  SendSignUpSuccessEvent(Apple);
}

}  // namespace resonel
