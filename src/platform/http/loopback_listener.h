#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace resonel::platform {

// A small HTTP server on a free port of 127.0.0.1, on a thread of its own. It answers one request on each
// connection.
class LoopbackListener {
 public:
  struct Request {
    std::string method;
    std::string target;                          // the path and the query
    std::map<std::string, std::string> headers;  // by their names in lower case
    std::string body;
  };
  struct Reply {
    int status = 200;  // 0 leaves the request without an answer
    std::string body;
    std::map<std::string, std::string> headers;
  };

  // `answer` runs on the listener's thread. Throws when no port can be had.
  explicit LoopbackListener(std::function<Reply(const Request&)> answer);
  ~LoopbackListener();

  // Without a slash at its end.
  std::string url() const;

 private:
  class Server;
  std::unique_ptr<Server> server_;
};

}  // namespace resonel::platform
