/*
 * Takes addresses apart with curl's URL parser, judges whether they are loopback or confidential,
 * and encodes and decodes query fields. Parse fills in the port and strips IPv6 brackets, and
 * Loopback and Authority rely on that form.
 */
#include "platform/http/url.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

#include "engine/base/strings.h"

namespace resonel::platform {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

std::string PartOf(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  // The temporary frees curl's text only after the returned string has copied it.
  return curl_url_get(url, part, &text, 0) == CURLUE_OK ? CurlText(text, curl_free).get() : "";
}

std::string Escaped(const std::string& text) {
  return CurlText(curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free).get();
}

std::string Unescaped(std::string_view text) {
  // Must come before the unescaping, so that an escaped plus survives: "a+b%2Bc" becomes "a b+c".
  const std::string spaced = ReplaceAll(text, "+", " ");
  int size = 0;
  const CurlText bytes(curl_easy_unescape(nullptr, spaced.c_str(), static_cast<int>(spaced.size()), &size),
                       curl_free);
  return {bytes.get(), static_cast<size_t>(size)};
}

}  // namespace

std::optional<Url> Url::Parse(const std::string& text) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
  // The flag admits schemes that this libcurl may not support, such as ws; the check below narrows
  // them to four.
  if (curl_url_set(parts.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
    return {};

  Url url{PartOf(parts.get(), CURLUPART_SCHEME), PartOf(parts.get(), CURLUPART_HOST),
          PartOf(parts.get(), CURLUPART_PORT), PartOf(parts.get(), CURLUPART_PATH)};
  if (url.host.empty() || !(url.Encrypted() || url.scheme == "http" || url.scheme == "ws")) return {};
  if (url.host.starts_with('[')) url.host = url.host.substr(1, url.host.size() - 2);
  if (url.port.empty()) url.port = url.Encrypted() ? "443" : "80";
  if (const std::string query = PartOf(parts.get(), CURLUPART_QUERY); !query.empty())
    url.target += '?' + query;
  return url;
}

bool Url::Loopback() const {
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
  return host == "::1" || EqualIgnoringCase(host, "localhost");
}

std::string Url::Authority() const {
  // Only an IPv6 address has a colon: "::1" with port "443" gives "[::1]:443".
  return (host.find(':') == host.npos ? host : '[' + host + ']') + ':' + port;
}

bool IsConfidentialHttp(const std::string& text) {
  const std::optional<Url> url = Url::Parse(text);
  // Parse lets four schemes through, so the prefix leaves just http and https.
  return url && url->scheme.starts_with("http") && url->Confidential();
}

std::string EncodeFields(const Fields& fields) {
  std::string text;
  // The map yields the fields sorted by name: {b: "x", a: "1 2"} gives "a=1%202&b=x".
  for (const auto& [name, value] : fields)
    text += (text.empty() ? "" : "&") + Escaped(name) + '=' + Escaped(value);
  return text;
}

Fields DecodeFields(std::string_view text) {
  Fields fields;
  // Splits before it unescapes, so that "%26" stays inside its value. A field without "=" is
  // skipped, and of a repeated name the first value stays: "a=1&a=2&b" gives only a = "1".
  for (const std::string_view field : Split(text, '&')) {
    const size_t equals = field.find('=');
    if (equals != field.npos)
      fields.emplace(Unescaped(field.substr(0, equals)), Unescaped(field.substr(equals + 1)));
  }
  return fields;
}

Fields QueryOf(std::string_view address) {
  const size_t mark = address.find('?');
  return mark == address.npos ? Fields() : DecodeFields(address.substr(mark + 1));
}

std::string WithQuery(const std::string& address, const Fields& fields) {
  return address + (address.find('?') == address.npos ? '?' : '&') + EncodeFields(fields);
}

}  // namespace resonel::platform
