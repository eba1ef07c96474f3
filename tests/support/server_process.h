#pragma once

#include "support/child_process.h"

namespace resonel {

// `resonel-backend serve` on the loopback interface.
class ServerProcess : public ChildProcess {
 public:
  static constexpr const char* kClientId = "resonel-test";

  // On a free port, unless `authority` names one.
  explicit ServerProcess(const std::string& store, const std::string& issuer = "https://issuer.invalid",
                         const std::string& authority = "127.0.0.1:0")
      : ChildProcess({BuiltProgram("resonel-backend"), "serve", "--listen", authority, "--store", store,
                      "--issuer", issuer, "--client-id", kClientId}),
        authority_(AwaitLine("Listening on ")) {}

  const std::string& authority() const { return authority_; }
  std::string url() const { return "ws://" + authority_; }

 private:
  std::string authority_;
};

}  // namespace resonel
