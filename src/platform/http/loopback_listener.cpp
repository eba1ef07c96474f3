/*
 * Accepts connections on the loopback address and passes each parsed request to a callback, whose
 * reply it writes back before closing the connection. Accept starts a read for the new connection
 * and at once waits for the next one; Answer runs when a read is complete. The handlers share the
 * list of visits without a lock, because they all run on the one thread that runs the io_context.
 */
#include "platform/http/loopback_listener.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <list>
#include <thread>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace resonel::platform {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;
using boost::system::error_code;

class LoopbackListener::Server {
 public:
  explicit Server(std::function<Reply(const Request&)> answer) : answer_(std::move(answer)) {
    // Queued before the thread starts, since run() returns as soon as it finds no work.
    Accept();
    thread_ = std::jthread([this] { LogFailure([this] { context_.run(); }); });
  }
  // Only ends run(). The thread is the last member, so it is joined before the visits, the
  // acceptor and the context go.
  ~Server() { context_.stop(); }

  int port() const { return port_; }

 private:
  // Browsers open connections that they never use, so no connection may hold up the next.
  struct Visit {
    tcp::socket socket;
    boost::beast::flat_buffer buffer;
    http::request<http::string_body> request;
  };

  void Accept() {
    acceptor_.async_accept([this](error_code error, tcp::socket socket) {
      if (error) return;
      // The read keeps references into the visit, and a list never moves its elements.
      const auto visit = visits_.insert(visits_.end(), Visit{std::move(socket)});
      http::async_read(visit->socket, visit->buffer, visit->request, [this, visit](error_code error, size_t) {
        // A visit left without an answer stays in the list, its connection open, until the server
        // is destroyed.
        if (error || Answer(*visit)) visits_.erase(visit);
      });
      Accept();
    });
  }

  // Replies at once, so that the listener may be destroyed as soon as it has answered. False when the
  // request is left without an answer.
  bool Answer(Visit& visit) {
    Request request{std::string(visit.request.method_string()), std::string(visit.request.target())};
    request.body = visit.request.body();
    for (const auto& field : visit.request) {
      // "Content-Type" is stored as "content-type". Of a header that comes twice, the last value
      // stays.
      request.headers[Lowered(std::string(field.name_string()))] = std::string(field.value());
    }
    const Reply reply = answer_(request);
    if (reply.status == 0) return false;

    http::response<http::string_body> response(static_cast<http::status>(reply.status),
                                               visit.request.version(), reply.body);
    for (const auto& [name, value] : reply.headers) response.set(name, value);
    response.keep_alive(false);
    // Sets the Content-Length from the body, so it must follow the body.
    response.prepare_payload();
    // The browser may be gone already; the visit is over either way.
    error_code ignored;
    http::write(visit.socket, response, ignored);
    return true;
  }

  std::function<Reply(const Request&)> answer_;
  asio::io_context context_;
  // Port 0 lets the system choose a free one. The next member reads the choice, so it must stay
  // below this one.
  tcp::acceptor acceptor_{context_, {asio::ip::address_v4::loopback(), 0}};
  const int port_ = acceptor_.local_endpoint().port();
  std::list<Visit> visits_;
  std::jthread thread_;
};

LoopbackListener::LoopbackListener(std::function<Reply(const Request&)> answer)
    : server_(std::make_unique<Server>(std::move(answer))) {}

LoopbackListener::~LoopbackListener() = default;

std::string LoopbackListener::url() const { return fmt::format("http://127.0.0.1:{}", server_->port()); }

}  // namespace resonel::platform
