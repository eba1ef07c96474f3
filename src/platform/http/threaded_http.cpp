/*
 * Runs the blocking Fetch on a new thread for each request and brings the outcome back through the
 * mailbox of the engine that was current when Send was called.
 */
#include "platform/http/threaded_http.h"

#include "engine/async/mailbox.h"
#include "engine/scene/engine.h"
#include "platform/http/fetch.h"

namespace resonel::platform {

Task<HttpResponse> ThreadedHttp::Send(HttpRequest request) {
  const auto call = calls_.emplace(calls_.end());
  call->thread = std::jthread([this, call, request = std::move(request), self = lifetime(),
                               mailbox = Engine::Current().mailbox()](std::stop_token stop) {
    HttpResponse response;
    std::exception_ptr error;
    try {
      response = Fetch(request, stop, trusted_certificates_);
    } catch (...) {
      error = std::current_exception();
    }
    mailbox->Post([this, call, self, response = std::move(response), error] {
      // Comes first, because `this` and `call` dangle once the object is gone.
      if (!self.Alive()) return;
      error ? call->outcome.Fail(error) : call->outcome.Complete(response);
      // Joins the thread, which has nothing left to do but return from Post.
      calls_.erase(call);
    });
  });
  return call->outcome.task();
}

}  // namespace resonel::platform
