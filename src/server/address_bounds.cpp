/*
 * Bounds clients by a text key: Connect and Disconnect keep a count of open connections, and
 * SignIn draws on an allowance that refills with time. One mutex guards both maps. Each Connect
 * that returned true needs one Disconnect with the same key, or the count stays too high. The free
 * functions find a client's address and turn it into such a key.
 */
#include "server/address_bounds.h"

#include <algorithm>

namespace resonel::backend {
namespace {

constexpr auto kRefill = std::chrono::minutes(1);  // for all of an address's sign-ins
constexpr size_t kSweepAbove = 4096;               // addresses, before those whose sign-ins are all back go
constexpr auto kSweepEvery = std::chrono::seconds(1);

std::string_view Trimmed(std::string_view text) {
  const size_t start = text.find_first_not_of(" \t");
  if (start == text.npos) return {};
  return text.substr(start, text.find_last_not_of(" \t") + 1 - start);
}

}  // namespace

bool AddressBounds::Connect(const std::string& address) {
  const std::lock_guard lock(mutex_);
  size_t& open = connections_[address];
  if (settings_.connections != 0 && open >= settings_.connections) {
    if (open == 0) connections_.erase(address);
    return false;
  }
  ++open;
  return true;
}

void AddressBounds::Disconnect(const std::string& address) {
  const std::lock_guard lock(mutex_);
  const auto found = connections_.find(address);
  // Erasing at zero limits the map to addresses with open connections. An unknown address is
  // ignored, so no count wraps below zero.
  if (found != connections_.end() && --found->second == 0) connections_.erase(found);
}

bool AddressBounds::SignIn(const std::string& address) {
  if (settings_.sign_ins == 0) return true;
  const std::lock_guard lock(mutex_);
  const Clock::time_point now = now_();
  const double most = static_cast<double>(settings_.sign_ins);
  // Works out the allowance at this moment without storing it. With 30 sign-ins a minute, 2 left
  // and 10 seconds gone, it is 2 + 30 * 10 / 60 = 7; it never exceeds 30.
  const auto refilled = [&](const Allowance& allowance) {
    return std::min(most,
                    allowance.left + most * std::chrono::duration<double>(now - allowance.when) / kRefill);
  };
  // A full allowance is what a new address would get, so dropping it changes nothing. The sweep
  // visits the whole map under the lock, hence the pause between two of them.
  if (sign_ins_.size() > kSweepAbove && now - last_sweep_ >= kSweepEvery) {
    last_sweep_ = now;
    std::erase_if(sign_ins_, [&](const auto& entry) { return refilled(entry.second) == most; });
  }
  const auto [found, added] = sign_ins_.try_emplace(address, Allowance{most, now});
  Allowance& allowance = found->second;
  // Stored with the new time even when the sign-in is refused, so no interval is credited twice
  // and fractions add up: 0.5 is refused now, and a second later, at 30 a minute, it has become 1.
  allowance = {refilled(allowance), now};
  if (allowance.left < 1) return false;
  allowance.left -= 1;
  return true;
}

boost::asio::ip::address Unmapped(const boost::asio::ip::address& address) {
  if (!address.is_v6() || !address.to_v6().is_v4_mapped()) return address;
  return boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, address.to_v6());
}

std::string BoundedAddress(const boost::asio::ip::address& address) {
  // A mapped IPv4 address must be unwrapped first: its first 8 bytes are all zero, so every such
  // client would otherwise share one /64 key.
  const boost::asio::ip::address plain = Unmapped(address);
  if (plain.is_v4()) return plain.to_string();
  boost::asio::ip::address_v6::bytes_type bytes = plain.to_v6().to_bytes();
  std::fill(bytes.begin() + 8, bytes.end(), 0);
  return boost::asio::ip::address_v6(bytes).to_string() + "/64";
}

std::optional<boost::asio::ip::address> ForwardedAddress(std::string_view forwarded_for) {
  const size_t comma = forwarded_for.rfind(',');
  std::string last(Trimmed(comma == forwarded_for.npos ? forwarded_for : forwarded_for.substr(comma + 1)));
  // IPv6 addresses may come in brackets, which make_address does not accept. An empty entry fails
  // to parse as well and gives nothing.
  if (last.starts_with('[') && last.ends_with(']')) last = last.substr(1, last.size() - 2);
  boost::system::error_code error;
  const boost::asio::ip::address address = boost::asio::ip::make_address(last, error);
  if (error) return std::nullopt;
  return address;
}

}  // namespace resonel::backend
