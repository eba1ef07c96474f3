/*
 * Registers the device for push messages over the channel and hands on the token and the messages
 * that come back. Nothing is sent until Token is first called; from then on Register runs again
 * with each new connection. The first success completes the task that Token returns and raises
 * token_received, while pushed events become PushMessages.
 */
#include "platform/backend/client/push_client.h"

#include "platform/backend/client/channel.h"
#include "platform/backend/client/device_storage.h"
#include "platform/backend/protocol.h"

namespace resonel::platform {
namespace {

constexpr std::string_view kTokenName = "push_token";

std::optional<std::string> OptionalText(const Json& object, std::string_view key) {
  return object[key].IsString() ? std::optional(object[key].AsString()) : std::nullopt;
}

PushMessage MessageFrom(const Json& json) {
  PushMessage message{.from = TextOf(json, "from"), .link = OptionalText(json, "link")};
  if (const Json* shown = json.Find("notification")) {
    message.notification = {TextOf(*shown, "title"), TextOf(*shown, "body"),
                            OptionalText(*shown, "android_channel_id")};
  }
  if (const Json& data = json["data"]; data.IsObject()) {
    for (const auto& [key, value] : data.AsObject()) message.data[key] = TextOf(data, key);
  }
  return message;
}

}  // namespace

PushClient::PushClient(Channel& channel, DeviceStorage& storage) : channel_(channel), storage_(storage) {
  channel_.connection_made.Add(*this, &PushClient::Register);
  channel_.event_received.Add(*this, &PushClient::OnEvent);
}

Task<std::string> PushClient::Token() {
  if (!std::exchange(wanted_, true)) Register();
  return token_.task();
}

void PushClient::Register() {
  if (!wanted_ || !channel_.connected()) return;
  // Offers the token of this run, else the one kept by an earlier run, else null.
  const Json token = token_.task().Completed() ? token_.task().Result() : storage_.Kept(kTokenName);
  channel_.Ask(Json::Object{{"op", "push"}, {"push_token", token}}, [this](const Channel::Answer& answer) {
    if (!answer.error) return OnRegistered(answer.result.AsString());
    // Unavailable leaves the task pending, as the next connection registers again. Any other error
    // is final and fails it.
    if (answer.error->code != BackendErrorCode::Unavailable)
      token_.Fail(std::make_exception_ptr(*answer.error));
  });
}

void PushClient::OnRegistered(const std::string& token) {
  // Each reconnection gets an answer as well, but the task can finish only once, so later answers
  // stop here and token_received is not raised again.
  if (token_.task().Finished()) return;
  if (storage_.Kept(kTokenName) != token) storage_.Keep(kTokenName, token);
  token_.Complete(token);
  token_received.Raise(token);
}

void PushClient::OnEvent(const Json& event) {
  if (const Json* message = event.Find("push")) message_received.Raise(MessageFrom(*message));
}

}  // namespace resonel::platform
