#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

namespace resonel::backend {

// How fast the listeners of one account are sent their values. Each account has a budget of bytes, which
// refills at `rate` bytes a second up to `burst`. A listener's next value waits while the budget is spent,
// and the changes meanwhile come as one; what a value takes may leave the budget below zero, so the larger
// it is, the longer the next waits. With a rate of 0 nothing ever waits. Any thread may call it.
class EventPacer {
 public:
  using Clock = std::chrono::steady_clock;

  EventPacer(size_t rate, size_t burst, std::function<Clock::time_point()> now = Clock::now);

  // How long the account's next value has to wait; zero when it may be read and sent now.
  Clock::duration Wait(const std::string& account);
  // Takes what a value cost from the account's budget.
  void Spend(const std::string& account, size_t bytes);

 private:
  struct Budget {
    double bytes;
    Clock::time_point at;
  };

  // Brought up to `now`. A budget that is full again is as good as none, and goes.
  double Refill(Budget& budget, Clock::time_point now) const;

  const double rate_, burst_;
  const std::function<Clock::time_point()> now_;
  std::mutex mutex_;
  std::unordered_map<std::string, Budget> budgets_;  // of the accounts that have spent lately
};

}  // namespace resonel::backend
