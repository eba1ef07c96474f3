#pragma once

#include <boost/asio/ip/address.hpp>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace resonel::backend {

// What one address may take of the service, so that one client cannot fill it:
// - at most `connections` open at once;
// - `sign_ins` sign-ins, each of which stores a token and most of which make an account; they come back
//   evenly over a minute, so that a burst of that many is taken and a steady flood gets one every
//   60/`sign_ins` seconds.
// Zero bounds nothing. Any thread may call it.
class AddressBounds {
 public:
  using Clock = std::chrono::steady_clock;

  struct Settings {
    size_t connections = 64;
    size_t sign_ins = 30;  // a minute
  };

  explicit AddressBounds(Settings settings, std::function<Clock::time_point()> now = Clock::now)
      : settings_(settings), now_(std::move(now)) {}

  // Counts a connection of the address, unless it has as many as it may.
  bool Connect(const std::string& address);
  void Disconnect(const std::string& address);
  // Takes one of the address's sign-ins, unless none is left.
  bool SignIn(const std::string& address);

  const Settings& settings() const { return settings_; }

 private:
  struct Allowance {
    double left;
    Clock::time_point when;
  };

  const Settings settings_;
  const std::function<Clock::time_point()> now_;
  std::mutex mutex_;
  std::map<std::string, size_t, std::less<>> connections_;
  std::map<std::string, Allowance, std::less<>> sign_ins_;
  Clock::time_point last_sweep_;
};

// An IPv4 address that came by way of an IPv6 socket, as itself; any other as it is.
boost::asio::ip::address Unmapped(const boost::asio::ip::address& address);

// What bounds count a client by: an IPv4 address as it is, an IPv6 address by its /64 network, which one
// subscriber usually holds whole.
std::string BoundedAddress(const boost::asio::ip::address& address);

// The client's address of a connection from a trusted proxy: the last entry of X-Forwarded-For, which the
// proxy added. Nothing when the header is missing or its last entry is no address.
std::optional<boost::asio::ip::address> ForwardedAddress(std::string_view forwarded_for);

}  // namespace resonel::backend
