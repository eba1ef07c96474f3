/*
 * Builds the backend's services as one object over a single channel and a single storage file,
 * then gives the engine a pointer to each. Requests of the different services therefore share one
 * queue and keep their order among each other.
 */
#include "platform/backend/client/client.h"

#include "platform/backend/backend.h"
#include "platform/backend/client/auth_client.h"
#include "platform/backend/client/channel.h"
#include "platform/backend/client/config_client.h"
#include "platform/backend/client/database_client.h"
#include "platform/backend/client/device_storage.h"
#include "platform/backend/client/push_client.h"
#include "platform/crypto/crypto.h"
#include "platform/crypto/encoding.h"

namespace resonel::platform {
namespace {

// Sixteen bytes of the address's hash give a file name of 32 hex digits, whatever characters the
// address holds.
constexpr size_t kFileNameBytes = 16;

class Client final : public Backend, public Trackable {
 public:
  Client(std::shared_ptr<Transport> transport, std::string address, const std::filesystem::path& folder)
      : address_(std::move(address)),
        storage_(folder / (ToHex(Sha256(address_).substr(0, kFileNameBytes)) + ".sqlite")),
        channel_(std::move(transport), storage_) {}

  Task<DependencyStatus> CheckDependencies() override {
    // The answer is known at once but must not come inside the call that asked.
    const Task<> later = Delay({});
    co_await later;
    co_return storage_.Works() ? DependencyStatus::Available : DependencyStatus::StorageMissing;
  }
  bool Reachable() const override { return channel_.Reachable(); }
  const std::string& address() const override { return address_; }

 private:
  std::string address_;
  // Members are built from top to bottom and destroyed in reverse, so the storage must stay above
  // the channel, and both above the services that hold references to them.
  DeviceStorage storage_;
  Channel channel_;

 public:
  AuthClient auth{channel_, storage_};
  DatabaseClient database{channel_, auth, storage_};
  ConfigClient config{channel_, storage_};
  PushClient push{channel_, storage_};
};

}  // namespace

void ProvideBackendClient(Engine& engine, std::shared_ptr<Transport> transport, const std::string& address,
                          const std::filesystem::path& folder) {
  const auto client = std::make_shared<Client>(std::move(transport), address, folder);
  engine.Provide<Backend>(client);
  // This pointer shares ownership of the whole client, so a service that is still held keeps the
  // channel and storage alive.
  engine.Provide<Auth>({client, &client->auth});
  engine.Provide<Database>({client, &client->database});
  engine.Provide<RemoteConfig>({client, &client->config});
  engine.Provide<Push>({client, &client->push});
}

}  // namespace resonel::platform
