#include "server/server.h"

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <unordered_map>

#include <sys/resource.h>

#include "backend/bounds.h"
#include "backend/connection.h"
#include "backend/pacer.h"
#include "engine/base/log.h"
#include "platform/backend/protocol.h"

namespace resonel::backend {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using beast::error_code;
using namespace std::chrono_literals;

constexpr size_t kWorkers = 16;    // and so the most connections to a database
constexpr size_t kMostAtOnce = 1;  // requests of one account that the workers carry out together
constexpr size_t kMostUnsentOfAccount = 32 << 20;  // in answers that its devices have not read
constexpr size_t kMostUnsentOfAll = 64 << 20;
constexpr size_t kMostSlack = 64 << 10;  // of an answer's text, beyond what it holds
constexpr auto kHandshakeTimeout = 10s;
constexpr auto kLongestSilence = 60s;  // a ping goes out halfway
constexpr auto kAcceptRetry = 100ms;
constexpr auto kFarewell = 2s;
// Descriptors beyond the bound on connections: for those that may only ask for /health, and for the store,
// the workers and the process itself.
constexpr size_t kHealthRoom = 64;
constexpr size_t kKeptDescriptors = 128;
constexpr auto kSufferance = 2s;  // to ask for /health, beyond the bound on connections

using HttpRequest = http::request<http::empty_body>;

class Device;

bool IsQuery(const platform::Json& request) {
  const platform::Json* op = request.Find("op");
  return op && op->IsString() && (op->AsString() == "read" || op->AsString() == "listen");
}

// Lets the workers carry out only a few requests of each account at a time, and keeps the others waiting in
// turn, so that one account's work waits behind its own and nobody else's. Any thread may call it.
class Lanes {
 public:
  // Calls `start` now, or once one of the account's requests has left. What it starts must end in Leave.
  void Enter(const std::string& account, std::function<void()> start) {
    std::unique_lock lock(mutex_);
    Lane& lane = lanes_[account];
    if (lane.running == kMostAtOnce) return lane.waiting.push_back(std::move(start));
    ++lane.running;
    lock.unlock();
    start();
  }

  void Leave(const std::string& account) {
    std::unique_lock lock(mutex_);
    const auto found = lanes_.find(account);
    Lane& lane = found->second;
    if (lane.waiting.empty()) {
      if (--lane.running == 0) lanes_.erase(found);
      return;
    }
    const std::function<void()> next = std::move(lane.waiting.front());
    lane.waiting.pop_front();
    lock.unlock();
    next();
  }

 private:
  struct Lane {
    size_t running = 0;
    std::deque<std::function<void()>> waiting;
  };

  std::mutex mutex_;
  std::unordered_map<std::string, Lane> lanes_;
};

// What all connections share. The members go in reverse, and connections with `network`.
// The answers that the workers have handed to the network thread, which has not queued them yet. A worker
// that hands over a large one waits while they come to more than kMostHandedOver, so that workers quicker
// than the network cannot pile answers up outside the bounds of what devices have not read. It waits a
// second at most, so that a network thread that has stopped holds up nobody for long. Any thread may call it.
class Handover {
 public:
  void Give(size_t bytes) {
    std::unique_lock lock(mutex_);
    if (bytes >= kLargeAnswer) {
      taken_.wait_for(lock, kLongestWait, [&] { return given_ == 0 || given_ + bytes <= kMostHandedOver; });
    }
    given_ += bytes;
  }

  void Take(size_t bytes) {
    {
      const std::lock_guard lock(mutex_);
      given_ -= bytes;
    }
    taken_.notify_all();
  }

 private:
  static constexpr size_t kLargeAnswer = 64 << 10;
  static constexpr size_t kMostHandedOver = 16 << 20;
  static constexpr auto kLongestWait = 1s;

  std::mutex mutex_;
  std::condition_variable taken_;
  size_t given_ = 0;
};

struct Site {
  Site(BackendService& service, const Admission& admission)
      : service(service), admission(admission), bounds(admission.per_address) {
    for (const std::string& proxy : admission.trusted_proxies) {
      proxies.insert(Unmapped(asio::ip::make_address(proxy)));
    }
  }

