#include "backend/embedded_backend.h"
#include "platform/backend/auth.h"
#include "platform/backend/path.h"
#include "support/driver.h"
#include "support/scripted_sign_in.h"

namespace resonel {
namespace {

backend::EmbeddedBackend& Embedded(Engine& engine) {
  auto* embedded = engine.Find<backend::EmbeddedBackend>();
  if (!embedded) throw DriverError("Only the embedded backend can be scripted.");
  return *embedded;
}

// The provider of this type, put in place of the real one at the first call.
template <typename Interface, typename Scripted>
Scripted& Script(Engine& engine) {
  if (!dynamic_cast<Scripted*>(engine.Find<Interface>()))
    engine.Provide<Interface>(std::make_shared<Scripted>());
  return static_cast<Scripted&>(*engine.Find<Interface>());
}

}  // namespace

void Driver::PrepareBackend() {
  if (!RealTime()) Embedded(engine_).MakeRepeatable(options_.seed);
}

void Driver::SetNetwork(bool on) { Embedded(engine_).SetReachable(on); }

void Driver::SetLatency(double seconds) { Embedded(engine_).SetLatency(seconds); }

void Driver::SetRejecting(bool on) { Embedded(engine_).SetRefusingWrites(on); }

void Driver::SetAccount(std::optional<std::string> email) {
  Script<platform::GoogleSignIn, ScriptedGoogleSignIn>(engine_).email = std::move(email);
}

ScriptedAppleSignIn& Driver::ScriptApple() {
  return Script<platform::AppleSignIn, ScriptedAppleSignIn>(engine_);
}

platform::Json Driver::Cloud() {
  const auto& user = Service<platform::Auth>().CurrentUser();
  return user ? Node(platform::UserPath(user->id)) : nullptr;
}

platform::Json Driver::Node(const std::string& path) { return Embedded(engine_).service().Read(path); }

void Driver::SetNode(const std::string& path, platform::Json value) {
  Embedded(engine_).service().Publish(path, std::move(value));
}

void Driver::SetRemoteConfig(const std::string& key, const std::string& text) {
  SetNode("config/" + key, text);
}

void Driver::SendPush(const std::string& push_token, platform::Json message) {
  Embedded(engine_).service().SendPush(push_token, std::move(message));
}

}  // namespace resonel
