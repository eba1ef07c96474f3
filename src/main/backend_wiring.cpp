#include "main/backend_wiring.h"

#include "backend/embedded_backend.h"
#include "platform/backend/backend.h"
#include "platform/backend/client/client.h"
#include "platform/backend/hosted_transport.h"
#include "platform/sign_in/browser_sign_in.h"
#include "platform/sign_in/open_id.h"
#include "platform/sign_in/email_prompt.h"
#include "platform/sign_in/local_sign_in.h"

namespace resonel {
namespace {

constexpr const char* kClientFolder = "client";
constexpr const char* kEmbeddedFolder = "backend";
// Not its folder: a data folder that was moved keeps its sign-in.
constexpr const char* kEmbeddedAddress = "embedded";

void ProvideEmbedded(Engine& engine, const Configuration& configuration) {
  const auto embedded = std::make_shared<backend::EmbeddedBackend>(
      configuration.backend_folder.empty() ? configuration.data_folder / kEmbeddedFolder
                                           : configuration.backend_folder);
  engine.Provide(embedded);
  platform::ProvideBackendClient(engine, embedded, kEmbeddedAddress,
                                 configuration.data_folder / kClientFolder);
  engine.Provide<platform::GoogleSignIn>(std::make_shared<platform::LocalSignIn>());
}

void ProvideHosted(Engine& engine, const Configuration& configuration) {
  std::shared_ptr<platform::Transport> transport;
  try {
    transport = std::make_shared<platform::HostedTransport>(configuration.backend_url);
  } catch (const std::invalid_argument& error) {
    throw ConfigurationError(error.what());
  }
  platform::ProvideBackendClient(engine, transport, configuration.backend_url, configuration.data_folder / kClientFolder);
  engine.Provide<platform::GoogleSignIn>(std::make_shared<platform::BrowserSignIn>(
      configuration.google_issuer.empty() ? platform::kGoogleIssuer : configuration.google_issuer, configuration.google_client_secret));
}

}  // namespace

void ProvideBackend(Engine& engine, const Configuration& configuration, platform::Device& device) {
  engine.Provide(std::make_shared<platform::EmailPrompt>());
  configuration.backend_url.empty() ? ProvideEmbedded(engine, configuration) : ProvideHosted(engine, configuration);
  device.reachability = [] { return Service<platform::Backend>().Reachable(); };
}

}  // namespace resonel
