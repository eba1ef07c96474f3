/*
 * Chooses between a hosted backend and one that runs inside the app, by whether a backend address
 * is configured. Either choice provides its matching sign-in and yields a transport; the caller's
 * wrapper may replace that transport before the client is built on it.
 */
#include "main/backend_wiring.h"

#include "backend/embedded_backend.h"
#include "platform/backend/backend.h"
#include "platform/backend/client/client.h"
#include "platform/backend/hosted_transport.h"
#include "platform/sign_in/browser_sign_in.h"
#include "platform/sign_in/email_prompt.h"
#include "platform/sign_in/local_sign_in.h"
#include "platform/sign_in/open_id.h"

namespace resonel {
namespace {

constexpr const char* kClientFolder = "client";
constexpr const char* kEmbeddedFolder = "backend";
// Not its folder: a data folder that was moved keeps its sign-in.
constexpr const char* kEmbeddedAddress = "embedded";

std::shared_ptr<platform::Transport> ProvideEmbedded(Engine& engine, const Configuration& configuration) {
  const auto embedded = std::make_shared<backend::EmbeddedBackend>(
      configuration.backend_folder.empty() ? configuration.data_folder / kEmbeddedFolder
                                           : configuration.backend_folder);
  // The same object is both a service of the engine and the transport that the client talks
  // through.
  engine.Provide(embedded);
  engine.Provide<platform::GoogleSignIn>(std::make_shared<platform::LocalSignIn>());
  return embedded;
}

std::shared_ptr<platform::Transport> ProvideHosted(Engine& engine, const Configuration& configuration) {
  engine.Provide<platform::GoogleSignIn>(std::make_shared<platform::BrowserSignIn>(
      configuration.google_issuer.empty() ? platform::kGoogleIssuer : configuration.google_issuer,
      configuration.google_client_secret));
  // The transport's complaint about an address becomes a configuration error, which the program
  // reports as bad usage, with exit code 2 instead of 1.
  try {
    return std::make_shared<platform::HostedTransport>(configuration.backend_url);
  } catch (const std::invalid_argument& error) {
    throw ConfigurationError(error.what());
  }
}

}  // namespace

void ProvideBackend(Engine& engine, const Configuration& configuration, platform::Device& device,
                    const TransportWrapper& wrap) {
  const bool hosted = !configuration.backend_url.empty();
  engine.Provide(std::make_shared<platform::EmailPrompt>());
  const auto transport =
      hosted ? ProvideHosted(engine, configuration) : ProvideEmbedded(engine, configuration);
  // An empty wrapper, the default of ProvideServices, leaves the transport as it is. The address
  // goes along with the client's folder, `client` inside the data folder.
  platform::ProvideBackendClient(engine, wrap ? wrap(transport) : transport,
                                 hosted ? configuration.backend_url : kEmbeddedAddress,
                                 configuration.data_folder / kClientFolder);
  // Captures nothing and looks the backend up at each call, so the device holds no pointer to it.
  device.reachability = [] { return Service<platform::Backend>().Reachable(); };
}

}  // namespace resonel
