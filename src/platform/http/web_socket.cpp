/*
 * Keeps a WebSocket connection going on a thread of its own and makes a new one after each end,
 * for as long as the `closed` handler names a pause. The public calls only post work to the
 * Worker's io_context, so connection state is touched by that one thread and needs no lock. A
 * LinkOver carries a single connection through look-up, connect, TLS if wanted, and upgrade, then
 * reads and writes until End reports back to the Worker, which drops it.
 */
#include "platform/http/web_socket.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <thread>

#include "engine/base/log.h"

namespace resonel::platform {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;
using beast::error_code;
using namespace std::chrono_literals;

constexpr auto kConnectTimeout = 5s;
constexpr auto kLongestSilence = 20s;  // a ping goes out halfway
constexpr auto kFarewell = 1s;
constexpr size_t kLargestMessage = 32 << 20;

using PlainStream = beast::tcp_stream;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;

struct LinkEvents {
  std::function<void()> opened;
  std::function<void(std::string)> received;
  std::function<void(const std::string& reason)> ended;  // once, and last
};

// One connection, from the search for the host to its end.
class Link {
 public:
  virtual ~Link() = default;
  virtual void Open() = 0;
  virtual void Send(std::string text) = 0;
  // After what waits to be sent.
  virtual void Close() = 0;
};

// Each pending operation holds a shared pointer to the link, so it lives until its last handler
// has run, even after the Worker has let go of it.
template <typename Stream>
class LinkOver final : public Link, public std::enable_shared_from_this<LinkOver<Stream>> {
 public:
  // `tls` is empty for a plain stream and a single ssl::context for an encrypted one.
  template <typename... Tls>
  LinkOver(asio::io_context& context, Url url, LinkEvents events, Tls&... tls)
      : url_(std::move(url)), events_(std::move(events)), resolver_(context), socket_(context, tls...) {}

  void Open() override { resolver_.async_resolve(url_.host, url_.port, Then(&LinkOver::Connect)); }

  void Send(std::string text) override {
    if (!open_ || closing_) return;
    unsent_.push_back(std::move(text));
    // A stream allows one write at a time. More than one entry means that a write is under way,
    // and OnWritten will get to this text.
    if (unsent_.size() == 1) WriteNext();
  }

  void Close() override {
    // Gives up a connection still in the making; there is nothing to send on it.
    if (!open_) return End("closed");
    closing_ = true;
    // With texts still waiting, WriteNext starts the closing handshake itself once the last of
    // them is written.
    if (unsent_.empty()) WriteNext();
  }

 private:
  // The handler of an operation: ends the link on an error, and else goes on with `step`.
  template <typename... Results>
  auto Then(void (LinkOver::*step)(Results...)) {
    return [self = this->shared_from_this(), step](error_code error, Results... results) {
      if (error) self->End(error.message());
      // Also stops an operation that succeeded after the end: End does not cancel the look-up of
      // the host, for example.
      if (!self->ended_) (self.get()->*step)(std::move(results)...);
    };
  }

  PlainStream& transport() { return beast::get_lowest_layer(socket_); }

  void Connect(tcp::resolver::results_type endpoints) {
    // The 5 s cover the TLS handshake too, as Secure sets no new limit.
    transport().expires_after(kConnectTimeout);
    transport().async_connect(endpoints, Then(&LinkOver::Secure));
  }

  void Secure(tcp::endpoint) {
    error_code ignored;
    transport().socket().set_option(tcp::no_delay(true), ignored);
    if constexpr (std::is_same_v<Stream, TlsStream>) {
      TlsStream& tls = socket_.next_layer();
      // Tells a server with several names which certificate to show. Like the verification below,
      // it must be set before the handshake.
      SSL_set_tlsext_host_name(tls.native_handle(), url_.host.c_str());
      tls.set_verify_mode(asio::ssl::verify_peer);
      tls.set_verify_callback(asio::ssl::host_name_verification(url_.host));
      tls.async_handshake(asio::ssl::stream_base::client, Then(&LinkOver::Upgrade));
    } else {
      Upgrade();
    }
  }

  void Upgrade() {
    // The WebSocket layer has timeouts of its own from here on, and the two must not run together.
    transport().expires_never();
    socket_.set_option(beast::websocket::stream_base::timeout{kConnectTimeout, kLongestSilence, true});
    socket_.read_message_max(kLargestMessage);
    socket_.async_handshake(url_.Authority(), url_.target, Then(&LinkOver::OnOpen));
  }

  void OnOpen() {
    open_ = true;
    // Comes before the first read, so that no message is reported ahead of the opening.
    events_.opened();
    socket_.async_read(incoming_, Then(&LinkOver::OnRead));
  }

  void OnRead(size_t size) {
    events_.received(beast::buffers_to_string(incoming_.data()));
    // Without this, the next message would be appended to this one.
    incoming_.consume(size);
    socket_.async_read(incoming_, Then(&LinkOver::OnRead));
  }

