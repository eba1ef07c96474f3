#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/event.h"

namespace resonel::platform {

// What differs from one distribution of the app to the next. The defaults lead nowhere.
struct AppSettings {
  std::string store_host = "store.resonel.example";
  std::string package_identifier = "example.resonel.app";
  std::string support_address = "support@resonel.example";
  std::string partner_keywords[2] = {"partner-one.example", "partner-two.example"};
  // The app's OpenID Connect client; the embedded backend needs none.
  std::string google_client_id;
  // Without an address and a key, the reports stay on this machine. A key is 32 hexadecimal digits.
  struct Analytics {
    std::string url;
    std::string development_key;
    std::string production_key;
  } analytics;
  // Adds the developer overlay, the hidden panel and the error box to the scenes.
  bool dev_tools = false;

  std::string StorePage() const {
    return "https://" + store_host + "/store/apps/details?id=" + package_identifier;
  }
};

// The app's surroundings: where it keeps its files, how it was started, and the ways out of it.
class Device {
 public:
  virtual ~Device() = default;

  std::string app_version;
  std::filesystem::path data_folder;
  AppSettings settings;
  // The link the app was started with, or an empty text.
  std::string launch_link;
  // A link that arrives while the app runs.
  Event<const std::string&> link_received;
  // Raises link_received. In the first moments of a start nothing listens yet: then the link waits, in
  // turn, for the first listener to take it with TakeWaitingLinks.
  void ReceiveLink(const std::string& link);
  std::vector<std::string> TakeWaitingLinks() { return std::exchange(waiting_links_, {}); }

  // Whether the backend can be reached; without a probe it always can.
  bool Online() const { return !reachability || reachability(); }
  std::function<bool()> reachability;

  // Hands an https, http, mailto or market address to the system. Anything else is logged and ignored.
  void OpenAddress(const std::string& address);

 private:
  virtual void Open(const std::string& address) = 0;

  std::vector<std::string> waiting_links_;
};

}  // namespace resonel::platform
