/*
 * Queues requests, sends them while a connection stands and matches each answer to the front of
 * the queue. The first under_way_ entries have been sent on this connection, and the rest wait for
 * their turn. When the connection ends, the writes stay queued and everything else fails; the next
 * connection sends those writes again. Kept writes are on disk as well, from where the constructor
 * queues them after a restart.
 */
#include "platform/backend/client/channel.h"

#include "engine/async/mailbox.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "platform/backend/client/device_storage.h"
#include "platform/backend/protocol.h"
#include "platform/crypto/crypto.h"
#include "platform/crypto/encoding.h"

namespace resonel::platform {
namespace {

// Twelve bytes make sixteen Base64 characters without padding.
constexpr size_t kWriteIdBytes = 12;
constexpr size_t kEnvelopeBytes = 32;  // room for the request's id

BackendError Unreachable() { return {BackendErrorCode::Unavailable, "The backend cannot be reached."}; }

// The number alone would come again in a data folder restored from a backup.
std::string WriteId(int64_t number, const Json& request) {
  const auto now = Time::Utc().time_since_epoch().count();
  return ToBase64Url(Sha256(fmt::format("{} {} {}", number, now, request.Dump())).substr(0, kWriteIdBytes));
}

}  // namespace

void Later(const Trackable& owner, std::function<void()> action) {
  Engine::Current().mailbox()->Post([owner = owner.lifetime(), action = std::move(action)] {
    if (owner.Alive()) action();
  });
}

Channel::Channel(std::shared_ptr<Transport> transport, DeviceStorage& storage)
    : transport_(std::move(transport)), storage_(storage), last_write_number_(storage.LastWriteNumber()) {
  for (auto& [number, request] : storage_.Outbox()) {
    const auto report = [](const Answer& answer) {
      if (answer.error)
        Log::Warning("Channel: a write of an earlier run was refused [{}]", answer.error->what());
    };
    // The stored text already has the write_id and slot of its first run, so it skips Write and
    // gets only a new request id.
    Enqueue({std::move(request), report, number});
  }
  transport_->Start(*this);
}

void Channel::Ask(Json request, OnAnswer on_answer) {
  Pending pending{std::move(request), std::move(on_answer)};
  // Where the transport counts as reachable but has not connected yet, the request waits in the
  // queue until OnConnected sends it.
  if (closed_ || !Reachable()) return FailLater(std::move(pending), Unreachable());
  Enqueue(std::move(pending));
}

Task<> Channel::Write(Json request, bool kept) {
  const TaskSource<> write;
  if (closed_) {
    Later(*this, [write] { write.Cancel(); });
    return write.task();
  }

  const int64_t number = last_write_number_ + 1;
  // Both fields are set before the text is made, so a write that is sent again after a lost
  // connection or a restart carries the same id and slot.
  request.Set("write_id", WriteId(number, request));
  request.Set("slot", number % kReceiptSlots);
  // The service hangs up on what it cannot read, and such a write would block the outbox for good.
  const std::string text = request.Dump();
  if (text.size() + kEnvelopeBytes > kLargestRequest || !Json::TryParse(text)) {
    FailLater({.write = write}, {BackendErrorCode::Invalid, "The write is too large or too deep."});
    return write.task();
  }

  // A write that was turned down above uses up no number.
  last_write_number_ = number;
  if (kept) storage_.AddToOutbox(number, text);
  Enqueue({.request = std::move(request), .write_number = number, .write = write});
  return write.task();
}

void Channel::DropWrites() {
  std::deque<Pending> kept;
  // The sent entries are counted anew, because the front must stay the request whose answer is due
  // next. Of a read, a write and a read with the first two sent, both reads stay and under_way_
  // becomes 1. The answer to the dropped write then matches no id at the front, and OnMessage
  // passes over it.
  const size_t sent = std::exchange(under_way_, 0);
  for (size_t position = 0; position < queue_.size(); ++position) {
    Pending& pending = queue_[position];
    if (pending.write) pending.write->Cancel();
    if (pending.write_number != 0) continue;
    kept.push_back(std::move(pending));
    if (position < sent) ++under_way_;
  }
  queue_ = std::move(kept);
  storage_.ClearOutbox();
  SendMore();
}

void Channel::Close() {
  transport_->Stop();
  // Called here so that waiting requests fail even if the transport does not report its end. Kept
  // writes remain in the outbox for the next run.
  OnDisconnected();
  closed_ = true;
}

void Channel::OnConnected() {
  connected_ = true;
  // The writes that outlived the last connection are queued already, so they leave ahead of
  // whatever the handlers of connection_made ask for.
  SendMore();
  connection_made.Raise();
}

void Channel::OnDisconnected() {
  connected_ = false;
  under_way_ = 0;
  for (Pending& pending : std::exchange(queue_, {})) {
    if (pending.write_number != 0) {
      queue_.push_back(std::move(pending));
    } else {
      FailLater(std::move(pending), Unreachable());
    }
  }
}

void Channel::OnMessage(const std::string& text) {
  if (!connected_) return;
  const Json message = Json::Parse(text);
  if (!message.Find("id")) return event_received.Raise(message);
  if (const Json* time = message.Find("time"); time && time->IsInt())
    backend_clock_.Heard(time->AsInt(), Time::Utc());
  if (under_way_ == 0 || message["id"] != queue_.front().request["id"]) return;  // of a dropped write

  Answer answer{message["result"]};
  if (const Json* error = message.Find("error")) answer.error = ErrorFrom(*error);
  // The entry leaves the queue before Settle runs callbacks, which may themselves ask for more or
  // drop the writes.
  const Pending pending = std::move(queue_.front());
  queue_.pop_front();
  --under_way_;
  // Only once this write is off the disk may another take its receipt's slot.
  if (pending.write_number != 0) storage_.RemoveFromOutbox(pending.write_number);
  SendMore();
  Settle(pending, answer);
}

void Channel::Enqueue(Pending pending) {
  pending.request.Set("id", ++last_request_id_);
  queue_.push_back(std::move(pending));
  SendMore();
}

void Channel::SendMore() {
  // At most kReceiptSlots requests wait for an answer at a time, so each answer makes room for
  // another.
  while (connected_ && under_way_ < std::min<size_t>(queue_.size(), kReceiptSlots)) {
    transport_->Send(queue_[under_way_++].request.Dump());
  }
}

void Channel::Settle(const Pending& pending, const Answer& answer) {
  // A sign-in's refusal is of its credential, not of the token of the anonymous account it would replace.
  if (answer.error && answer.error->code == BackendErrorCode::Unauthenticated &&
      pending.request["op"] != "sign_in") {
    token_refused.Raise(TextOf(pending.request, "token"));
  }
  // Both token events come before the request's own outcome, so their handlers run ahead of the
  // callback of whoever asked.
  if (answer.error && answer.error->code == BackendErrorCode::DataDeleted) {
    token_retired.Raise(TextOf(pending.request, "token"));
  }
  if (pending.write) {
    answer.error ? pending.write->Fail(std::make_exception_ptr(*answer.error)) : pending.write->Complete();
  }
  if (pending.on_answer) pending.on_answer(answer);
}

void Channel::FailLater(Pending pending, BackendError error) {
  Later(*this, [this, pending = std::move(pending), error] { Settle(pending, {.error = error}); });
}

}  // namespace resonel::platform
