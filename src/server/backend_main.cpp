// resonel-backend: the hosted backend, and the tool that gives it its content. See docs/hosting.md.

#include <malloc.h>

#include <CLI/CLI.hpp>
#include <boost/asio/ip/address.hpp>
#include <csignal>

#include "backend/sqlite_store.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "platform/files/disk_file_system.h"
#include "platform/http/url.h"
#include "platform/sign_in/open_id.h"
#include "platform/system/process.h"
#include "server/id_token_verifier.h"
#include "server/postgres_store.h"
#include "server/server.h"

namespace resonel::backend {
namespace {

// The exit status for a command line that does not parse, distinct from EXIT_FAILURE for an error
// while running.
constexpr int kBadUsage = 2;

// Filled by the parser in Run and then handed to the chosen command. The initial values hold for
// options that are not given.
struct Options {
  std::string store;
  std::string host = "127.0.0.1";
  uint16_t port = 8750;
  std::string issuer = platform::kGoogleIssuer;
  std::string client_id;
  std::string content_file;
  // In bytes: 1 << 20 is 1 MiB a second heard, 2 << 20 is 2 MiB a second sent.
  Limits limits{.heard_per_second = 1 << 20, .sent_per_second = 2 << 20};
  Admission admission;
};

// Chooses the store by the form of its name. Any other text with "://" is refused, so a mistyped
// scheme does not end up as the name of a SQLite file; the rest is taken as a path.
std::shared_ptr<Store> OpenStore(const std::string& name) {
  if (name.starts_with("postgresql://") || name.starts_with("postgres://")) {
    return std::make_shared<PostgresStore>(name);
  }
  if (name.empty() || name.find("://") != name.npos) {
    throw std::runtime_error("the store is a SQLite file or a postgresql:// address");
  }
  return std::make_shared<SqliteStore>(name);
}

void ReadListenAddress(const std::string& text, Options& options) {
  // The last colon divides host and port, since an IPv6 host has colons of its own. For a
  // bracketed host of 3 characters it is at 5, and substr(1, 3) drops the brackets. Without any
  // colon, npos + 1 wraps to 0 and the whole text is tried as a port, but the test below still
  // refuses it.
  const size_t colon = text.rfind(':');
  const auto port = ParseInteger<uint16_t>(text.substr(colon + 1));
  if (colon == text.npos || colon == 0 || !port) throw CLI::ValidationError("--listen", "expected HOST:PORT");
  options.host = text.starts_with('[') ? text.substr(1, colon - 2) : text.substr(0, colon);
  options.port = *port;
}

// Blocks as large as a node's value are mapped on their own, and given back once freed. Left to itself the
// allocator raises that bound once such a block is freed, and from then on keeps what the answers of large
// nodes took in an arena of each thread, long after they have gone. Two arenas serve the workers well enough.
void GiveLargeBlocksBack() {
#ifdef __GLIBC__
  constexpr int kMappedFrom = 128 << 10;
  // Setting the threshold, here 131072 bytes, also stops glibc from adjusting it by itself.
  mallopt(M_MMAP_THRESHOLD, kMappedFrom);
  mallopt(M_ARENA_MAX, 2);
#endif
}

void RunServer(const Options& options) {
  GiveLargeBlocksBack();
  // Writing to a connection that the peer has closed raises SIGPIPE, which by default ends the
  // process. Ignored, it leaves that one write to fail with an error.
  std::signal(SIGPIPE, SIG_IGN);
  platform::AllowManyDescriptors();
  // The service's callbacks refer to the clock and the verifier. Both are declared before it and
  // so are destroyed after it; keep this order.
  const SystemTime time;
  IdTokenVerifier verifier(options.issuer, options.client_id, time);
  BackendService service(OpenStore(options.store),
                         {.now = [&] { return time.Utc(); },
                          .verify = [&](const auto& credential) { return verifier.Verify(credential); },
                          .limits = options.limits});
  Serve(service, options.host, options.port, options.admission, [](const std::string& address) {
    fmt::print("Listening on {}\n", address);
    // Output to a pipe or file is buffered in blocks, so without the flush a program waiting for
    // this line might not see it while the server runs.
    std::fflush(stdout);
  });
}

void LoadContent(const Options& options) {
  // The file is read and parsed before the store is opened, so an exception from either leaves the
  // store untouched.
  const auto content = platform::Json::Parse(platform::DiskFileSystem().Read(options.content_file).value());
  BackendService(OpenStore(options.store), {.now = [] { return SystemTime().Utc(); }}).LoadContent(content);
}

int Run(int argc, char** argv) {
  Options options;
  CLI::App parser("The hosted backend of Resonel.", "resonel-backend");
  // Exactly one subcommand must be given, which is why the choice at the end needs to ask only
  // whether it was "serve".
  parser.require_subcommand(1);

  CLI::App* serve = parser.add_subcommand("serve", "Serve devices until SIGTERM");
  serve->add_option_function<std::string>(
      "--listen", [&](const std::string& text) { ReadListenAddress(text, options); },
      "HOST:PORT (127.0.0.1:8750)");
  serve->add_option("--issuer", options.issuer, "The OpenID Connect issuer")
      ->check([](const std::string& url) {
        // A check returns an empty text to accept the value, or the message to refuse it with.
        return platform::IsConfidentialHttp(url) ? "" : "expected https://...";
      })
      ->capture_default_str();
  serve->add_option("--client-id", options.client_id,
                    "The app's client id there; without one, all are anonymous");
  Limits& limits = options.limits;
  // The tuples hold pointers into the options, so parsing writes straight into the limits that
  // RunServer passes on. These sizes must be positive, while the rates in the next loop may be 0,
  // which lifts the bound.
  for (const auto& [name, bytes, what] : {
           std::tuple("--largest-value", &limits.largest_value, "The bytes of one value that a user writes"),
           std::tuple("--largest-write", &limits.largest_write, "The bytes of one user's write"),
           std::tuple("--largest-node", &limits.largest_node, "The bytes that one user may keep"),
       }) {
    serve->add_option(name, *bytes, what)->check(CLI::PositiveNumber)->capture_default_str();
  }
  for (const auto& [name, bytes, what] : {
           std::tuple("--sent-per-second", &limits.sent_per_second,
                      "The bytes of requests a second that one user's devices send, beyond twice that at "
                      "once; 0 for no bound"),
           std::tuple(
               "--heard-per-second", &limits.heard_per_second,
               "The bytes a second that one user's listeners are sent, beyond twice that at once; 0 for "
               "no bound"),
       }) {
    serve->add_option(name, *bytes, what)->check(CLI::NonNegativeNumber)->capture_default_str();
  }

  Admission& admission = options.admission;
  serve
      ->add_option("--connections", admission.connections, "Connections open at once, of all; 0 for no bound")
      ->capture_default_str();
  serve
      ->add_option("--connections-per-address", admission.per_address.connections,
                   "Connections open at once from one address; 0 for no bound")
      ->capture_default_str();
  serve
      ->add_option("--sign-ins-per-address", admission.per_address.sign_ins,
                   "Sign-ins a minute from one address; 0 for no bound")
      ->capture_default_str();
  // The field is a duration, so a function converts the number of seconds. No default is captured
  // for such an option, so the help text states the 120 itself and has to be kept in step with
  // Admission.
  serve
      ->add_option_function<int>(
          "--sign-in-within", [&](int seconds) { admission.sign_in_within = std::chrono::seconds(seconds); },
          "Seconds after which a connection that has named no account ends; 0 for never (120)")
      ->check(CLI::NonNegativeNumber);
  serve
      ->add_option("--trusted-proxy", admission.trusted_proxies,
                   "An address of a proxy whose X-Forwarded-For names its clients; may be given again")
      ->check([](const std::string& text) {
        // With an error code, make_address reports a bad address instead of throwing, so the
        // parser can show it as a usage error.
        boost::system::error_code error;
        boost::asio::ip::make_address(text, error);
        return error ? "expected an IP address" : "";
      });

  CLI::App* load =
      parser.add_subcommand("load", "Set the quotes, the congratulation texts and the configuration");
  load->add_option("file", options.content_file, "A JSON file")->required()->check(CLI::ExistingFile);

  // Both commands write to the same field, which is unambiguous because only one of them can be
  // given.
  for (CLI::App* command : {serve, load}) {
    command->add_option("--store", options.store, "A SQLite file or a postgresql:// address")->required();
  }
  try {
    parser.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives as a ParseError. The parser prints the text and returns 0
    // for it, so help counts as success, while each real mistake gives 2 whatever code the parser
    // has for it.
    return parser.exit(error) == 0 ? EXIT_SUCCESS : kBadUsage;
  }

  serve->parsed() ? RunServer(options) : LoadContent(options);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace resonel::backend

// Failures thrown by either command, such as a store name that OpenStore refuses, end here as one
// line on stderr and a failing status. Usage errors have been dealt with in Run.
int main(int argc, char** argv) {
  try {
    return resonel::backend::Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "resonel-backend: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
