/*
 * Checks the limits a server keeps for each client address, on open connections and on sign-ins
 * per minute, and how an address is chosen and shortened before it is counted. Time comes from a
 * local variable, so the minute passes without waiting.
 */
#include "server/address_bounds.h"

#include <gmock/gmock.h>

namespace resonel::backend {
namespace {

using namespace std::chrono_literals;

TEST(AddressBounds, TakesABurstOfSignInsAndThenOneEachShareOfTheMinute) {
  AddressBounds::Clock::time_point now{};
  AddressBounds bounds({.connections = 2, .sign_ins = 3}, [&] { return now; });
  const auto sign_ins = [&](const std::string& address) {
    int taken = 0;
    while (bounds.SignIn(address)) ++taken;
    return taken;
  };
  EXPECT_EQ(sign_ins("192.0.2.1"), 3);
  EXPECT_EQ(sign_ins("192.0.2.2"), 3);
  // Three a minute means one each 20 seconds. Nothing is due at 19, and the refused attempts cost
  // nothing, as one is granted at 20. After an hour the allowance is still capped at 3.
  now += 19s;
  EXPECT_EQ(sign_ins("192.0.2.1"), 0);
  now += 1s;
  EXPECT_EQ(sign_ins("192.0.2.1"), 1);
  now += 1h;
  EXPECT_EQ(sign_ins("192.0.2.1"), 3);

  EXPECT_TRUE(bounds.Connect("192.0.2.1"));
  EXPECT_TRUE(bounds.Connect("192.0.2.1"));
  EXPECT_FALSE(bounds.Connect("192.0.2.1"));
  EXPECT_TRUE(bounds.Connect("192.0.2.2"));
  bounds.Disconnect("192.0.2.1");
  EXPECT_TRUE(bounds.Connect("192.0.2.1"));

  // Zero means no limit, not that nothing is allowed.
  AddressBounds open({.connections = 0, .sign_ins = 0});
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(open.Connect("192.0.2.1") && open.SignIn("192.0.2.1"));
}

TEST(AddressBounds, CountsAClientByItsAddressOrItsNetwork) {
  const auto bounded = [](const char* text) { return BoundedAddress(boost::asio::ip::make_address(text)); };
  EXPECT_EQ(bounded("192.0.2.7"), "192.0.2.7");
  EXPECT_EQ(bounded("::ffff:192.0.2.7"), "192.0.2.7");
  // IPv6 clients count by the first four groups, so changing the rest of the address gains no new
  // allowance. An IPv4 address written in IPv6 form counts as the IPv4 one.
  EXPECT_EQ(bounded("2001:db8:1:2:aaaa::1"), bounded("2001:db8:1:2:bbbb::2"));
  EXPECT_NE(bounded("2001:db8:1:2::1"), bounded("2001:db8:1:3::1"));

  const struct {
    const char* header;
    const char* client;  // or null for none
  } cases[] = {
      {"192.0.2.7", "192.0.2.7"},
      {"203.0.113.1, 192.0.2.7", "192.0.2.7"},
      {"203.0.113.1,2001:db8::7 ", "2001:db8::7"},
      {"[2001:db8::7]", "2001:db8::7"},
      {"192.0.2.7, unknown", nullptr},
      {"", nullptr},
  };
  for (const auto& [header, client] : cases) {
    const auto forwarded = ForwardedAddress(header);
    EXPECT_EQ(forwarded ? forwarded->to_string() : "", client ? client : "") << header;
  }
}

}  // namespace
}  // namespace resonel::backend
