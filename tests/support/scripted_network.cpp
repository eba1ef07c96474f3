#include "support/scripted_network.h"

#include "backend/embedded_backend.h"
#include "engine/async/mailbox.h"
#include "platform/sqlite/sqlite.h"

namespace resonel {

using platform::Json;

std::shared_ptr<platform::Transport> ScriptedNetwork::Around(std::shared_ptr<Transport> transport) {
  const auto network = std::make_shared<ScriptedNetwork>(std::move(transport));
  Engine::Current().Provide(network);
  return network;
}

void ScriptedNetwork::SetReachable(bool reachable) {
  if (std::exchange(reachable_, reachable) == reachable || !receiver_) return;
  if (reachable) return transport_->Start(far_end_);

  transport_->Stop();
  ForgetConnection();
  Later([](ScriptedNetwork& network) { network.receiver_->OnDisconnected(); });
}

void ScriptedNetwork::Start(Receiver& receiver) {
  receiver_ = receiver;
  if (reachable_) transport_->Start(far_end_);
}

void ScriptedNetwork::Stop() {
  receiver_ = nullptr;
  transport_->Stop();
  ForgetConnection();
}

void ScriptedNetwork::Send(std::string text) {
  if (!connected_) return;
  const Json request = Json::Parse(text);
  const bool is_write = request["op"] == "write";
  if (is_write) last_write_ = std::chrono::steady_clock::now();

  const bool is_deletion = request["op"] == "delete_account" || request["op"] == "delete_data";
  if (is_write ? Refuses(request) : refusing_ && is_deletion) {
    // What nobody may ask for takes its place, so the refusal is the backend's own, and comes in its turn.
    const Json forbidden =
        Json::Object{{"id", request["id"]}, {"op", "read"}, {"token", request["token"]}, {"path", "users"}};
    text = forbidden.Dump();
  }
  transport_->Send(std::move(text));
}

// A write comes again when its answer was lost. If it was stored, it must not pass for refused now; and if it
// was refused, it must not undo one that has been stored since. Only the embedded backend's store can be
// asked.
bool ScriptedNetwork::Refuses(const Json& write) try {
  auto* const embedded = Engine::Current().Find<backend::EmbeddedBackend>();
  if (!embedded || !write.Find("token")) return refusing_;

  backend::BackendService& service = embedded->service();
  const backend::Receipt receipt = backend::ReceiptOf(write);
  const std::string refusal = "refused/" + receipt.token_hash + '/' + receipt.write_id;
  if (service.HasReceipt(receipt)) return false;
  if (!service.Read(refusal).IsNull()) return true;
  if (refusing_) {
    refusals_.push_back(refusal);
    return true;
  }
  for (const std::string& overtaken : std::exchange(refusals_, {})) service.Publish(overtaken, true);
  return false;
} catch (const platform::SqliteError&) {
  return false;  // the backend meets the same failure, and deals with it
}

void ScriptedNetwork::FarEnd::OnConnected() {
  network.connected_ = true;
  network.receiver_->OnConnected();
}

void ScriptedNetwork::FarEnd::OnDisconnected() {
  network.ForgetConnection();
  network.receiver_->OnDisconnected();
}

void ScriptedNetwork::FarEnd::OnMessage(const std::string& text) {
  network.held_.push_back({text, Time::Real()});
  network.Release();
}

void ScriptedNetwork::OnInput() {
  if (!held_.empty()) Later([](ScriptedNetwork& network) { network.Release(); });
}

void ScriptedNetwork::Release() {
  while (!held_.empty() && held_.front().since + latency_ <= Time::Real()) {
    const std::string text = std::move(held_.front().text);
    held_.pop_front();
    receiver_->OnMessage(text);
  }
}

void ScriptedNetwork::ForgetConnection() {
  connected_ = false;
  held_.clear();
  refusals_.clear();
}

void ScriptedNetwork::Later(void (*action)(ScriptedNetwork&)) {
  Engine::Current().mailbox()->Post([self = Ref<ScriptedNetwork>(*this), action] {
    if (self && self->receiver_) action(*self);
  });
}

}  // namespace resonel