  void WriteNext() {
    if (!unsent_.empty()) {
      // The write reads straight from the queue, so the text stays at the front until OnWritten.
      // Adding to the end of a deque leaves it in place.
      socket_.async_write(asio::buffer(unsent_.front()), Then(&LinkOver::OnWritten));
    } else if (closing_) {
      socket_.async_close(beast::websocket::close_code::normal, Then(&LinkOver::OnClosed));
    }
  }

  void OnWritten(size_t) {
    unsent_.pop_front();
    WriteNext();
  }

  void OnClosed() { End("closed"); }

  void End(const std::string& reason) {
    // Closing the transport makes the pending operations fail, and each of them comes back here.
    if (std::exchange(ended_, true)) return;
    open_ = false;
    transport().close();
    events_.ended(reason);
  }

  const Url url_;
  const LinkEvents events_;
  tcp::resolver resolver_;
  beast::websocket::stream<Stream, /*deflateSupported=*/false> socket_;
  beast::flat_buffer incoming_;
  std::deque<std::string> unsent_;
  bool open_ = false;
  bool closing_ = false;
  bool ended_ = false;
};

}  // namespace

class WebSocket::Worker {
 public:
  Worker(Url url, Handlers handlers, const std::string& trusted_certificates)
      : url_(std::move(url)), handlers_(std::move(handlers)) {
    if (url_.Encrypted()) {
      tls_.emplace(asio::ssl::context::tls_client);
      SSL_CTX_set_min_proto_version(tls_->native_handle(), TLS1_2_VERSION);
      trusted_certificates.empty() ? tls_->set_default_verify_paths()
                                   : tls_->load_verify_file(trusted_certificates);
    }
    // Waits in the context until the thread runs it, so even the first connection is made there.
    asio::post(context_, [this] { Connect(); });
    thread_ = std::jthread([this] {
      // Keeps run() going when no link and no timer is left, as after `closed` gave up; Close then
      // ends it.
      const auto keep_running = asio::make_work_guard(context_);
      LogFailure([this] { context_.run(); });
    });
  }

  // Does not wait itself. Joining the thread does, until the link has ended or kFarewell has
  // stopped the context.
  ~Worker() { Close(); }

  void Close() {
    asio::post(context_, [this] {
      // The destructor closes again after an explicit Close, and the second call must not start
      // the farewell anew.
      if (std::exchange(leaving_, true)) return;
      if (!link_) return context_.stop();
      // Set before the link closes, since that may end it on the spot.
      After(kFarewell, [this] { context_.stop(); });
      // The copy keeps the link alive during the call: Close can lead through End to OnEnded,
      // which resets `link_`.
      std::shared_ptr(link_)->Close();
    });
  }

  void Send(uint64_t connection, std::string text) {
    asio::post(context_, [this, connection, text = std::move(text)]() mutable {
      // A text meant for connection 1 is dropped once connection 2 has opened.
      if (link_ && connection == connections_made_) link_->Send(std::move(text));
    });
  }

 private:
  void Connect() {
    // Counts only connections that opened, so a failed attempt uses up no number.
    LinkEvents events{.opened = [this] { handlers_.opened(++connections_made_); },
                      .received = handlers_.received,
                      .ended = [this](const std::string& reason) { OnEnded(reason); }};
    if (tls_) {
      link_ = std::make_shared<LinkOver<TlsStream>>(context_, url_, std::move(events), *tls_);
    } else {
      link_ = std::make_shared<LinkOver<PlainStream>>(context_, url_, std::move(events));
    }
    link_->Open();
  }

  void OnEnded(const std::string& reason) {
    link_.reset();
    if (leaving_) return context_.stop();
    if (const auto pause = handlers_.closed(reason)) After(*pause, [this] { Connect(); });
  }

  void After(std::chrono::milliseconds pause, std::function<void()> action) {
    timer_.expires_after(pause);
    // Setting a new time cancels the earlier wait, whose action then does not run.
    timer_.async_wait([action = std::move(action)](error_code cancelled) {
      if (!cancelled) action();
    });
  }

  const Url url_;
  const Handlers handlers_;
  std::optional<asio::ssl::context> tls_;
  asio::io_context context_{/*concurrency_hint=*/1};
  asio::steady_timer timer_{context_};
  std::shared_ptr<Link> link_;
  uint64_t connections_made_ = 0;
  bool leaving_ = false;
  std::jthread thread_;  // last, so that it ends before what it uses
};

WebSocket::WebSocket(Url url, Handlers handlers, const std::string& trusted_certificates)
    : worker_(std::make_unique<Worker>(std::move(url), std::move(handlers), trusted_certificates)) {}

WebSocket::~WebSocket() = default;

void WebSocket::Send(uint64_t connection, std::string text) { worker_->Send(connection, std::move(text)); }

void WebSocket::Close() { worker_->Close(); }

}  // namespace resonel::platform