  BackendService& service;
  const Admission admission;
  AddressBounds bounds;
  std::set<asio::ip::address> proxies;
  size_t most_open = 0;  // connections, within what the descriptor limit allows
  size_t open = 0;       // for the network thread
  asio::thread_pool workers{kWorkers};
  asio::io_context network{/*concurrency_hint=*/1};
  std::map<const Device*, std::weak_ptr<Device>> devices;
  bool closing = false;
  Lanes lanes;
  // For the requests of each account.
  Pacer sent{service.limits().sent_per_second, 2 * service.limits().sent_per_second};
  Handover handover;
  // The bytes of answers that devices have not read, of all and of each account. For the network thread.
  size_t unsent = 0;
  std::map<std::string, size_t, std::less<>> unsent_of;
};

// A connection's place in the count of all and in that of its client's address. On the network thread.
class Seat {
 public:
  explicit Seat(Site& site) : site_(&site) { ++site.open; }
  Seat(Seat&& other) noexcept
      : site_(std::exchange(other.site_, nullptr)), address_(std::move(other.address_)) {}
  Seat& operator=(Seat&&) = delete;
  ~Seat() {
    if (!site_) return;
    --site_->open;
    if (!address_.empty()) site_->bounds.Disconnect(address_);
  }

  // Counts it for the address, unless the address has as many as it may.
  bool Take(std::string address) {
    if (!site_->bounds.Connect(address)) return false;
    address_ = std::move(address);
    return true;
  }
  const std::string& address() const { return address_; }

 private:
  Site* site_;
  std::string address_;
};

// Ends the connections that have read least of what was sent to them, until the account and all of them are
// within their bounds.
void Trim(Site& site, const std::string& account);

// One device's WebSocket. All but the Peer's calls and the work of `connection_` happen on the network
// thread.
class Device final : public std::enable_shared_from_this<Device>, private Connection::Peer {
 public:
  Device(Site& site, beast::tcp_stream stream, Seat seat)
      : site_(site),
        seat_(std::move(seat)),
        socket_(std::move(stream)),
        turns_(site.workers.get_executor()),
        connection_(site.service, *this) {}

  void Accept(const HttpRequest& upgrade) {
    site_.devices.emplace(this, weak_from_this());
    if (const auto within = site_.admission.sign_in_within; within.count() > 0) {
      unnamed_.expires_after(within);
      unnamed_.async_wait([weak = weak_from_this(), within](error_code error) {
        const std::shared_ptr<Device> self = weak.lock();
        if (error || !self || self->named_account_) return;
        self->farewell_ = {websocket::close_code::policy_error,
                           fmt::format("Sign in within {} s of connecting.", within.count())};
        if (!std::exchange(self->closing_, true) && !self->writing_) self->WriteNext();
        // Nor does it wait long for the other side to answer the close.
        self->unnamed_.expires_after(kFarewell);
        self->unnamed_.async_wait([weak](error_code error) {
          if (const std::shared_ptr<Device> self = weak.lock(); !error && self) self->End();
        });
      });
    }
    socket_.next_layer().expires_never();
    socket_.set_option(websocket::stream_base::timeout{kHandshakeTimeout, kLongestSilence, true});
    socket_.read_message_max(platform::kLargestRequest);
    socket_.auto_fragment(false);  // or a large answer would keep the network thread busy in small pieces
    socket_.async_accept(upgrade, [self = shared_from_this()](error_code error) {
      self->open_ = !error;
      error ? self->End() : self->Read();
    });
  }

  // After the request that is being worked on, and its answer.
  void Dismiss() {
    Schedule([this] { HangUp(); });
  }

  // What it has not read yet of what was sent for the account, or for all when that is empty.
  size_t UnsentOf(std::string_view account) const {
    size_t bytes = 0;
    for (const Unsent& unsent : unsent_) {
      if (account.empty() || unsent.account == account) bytes += unsent.text.size();
    }
    return released_ ? 0 : bytes;
  }

  void End() {
    ended_ = true;
    open_ = false;
    closing_ = true;
    socket_.next_layer().close();
    if (!std::exchange(released_, true)) {
      for (const Unsent& unsent : unsent_) Forget(unsent);
      // The one being written stays until the write returns.
      unsent_.erase(unsent_.begin() + (writing_ && !unsent_.empty() ? 1 : 0), unsent_.end());
    }
    site_.devices.erase(this);
    if (site_.closing && site_.devices.empty()) site_.network.stop();
  }

 private:
  struct Unsent {
    std::string text;
    std::string account;  // whose request or listener it answers, if anybody's
  };

