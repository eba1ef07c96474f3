/*
 * Serves one device: it turns JSON requests into service calls and sends back answers, changed
 * values and push messages. Parse admits a text, and Answer runs it through Perform and returns
 * the result or the refusal under the request's id. Listeners and the push inbox work by alarms: a
 * change marks the alarm due and schedules a step, which reads afresh and delivers. Both ways run
 * inside Guarded, where a failing store ends the connection. The last token and its user id are
 * remembered for writes, while reads and deletions authenticate anew.
 */
#include "backend/connection.h"

#include <fmt/format.h>

#include <algorithm>

#include "backend/bounds.h"
#include "backend/tree.h"
#include "engine/base/log.h"
#include "platform/backend/protocol.h"
#include "platform/crypto/crypto.h"

namespace resonel::backend {
namespace {

using platform::BackendError;
using platform::BackendErrorCode;
using platform::Json;

constexpr size_t kLongestWriteId = 64;

}  // namespace

// The slot is checked against its range before it is narrowed to int. The id may hold 1 to 64
// visible ASCII characters, so "a b" is refused for its space.
Receipt ReceiptOf(const Json& request) {
  const int64_t slot = request["slot"].AsInt();
  const std::string& id = request["write_id"].AsString();
  const auto is_visible = [](char c) { return c > ' ' && c <= '~'; };
  if (slot < 0 || slot >= platform::kReceiptSlots || id.empty() || id.size() > kLongestWriteId ||
      !std::ranges::all_of(id, is_visible)) {
    throw BackendError(BackendErrorCode::Invalid, "The write has no proper slot and id.");
  }
  return {HashOfToken(request["token"].AsString()), static_cast<int>(slot), id};
}

// An empty result means that there is nothing left to answer: either a refusal has been delivered
// already or the connection has been hung up. The latter happens to a text that is too long, is
// not JSON or has no integer id, because no answer could be matched to it.
std::optional<Json> Connection::Parse(std::string_view text) {
  if (text.size() <= platform::kLargestRequest) {
    try {
      Json request = Json::ParseOneWay(text);
      if (request["id"].IsInt()) return request;
    } catch (const platform::OneWayError& unclear) {
      // What one reader would take for another request must not be carried out as either.
      if (const Json& id = unclear.readable["id"]; id.IsInt() && !hung_up_) {
        const BackendError refusal(BackendErrorCode::Invalid, unclear.what());
        peer_.Deliver(Json(Json::Object{{"id", id}, {"error", platform::ToJson(refusal)}}).Dump());
        return std::nullopt;
      }
    } catch (const platform::JsonError&) {
    }
  }
  HangUp();
  return std::nullopt;
}

// Gives an empty text when no account can be told. A success also fills the memory of UserOf, so a
// write with the same token need not authenticate again.
std::string Connection::AccountOf(const Json& request) {
  const Json* token = request.Find("token");
  if (hung_up_ || !token || !token->IsString() || token->AsString().empty()) return {};
  try {
    return UserOf(request);
  } catch (const std::exception&) {
    return {};  // the answer will say why
  }
}

void Connection::Answer(const Json& request) {
  Guarded([&] {
    // The time lets a device whose clock is wrong tell when the service takes what it writes.
    Json answer = Json::Object{{"id", request["id"]}, {"time", service_.NowMs()}};
    try {
      // Refusals and malformed members are caught here and become part of the answer. Any other
      // exception passes on to Guarded and ends the connection without one.
      answer.Set("result", Perform(request));
    } catch (const BackendError& refusal) {
      answer.Set("error", platform::ToJson(refusal));
    } catch (const platform::JsonError&) {
      const BackendError malformed(BackendErrorCode::Invalid, "A member is missing or of the wrong kind.");
      answer.Set("error", platform::ToJson(malformed));
    }
    peer_.Deliver(answer.Dump());
  });
}

Json Connection::Perform(const Json& request) {
  static constexpr std::pair<std::string_view, Json (Connection::*)(const Json&)> kOperations[] = {
      {"sign_in", &Connection::SignIn},
      {"delete_account", &Connection::DeleteAccount},
      {"delete_data", &Connection::DeleteData},
      {"write", &Connection::Write},
      {"read", &Connection::Read},
      {"listen", &Connection::Listen},
      {"unlisten", &Connection::Unlisten},
      {"config", &Connection::Configuration},
      {"push", &Connection::RegisterForPush},
  };
  // A missing "op" makes AsString throw, which Answer reports as a malformed request, whereas an
  // unknown name gets the refusal below.
  for (const auto& [name, operation] : kOperations) {
    if (name == request["op"].AsString()) return (this->*operation)(request);
  }
  throw BackendError(BackendErrorCode::Invalid, "There is no such operation.");
}

Json Connection::SignIn(const Json& request) {
  // With a credential, "token" is the anonymous account to merge, and may be empty; without one it
  // is ignored. The new token is not remembered here, so its first use authenticates.
  const Json* credential = request.Find("credential");
  const auto [user, token] = credential ? service_.SignInWith(platform::CredentialFrom(*credential),
                                                              platform::TextOf(request, "token"))
                                        : service_.SignInAnonymously();
  return Json::Object{{"user", platform::ToJson(user)}, {"token", token}};
}

// Both are asked afresh, as a read is: a sign-in whose data has gone must not take what has been stored
// since, nor the account that the other devices learn of the deletion from.
Json Connection::DeleteAccount(const Json& request) {
  service_.DeleteAccount(service_.Authenticate(platform::TextOf(request, "token")));
  // Otherwise UserOf would go on answering from memory for a token whose account is gone.
  token_.clear();
  return nullptr;
}

Json Connection::DeleteData(const Json& request) {
  service_.DeleteData(service_.Authenticate(platform::TextOf(request, "token")));
  token_.clear();
  return nullptr;
}

Json Connection::Write(const Json& request) {
  // This may come from memory. The receipt carries the token's hash to the store, which can still
  // turn the write down if the sign-in has been retired meanwhile.
  const std::string& user_id = UserOf(request);
  service_.Write(user_id, ReceiptOf(request), request["changes"]);
  return nullptr;
}

Json Connection::Read(const Json& request) { return service_.Read(ReadablePath(request)); }

Json Connection::Listen(const Json& request) {
  const int64_t number = request["listener"].AsInt();
  // Checked before the erase, so a refused path leaves an earlier listener of the same number in
  // place.
  const std::string& path = ReadablePath(request);
  // A number used again replaces its listener and frees its place before the count: with 32
  // listeners, listening again as one of them passes, while a 33rd number is refused.
  listeners_.erase(number);
  if (listeners_.size() >= kMostListeners)
    throw BackendError(BackendErrorCode::Invalid, "Too many listeners.");

  // Watching comes before reading, so that no change falls between the two.
  Listener& listener = listeners_[number];
  listener.path = path;
  listener.token = platform::TextOf(request, "token");
  Arm(listener.alarm, path, [this, number] { Refresh(number); });
  try {
    Json value = service_.Read(path);
    // Remembers what the answer carries, so that a refresh that finds the same value sends
    // nothing.
    listener.digest = platform::Sha256(value.Dump());
    return value;
  } catch (...) {
    // The device gets an error instead of a value, so no listener may stay behind to send events.
    listeners_.erase(number);
    throw;
  }
}

Json Connection::Unlisten(const Json& request) {
  // An unknown number is no error, so a device may unlisten after a refusal has already removed
  // the listener.
  listeners_.erase(request["listener"].AsInt());
  return nullptr;
}

Json Connection::Configuration(const Json&) { return service_.Configuration(); }

Json Connection::RegisterForPush(const Json& request) {
  const Json& known = request["push_token"];
  const std::string token = known.IsNull() ? service_.NewPushToken() : known.AsString();
  // Throws on a malformed token before anything is changed, so an earlier registration stays in
  // force.
  const std::string inbox = BackendService::InboxOf(token);
  push_token_ = token;
  Arm(push_alarm_, inbox, [this] { DeliverPushMessages(); });
  // Messages that came before the registration cause no further change, so the alarm is set off
  // once by hand to fetch them.
  service_.watchers().Wake(inbox);
  return token;
}

const std::string& Connection::UserOf(const Json& request) {
  const std::string token = platform::TextOf(request, "token");
  // An empty token never matches, even when token_ has been cleared, and so reaches Authenticate,
  // which refuses it.
  if (token.empty() || token != token_) {
    // Comes before token_ is set: if it throws, the remembered token and user id still belong
    // together.
    user_id_ = service_.Authenticate(token);
    token_ = token;
  }
  return user_id_;
}

// The result refers into the request, which must outlive its use; Listen copies the path for that
// reason.
const std::string& Connection::ReadablePath(const Json& request) {
  const std::string& path = request["path"].AsString();
  CheckPath(path);
  if (BackendService::IsShared(path)) return path;
  // Asked afresh: to the device of a deleted account, a missing node would look like a new user's.
  BackendService::CheckOwner(service_.Authenticate(platform::TextOf(request, "token")), path);
  return path;
}

// Keeps a reference to the alarm, which therefore must not move while its watch exists. The step
// has to clear `due` itself, or no later change would schedule it again.
void Connection::Arm(Alarm& alarm, const std::string& path, std::function<void()> step) {
  alarm.watch = service_.watchers().Add(path, [this, &alarm, step = std::move(step)] {
    // Changes that come before the step has run are gathered: three in a row schedule it once.
    if (alarm.due.exchange(true)) return;
    // The step may come up after the connection has gone, so it asks its lifetime before touching
    // any member.
    peer_.Schedule([this, self = lifetime(), step] {
      if (self.Alive()) Guarded(step);
    });
  });
}

void Connection::Refresh(int64_t listener_number) {
  const auto found = listeners_.find(listener_number);
  // The listener may have been removed between scheduling and running.
  if (found == listeners_.end()) return;
  Listener& listener = found->second;

  std::string text;
  try {
    // A sign-in whose data has been deleted must not hear what the account writes afresh.
    std::string account;
    // For a shared node the account stays empty, and the pacer is asked under that empty name.
    if (!BackendService::IsShared(listener.path)) {
      account = service_.Authenticate(listener.token);
      BackendService::CheckOwner(account, listener.path);
    }
    // Until then the alarm stays due: the changes meanwhile call for no other run.
    if (const auto wait = service_.heard().Wait(account); wait > wait.zero()) {
      return RefreshLater(listener_number, wait);
    }
    // Cleared before the read: a change during it then schedules another run, where clearing
    // afterwards could lose that change.
    listener.alarm.due = false;
    const std::string value = service_.Read(listener.path).Dump();
    service_.heard().Spend(account, value.size());
    const std::string digest = platform::Sha256(value);
    // Stores the new digest and compares the old one in a single step. A node rewritten with the
    // same value ends here.
    if (digest == std::exchange(listener.digest, digest)) return;
    // The value is text already and goes in unparsed. Doubled braces stand for single ones:
    // listener 3 with the value true gives {"listener":3,"value":true}.
    text = fmt::format(R"({{"listener":{},"value":{}}})", listener_number, value);
  } catch (const BackendError& refusal) {
    Json event = Json::Object{{"listener", listener_number}};
    event.Set("error", platform::ToJson(refusal));
    text = event.Dump();
    // A refusal is the listener's last event. The reference to it is invalid from here on, so only
    // the text is used below.
    listeners_.erase(found);
  }
  peer_.Deliver(std::move(text));
}

// The whole of Refresh runs again after the delay, sign-in check included, and sends the value as
// it is by then.
void Connection::RefreshLater(int64_t listener_number, std::chrono::nanoseconds delay) {
  peer_.Schedule(delay, [this, self = lifetime(), listener_number] {
    if (self.Alive()) Guarded([&] { Refresh(listener_number); });
  });
}

void Connection::DeliverPushMessages() {
  // Cleared before the messages are taken, so that one arriving meanwhile sets off another run.
  push_alarm_.due = false;
  for (const Json& message : service_.TakePushMessages(push_token_)) {
    peer_.Deliver(Json(Json::Object{{"push", message}}).Dump());
  }
}

// When the store fails, a later write must not overtake the one that failed: the device has to start over.
void Connection::Guarded(const std::function<void()>& step) {
  // Steps that were scheduled before the hang-up still come up, and do nothing.
  if (hung_up_) return;
  try {
    step();
  } catch (const std::exception& failure) {
    Log::Error("Backend: the store failed [{}]", failure.what());
    HangUp();
  }
}

void Connection::HangUp() {
  // The exchange lets the peer be told only once, however many steps fail.
  if (!std::exchange(hung_up_, true)) peer_.HangUp();
}

}  // namespace resonel::backend
