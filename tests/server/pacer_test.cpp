#include "backend/pacer.h"

#include <gmock/gmock.h>

namespace resonel::backend {
namespace {

using namespace std::chrono_literals;

TEST(Pacer, LetsABurstGoThenMakesTheNextWaitForWhatTheLastTook) {
  Pacer::Clock::time_point now{};
  Pacer pacer(/*rate=*/1000, /*burst=*/2000, [&] { return now; });
  EXPECT_EQ(pacer.Wait("a"), 0s);
  pacer.Spend("a", 1500);
  EXPECT_EQ(pacer.Wait("a"), 0s);
  pacer.Spend("a", 4500);  // one large value goes, and leaves the budget 4,000 short
  EXPECT_EQ(pacer.Wait("b"), 0s) << "each account has a budget of its own";
  const Pacer::Clock::duration wait = pacer.Wait("a");
  EXPECT_GT(wait, 3999ms);
  EXPECT_LT(wait, 4002ms);

  now += 3s;
  EXPECT_GT(pacer.Wait("a"), 999ms);
  now += 1s + 2ms;
  EXPECT_EQ(pacer.Wait("a"), 0s);
  now += 1h;  // a budget refills to the burst, never beyond it
  pacer.Spend("a", 2000);
  EXPECT_GT(pacer.Wait("a"), 0s);

  Pacer unbounded(0, 0, [&] { return now; });
  unbounded.Spend("a", 1 << 30);
  EXPECT_EQ(unbounded.Wait("a"), 0s);
}

TEST(Pacer, ForgetsTheAccountsWhoseBudgetsAreFullAgain) {
  Pacer::Clock::time_point now{};
  Pacer pacer(1000, 1000, [&] { return now; });
  for (int i = 0; i < 5000; ++i) {
    pacer.Spend(std::to_string(i), 2000);
    now += 10ms;
  }
  EXPECT_GT(pacer.Wait("4999"), 0s);
  EXPECT_EQ(pacer.Wait("0"), 0s);
}

}  // namespace
}  // namespace resonel::backend