  // The next request is read when this one is done, so a device cannot pile them up here.
  void Read() {
    if (closing_) return;
    socket_.async_read(incoming_, [self = shared_from_this()](error_code error, size_t) {
      if (error) return self->End();
      std::string text = beast::buffers_to_string(self->incoming_.data());
      self->incoming_ = {};
      asio::post(self->turns_, [self, text = std::move(text)]() mutable {
        std::optional<platform::Json> request = self->connection_.Parse(text);
        const auto read_on = [](Device& device) { device.Read(); };
        if (!request) return OnNetwork(std::move(self), read_on);
        if ((*request)["op"] == "sign_in" && !self->site_.bounds.SignIn(self->seat_.address())) {
          self->Refuse(*request, "Too many sign-ins from this address; try again in a minute.");
          return OnNetwork(std::move(self), read_on);
        }
        if (std::string account = self->connection_.AccountOf(*request); !account.empty()) {
          self->account_ = std::move(account);
          self->named_account_ = true;
        }
        if (!self->account_.empty()) self->site_.sent.Spend(self->account_, text.size());
        InTurn(
            std::move(self),
            [request = std::move(*request)](Device& device) {
              // What only asks for a node is not worth reading for a device that has gone.
              if (device.ended_ && IsQuery(request)) return;
              device.connection_.Answer(request);
            },
            read_on);
      });
    });
  }

  // In the device's turn: carries out the work in its account's lane, if it has one, and then the next step
  // on the network thread.
  template <typename Next>
  static void InTurn(std::shared_ptr<Device> self, std::function<void(Device&)> work, Next next) {
    const std::string account = self->account_;
    if (account.empty()) {
      work(*self);
      return OnNetwork(std::move(self), std::move(next));
    }
    Lanes& lanes = self->site_.lanes;
    lanes.Enter(account, [self = std::move(self), account, work = std::move(work), next]() mutable {
      auto run = [self, account, work = std::move(work), next]() mutable {
        auto& turns = self->turns_;  // before `self` moves
        asio::post(turns, [self = std::move(self), account, work = std::move(work), next]() mutable {
          work(*self);
          Lanes& lanes = self->site_.lanes;
          OnNetwork(std::move(self), std::move(next));
          lanes.Leave(account);
        });
      };
      // An account that has sent more than its pace waits in its lane, and its later requests behind it.
      const auto wait = self->site_.sent.Wait(account);
      if (wait <= wait.zero()) return run();
      auto timer = std::make_shared<asio::steady_timer>(self->site_.network, wait);
      timer->async_wait([timer, run = std::move(run)](error_code) mutable { run(); });
    });
  }

  void WriteNext() {
    if (!open_) return End();
    writing_ = !unsent_.empty() || closing_;
    if (!unsent_.empty()) {
      socket_.async_write(asio::buffer(unsent_.front().text),
                          [self = shared_from_this()](error_code error, size_t) {
                            if (error || self->released_) {
                              // The answer that was being written goes now, not with the device, which
                              // may wait a while for its account's lane to let it go.
                              self->End();
                              self->unsent_.clear();
                              return;
                            }
                            self->Forget(self->unsent_.front());
                            self->unsent_.pop_front();
                            self->WriteNext();
                          });
    } else if (closing_) {
      socket_.async_close(farewell_, [self = shared_from_this()](error_code) { self->End(); });
    }
  }

  void Queue(Unsent unsent) {
    const size_t bytes = unsent.text.size();
    unsent_bytes_ += bytes;
    site_.unsent += bytes;
    if (!unsent.account.empty()) site_.unsent_of[unsent.account] += bytes;
    const std::string account = unsent.account;
    unsent_.push_back(std::move(unsent));
    if (unsent_bytes_ > kMostUnsent) return End();
    Trim(site_, account);
    if (!released_ && !writing_) WriteNext();
  }

  void Forget(const Unsent& unsent) {
    const size_t bytes = unsent.text.size();
    unsent_bytes_ -= bytes;
    site_.unsent -= bytes;
    if (unsent.account.empty()) return;
    const auto found = site_.unsent_of.find(unsent.account);
    if ((found->second -= bytes) == 0) site_.unsent_of.erase(found);
  }

  // Taking `self` along also makes sure that a device is destroyed on the network thread.
  template <typename Step>
  static void OnNetwork(std::shared_ptr<Device> self, Step step) {
    asio::io_context& network = self->site_.network;
    asio::post(network, [self = std::move(self), step = std::move(step)]() mutable { step(*self); });
  }

  void Refuse(const platform::Json& request, const std::string& why) {
    const platform::BackendError refusal(platform::BackendErrorCode::Unavailable, why);
    Deliver(
        platform::Json(platform::Json::Object{{"id", request["id"]}, {"error", platform::ToJson(refusal)}})
            .Dump());
  }

