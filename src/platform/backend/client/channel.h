#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "engine/async/event.h"
#include "engine/async/task.h"
#include "platform/backend/backend_error.h"
#include "platform/backend/client/backend_clock.h"
#include "platform/backend/transport.h"
#include "platform/json/json.h"

namespace resonel::platform {

class DeviceStorage;

// The one queue of requests to the service. They leave in the order they were made and are answered in that
// order, which is all it takes for a read to see every earlier write.
class Channel final : public Transport::Receiver {
 public:
  struct Answer {
    Json result;
    std::optional<BackendError> error;
  };
  using OnAnswer = std::function<void(const Answer&)>;

  Channel(std::shared_ptr<Transport> transport, DeviceStorage& storage);

  // What the service remembered about the last connection has to be asked for again.
  Event<> connection_made;
  // A message that answers no request.
  Event<const Json&> event_received;
  // The service does not know this sign-in token.
  Event<const std::string&> token_refused;
  // The data of this sign-in token's account has been deleted since it was given.
  Event<const std::string&> token_retired;

  bool connected() const { return connected_; }
  const BackendClock& backend_clock() const { return backend_clock_; }
  bool Reachable() const { return transport_->Reachable(); }
  int64_t last_write_number() const { return last_write_number_; }

  // Answered in a later frame; with Unavailable when there is no connection, or it ends first.
  void Ask(Json request, OnAnswer on_answer = {});
  // The same as a task of what `convert` makes of the result. It fails when that throws.
  template <typename T>
  Task<T> AskFor(Json request, std::function<T(const Json& result)> convert) {
    const TaskSource<T> source;
    Ask(std::move(request), [source, convert = std::move(convert)](const Answer& answer) {
      try {
        if (answer.error) throw *answer.error;
        if constexpr (std::is_void_v<T>) {
          convert(answer.result);
          source.Complete();
        } else {
          source.Complete(convert(answer.result));
        }
      } catch (...) {
        source.Fail(std::current_exception());
      }
    });
    return source.task();
  }
  // Stays in the outbox, over lost connections and restarts, until the service has answered it; or, where
  // `kept` is false, over lost connections of this run alone: it is off the disk, so a later run never sends
  // it.
  Task<> Write(Json request, bool kept = true);

  // Cancels the writes that have no answer yet.
  void DropWrites();
  // Nothing is sent or received from now on.
  void Close();

 private:
  struct Pending {
    Json request;
    OnAnswer on_answer;
    int64_t write_number = 0;  // in the outbox; 0 for everything else
    std::optional<TaskSource<>> write;
  };

  void OnConnected() override;
  void OnDisconnected() override;
  void OnMessage(const std::string& text) override;

  void Enqueue(Pending pending);
  void SendMore();
  void Settle(const Pending& pending, const Answer& answer);
  void FailLater(Pending pending, BackendError error);

  std::shared_ptr<Transport> transport_;
  DeviceStorage& storage_;
  std::deque<Pending> queue_;
  size_t under_way_ = 0;  // how many at the front of the queue were sent on this connection
  int64_t last_request_id_ = 0;
  int64_t last_write_number_;
  bool connected_ = false;
  bool closed_ = false;
  BackendClock backend_clock_;
};

// Runs `action` in a later frame, in order with what the transport delivers, unless its owner is gone by
// then.
void Later(const Trackable& owner, std::function<void()> action);

}  // namespace resonel::platform
