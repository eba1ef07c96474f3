#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace resonel::platform {

struct Url {
  // None unless it is an http, https, ws or wss address.
  static std::optional<Url> Parse(const std::string& text);

  bool Encrypted() const { return scheme == "https" || scheme == "wss"; }
  bool Loopback() const;
  // Whether a secret may go there: nobody on the way can read it.
  bool Confidential() const { return Encrypted() || Loopback(); }
  // As the Host header has it.
  std::string Authority() const;

  std::string scheme;
  std::string host;  // an IPv6 address without its brackets
  std::string port;
  std::string target;  // the path and the query
};

// Whether it is an https address, or an http one on this machine.
bool IsConfidentialHttp(const std::string& text);

// The fields of a query or of a form's body.
using Fields = std::map<std::string, std::string>;

std::string EncodeFields(const Fields& fields);
Fields DecodeFields(std::string_view text);
Fields QueryOf(std::string_view address);
std::string WithQuery(const std::string& address, const Fields& fields);

}  // namespace resonel::platform
