/*
 * Runs one HTTP request through libcurl and blocks the calling thread until it ends. Fetch hands
 * an easy handle pointers into the request and the response, Perform drives that handle until it
 * is done or a stop is requested, and AppendToBody gathers the body meanwhile. A transfer that
 * fails becomes an HttpError, while an error status from the server is an ordinary response.
 */
#include "platform/http/fetch.h"

#include <curl/curl.h>

#include <memory>

#include "platform/http/url.h"

namespace resonel::platform {
namespace {

constexpr size_t kLargestBody = 32 << 20;
constexpr int kLongestPollMs = 1000;

template <auto Free>
struct FreeWith {
  void operator()(auto* handle) const { Free(handle); }
};
using Transfer = std::unique_ptr<CURL, FreeWith<curl_easy_cleanup>>;
using Transfers = std::unique_ptr<CURLM, FreeWith<curl_multi_cleanup>>;
using HeaderList = std::unique_ptr<curl_slist, FreeWith<curl_slist_free_all>>;

// Returning anything but `count` makes curl fail the transfer, so a body that would pass 32 MiB
// ends in an HttpError and not in a shortened response.
size_t AppendToBody(char* bytes, size_t, size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  if (body.size() + count > kLargestBody) return 0;
  body.append(bytes, count);
  return count;
}

HeaderList HeadersOf(const HttpRequest& request) {
  HeaderList list(curl_slist_append(nullptr, "Expect:"));  // spares large bodies a round trip
  for (const auto& [name, value] : request.headers) {
    const std::string line = name + ": " + value;
    // A line break inside a value would begin a header of its own.
    if (line.find_first_of("\r\n") != line.npos) throw HttpError("A header holds a line break.");
    list.reset(curl_slist_append(list.release(), line.c_str()));
  }
  return list;
}

// Unlike curl_easy_perform, this can be woken from another thread.
CURLcode Perform(CURL* transfer, const std::stop_token& stop) {
  const Transfers transfers(curl_multi_init());
  // Declared after the multi handle so that it is destroyed first: its destructor waits for a
  // wake-up under way on another thread, which still needs the handle.
  const std::stop_callback wake(stop, [&] { curl_multi_wakeup(transfers.get()); });
  curl_multi_add_handle(transfers.get(), transfer);
  int running = 1;
  while (!stop.stop_requested() && curl_multi_perform(transfers.get(), &running) == CURLM_OK && running) {
    curl_multi_poll(transfers.get(), nullptr, 0, kLongestPollMs, nullptr);
  }
  int unread = 0;
  const CURLMsg* outcome = curl_multi_info_read(transfers.get(), &unread);
  // A stopped transfer has usually left no message, and then counts as aborted.
  const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
  // This invalidates `outcome`, so the result has to be copied before.
  curl_multi_remove_handle(transfers.get(), transfer);
  return result;
}

}  // namespace

HttpResponse Fetch(const HttpRequest& request, std::stop_token stop,
                   const std::string& trusted_certificates) {
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  HttpResponse response;
  // curl keeps bare pointers to this buffer and to the header list; both are declared before the
  // transfer and so outlive it.
  char details[CURL_ERROR_SIZE] = "";
  const HeaderList headers = HeadersOf(request);
  const Transfer transfer(started == CURLE_OK ? curl_easy_init() : nullptr);
  if (!transfer) throw HttpError("The HTTP library did not start.");

  const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(transfer.get(), option, value); };
  set(CURLOPT_URL, request.url.c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
  set(CURLOPT_HTTPHEADER, headers.get());
  set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_ERRORBUFFER, details);
  set(CURLOPT_WRITEFUNCTION, AppendToBody);
  set(CURLOPT_WRITEDATA, &response.body);
  // The size is passed because a body may hold zero bytes. The body of a GET is not sent.
  if (request.method != "GET") {
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    set(CURLOPT_POSTFIELDS, request.body.data());
  }
  if (const auto url = Url::Parse(request.url); url && url->Loopback()) set(CURLOPT_NOPROXY, "*");
  if (!trusted_certificates.empty()) set(CURLOPT_CAINFO, trusted_certificates.c_str());

  if (const CURLcode result = Perform(transfer.get(), stop); result != CURLE_OK) {
    throw HttpError(*details ? details : curl_easy_strerror(result));
  }
  long status = 0;
  curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
  response.status = static_cast<int>(status);
  const char* redirect = nullptr;
  curl_easy_getinfo(transfer.get(), CURLINFO_REDIRECT_URL, &redirect);
  // The text belongs to the transfer and goes with it, hence the copy.
  if (redirect) response.redirect = redirect;
  return response;
}

}  // namespace resonel::platform