  void Deliver(std::string text) override {
    // A large answer waits in no more than it needs.
    if (text.capacity() - text.size() > kMostSlack) text.shrink_to_fit();
    const size_t bytes = text.size();
    site_.handover.Give(bytes);
    OnNetwork(shared_from_this(),
              [unsent = Unsent{std::move(text), account_}, bytes](Device& device) mutable {
                device.site_.handover.Take(bytes);
                if (!device.closing_) device.Queue(std::move(unsent));
              });
  }

  void HangUp() override {
    OnNetwork(shared_from_this(), [](Device& device) {
      if (!std::exchange(device.closing_, true) && !device.writing_) device.WriteNext();
    });
  }

  // What a listener or an inbox would send a device that has gone waits for its next connection.
  void Schedule(std::function<void()> action) override {
    asio::post(turns_, [weak = weak_from_this(), action = std::move(action)] {
      std::shared_ptr<Device> self = weak.lock();
      if (self && !self->ended_)
        InTurn(
            std::move(self),
            [action](Device& device) {
              if (!device.ended_) action();
            },
            [](Device&) {});
    });
  }

  void Schedule(std::chrono::nanoseconds delay, std::function<void()> action) override {
    OnNetwork(shared_from_this(), [delay, action = std::move(action)](Device& device) mutable {
      auto timer = std::make_shared<asio::steady_timer>(device.site_.network, delay);
      timer->async_wait(
          [timer, weak = device.weak_from_this(), action = std::move(action)](error_code) mutable {
            if (const std::shared_ptr<Device> self = weak.lock()) self->Schedule(std::move(action));
          });
    });
  }

  Site& site_;
  const Seat seat_;
  asio::steady_timer unnamed_{site_.network};  // until a request names an account
  std::atomic<bool> named_account_ = false;
  websocket::close_reason farewell_{websocket::close_code::going_away};
  websocket::stream<beast::tcp_stream, /*deflateSupported=*/false> socket_;
  beast::flat_buffer incoming_;
  std::deque<Unsent> unsent_;
  size_t unsent_bytes_ = 0;
  bool open_ = false;
  bool writing_ = false;
  bool closing_ = false;
  bool released_ = false;            // from the counts of unsent answers, once it has ended
  std::atomic<bool> ended_ = false;  // for the workers to see
  std::string account_;              // that its last request named; in its turns only
  asio::strand<asio::thread_pool::executor_type> turns_;
  Connection connection_;  // last: until it is gone, other threads may call Schedule
};

void Trim(Site& site, const std::string& account) {
  const auto end_slowest = [&](std::string_view of) {
    std::pair<Device*, size_t> slowest{nullptr, 0};
    for (const auto& [key, device] : site.devices) {
      if (const auto alive = device.lock(); alive && alive->UnsentOf(of) > slowest.second) {
        slowest = {alive.get(), alive->UnsentOf(of)};
      }
    }
    if (slowest.first) slowest.first->End();
    return slowest.first != nullptr;
  };
  const auto of_account = [&] {
    const auto found = site.unsent_of.find(account);
    return found == site.unsent_of.end() ? 0 : found->second;
  };
  while (!account.empty() && of_account() > kMostUnsentOfAccount && end_slowest(account)) {
  }
  while (site.unsent > kMostUnsentOfAll && end_slowest("")) {
  }
}

// A connection that has not yet said what it wants.
class Visitor : public std::enable_shared_from_this<Visitor> {
 public:
  Visitor(Site& site, tcp::socket socket, const asio::ip::address& peer)
      : site_(site), seat_(site), peer_(Unmapped(peer)), stream_(std::move(socket)) {}

  void Greet() {
    proxied_ = site_.proxies.contains(peer_);
    // A proxy's clients are counted once it has named them. Others are refused before they hold more.
    if (!proxied_ && !seat_.Take(BoundedAddress(peer_))) return Reply(kCrowded, kCrowdedText);
    full_ = site_.open > site_.most_open;
    stream_.expires_after(full_ ? kSufferance : kHandshakeTimeout);
    http::async_read(stream_, buffer_, request_, [self = shared_from_this()](error_code error, size_t) {
      if (!error && !self->site_.closing) self->Route();
    });
  }

 private:
  static constexpr http::status kCrowded = http::status::too_many_requests;
  static constexpr const char* kCrowdedText = "Too many connections from this address.";

