#include <thread>

#include "backend/embedded_backend.h"
#include "platform/backend/auth.h"
#include "platform/backend/client/auth_client.h"
#include "platform/backend/path.h"
#include "platform/http/http.h"
#include "platform/http/url.h"
#include "support/driver.h"
#include "support/scripted_network.h"
#include "support/scripted_sign_in.h"
#include "support/wire_device.h"

namespace resonel {
namespace {

// A hosted backend gets this long for the app's last write, whose answer no frame may be there to see.
constexpr std::chrono::milliseconds kTimeToCommit{500};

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

// Follows the redirects, as a browser would.
Task<> Browse(std::string address) {
  while (!address.empty()) {
    const platform::HttpRequest request{.url = address};
    const Task<platform::HttpResponse> visit = Service<platform::Http>().Send(request);
    const platform::HttpResponse page = co_await visit;
    address = page.redirect;
  }
}

}  // namespace

void Driver::PrepareBackend() {
  if (RealTime()) return;
  backend::EmbeddedBackend& embedded = Embedded(engine_);
  embedded.MakeRepeatable(options_.seed);
  if (options_.clock_error != std::chrono::seconds::zero())
    embedded.UseClock([this] { return virtual_time_.Utc() - options_.clock_error; });
}

void Driver::SetNetwork(bool on) { Service<ScriptedNetwork>().SetReachable(on); }

void Driver::SetLatency(double seconds) { Service<ScriptedNetwork>().SetLatency(seconds); }

void Driver::SetRejecting(bool on) { Service<ScriptedNetwork>().SetRefusingWrites(on); }

void Driver::SetAccount(std::optional<std::string> email) {
  if (!RealTime() || device_->settings.google_client_id.empty()) {
    Script<platform::GoogleSignIn, ScriptedGoogleSignIn>(engine_).email = std::move(email);
    return;
  }
  device_->browser = [email](const std::string& address) {
    platform::Fields question = platform::QueryOf(address);
    if (!question.contains("redirect_uri")) return;  // some other link
    Browse(email ? platform::WithQuery(address, {{"login_hint", *email}})
                 : platform::WithQuery(question["redirect_uri"],
                                       {{"state", question["state"]}, {"error", "access_denied"}}));
  };
}

ScriptedAppleSignIn& Driver::ScriptApple() {
  return Script<platform::AppleSignIn, ScriptedAppleSignIn>(engine_);
}

platform::Json Driver::Cloud() {
  const auto& user = Service<platform::Auth>().CurrentUser();
  if (!user) return nullptr;
  // Null while the backend is out of reach: the built-in one cannot open its store on a full disk.
  if (!RealTime()) {
    try {
      return Node(platform::UserPath(user->id));
    } catch (const std::runtime_error&) {
      return nullptr;
    }
  }

  // On a connection of its own, which needs no frames.
  std::this_thread::sleep_until(Service<ScriptedNetwork>().last_write() + kTimeToCommit);
  try {
    WireDevice reader(options_.configuration.backend_url);
    reader.token = dynamic_cast<platform::AuthClient&>(Service<platform::Auth>()).token();
    return reader.Read(platform::UserPath(user->id))["result"];
  } catch (const std::runtime_error&) {
    return nullptr;
  }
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
