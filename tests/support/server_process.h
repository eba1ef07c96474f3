#pragma once

#include "support/child_process.h"

namespace resonel {

// `resonel-backend serve` on the loopback interface.
class ServerProcess : public ChildProcess {
 public:
  static constexpr const char* kClientId = "resonel-test";

  // Tests connect and sign in from this machine far more often than one client would.
  static std::vector<std::string> Lenient() {
    return {"--connections-per-address", "0", "--sign-ins-per-address", "0"};
  }

  // On a free port, unless `authority` names one, with the options beside the store's, and with at most
  // `descriptors` open files where that is not 0.
  explicit ServerProcess(const std::string& store, const std::string& issuer = "https://issuer.invalid",
                         const std::string& authority = "127.0.0.1:0",
                         const std::vector<std::string>& options = Lenient(), int descriptors = 0)
      : ChildProcess(Arguments(store, issuer, authority, options, descriptors)),
        authority_(AwaitLine("Listening on ")) {}

  const std::string& authority() const { return authority_; }
  std::string url() const { return "ws://" + authority_; }

 private:
  static std::vector<std::string> Arguments(const std::string& store, const std::string& issuer,
                                            const std::string& authority,
                                            const std::vector<std::string>& options, int descriptors) {
    std::vector<std::string> arguments;
    if (descriptors != 0) arguments = {"prlimit", "--nofile=" + std::to_string(descriptors), "--"};
    arguments.insert(arguments.end(), {BuiltProgram("resonel-backend"), "serve", "--listen", authority,
                                       "--store", store, "--issuer", issuer, "--client-id", kClientId});
    arguments.insert(arguments.end(), options.begin(), options.end());
    return arguments;
  }

  std::string authority_;
};

}  // namespace resonel