  void Route() {
    if (request_.method() == http::verb::get && request_.target() == "/health") {
      return asio::post(site_.workers, [&site = site_, self = shared_from_this()]() mutable {
        const auto status = site.service.Healthy() ? http::status::ok : http::status::service_unavailable;
        asio::post(site.network, [self = std::move(self), status] { self->Reply(status); });
      });
    }
    if (full_) return Reply(http::status::service_unavailable, "The service is full; try again later.");
    if (!websocket::is_upgrade(request_)) return Reply(http::status::not_found);
    if (proxied_) {
      std::optional<asio::ip::address> client;
      // The last header is the proxy's own.
      for (auto [field, end] = request_.equal_range("X-Forwarded-For"); field != end; ++field) {
        client = ForwardedAddress({field->value().data(), field->value().size()});
      }
      if (!seat_.Take(BoundedAddress(client.value_or(peer_)))) return Reply(kCrowded, kCrowdedText);
    }
    std::make_shared<Device>(site_, std::move(stream_), std::move(seat_))->Accept(request_);
  }

  void Reply(http::status status, std::string_view text = {}) {
    response_ = {status, request_.version(),
                 (text.empty() ? std::string(http::obsolete_reason(status)) : std::string(text)) + '\n'};
    response_.set(http::field::content_type, "text/plain");
    response_.keep_alive(false);
    response_.prepare_payload();
    stream_.expires_after(kHandshakeTimeout);
    http::async_write(stream_, response_, [self = shared_from_this()](error_code, size_t) {});
  }

  Site& site_;
  Seat seat_;
  const asio::ip::address peer_;
  bool proxied_ = false;
  bool full_ = false;  // so that it may only ask for /health
  beast::tcp_stream stream_;
  beast::flat_buffer buffer_;
  HttpRequest request_;
  http::response<http::string_body> response_;
};

class Doorman {
 public:
  Doorman(Site& site, const tcp::endpoint& endpoint) : site_(site), acceptor_(site.network, endpoint) {
    signals_.async_wait([this](error_code, int) { Close(); });
    Admit();
  }

  std::string Address() const { return (std::ostringstream() << acceptor_.local_endpoint()).str(); }

 private:
  void Admit() {
    acceptor_.async_accept([this](error_code error, tcp::socket socket) {
      if (site_.closing) return;
      if (error) {  // out of descriptors, most likely
        Log::Warning("Backend: cannot accept a connection [{}]", error.message());
        timer_.expires_after(kAcceptRetry);
        return timer_.async_wait([this](error_code) { Admit(); });
      }
      socket.set_option(tcp::no_delay(true), error);
      const tcp::endpoint peer = socket.remote_endpoint(error);
      // Beyond the room for /health, it is closed at once.
      if (!error && site_.open < site_.most_open + kHealthRoom) {
        std::make_shared<Visitor>(site_, std::move(socket), peer.address())->Greet();
      }
      Admit();
    });
  }

  void Close() {
    site_.closing = true;
    acceptor_.close();
    for (const auto& [key, device] : site_.devices) {
      if (const auto alive = device.lock()) alive->Dismiss();
    }
    timer_.expires_after(site_.devices.empty() ? 0s : kFarewell);
    timer_.async_wait([this](error_code) { site_.network.stop(); });
  }

  Site& site_;
  tcp::acceptor acceptor_;
  asio::signal_set signals_{site_.network, SIGTERM, SIGINT};
  asio::steady_timer timer_{site_.network};
};

}  // namespace

void Serve(BackendService& service, const std::string& host, uint16_t port, const Admission& admission,
           const std::function<void(const std::string& address)>& on_listening) {
  Site site(service, admission);
  rlimit descriptors{};
  getrlimit(RLIMIT_NOFILE, &descriptors);
  const size_t allowed = descriptors.rlim_cur > kHealthRoom + kKeptDescriptors
                             ? descriptors.rlim_cur - kHealthRoom - kKeptDescriptors
                             : 1;
  site.most_open = admission.connections == 0 ? allowed : std::min(admission.connections, allowed);
  if (site.most_open < admission.connections) {
    Log::Warning("Backend: the descriptor limit allows only {} connections", site.most_open);
  }
  Doorman doorman(site, *tcp::resolver(site.network).resolve(host, std::to_string(port)).begin());
  on_listening(doorman.Address());
  // One connection's failure must not end the others.
  while (!site.network.stopped()) LogFailure([&] { site.network.run(); });
  site.workers.join();
}

}  // namespace resonel::backend
