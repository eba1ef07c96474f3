#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

namespace resonel::backend {

// Paces what each account moves, by its bytes: the values that its listeners are sent, or the requests that
// its devices send. Each account has a budget, which refills at `rate` bytes a second up to `burst`. While it
// is spent, the account's next one waits (and a listener hears the changes meanwhile as one); what one takes
// may leave the budget below zero, so the larger it is, the longer the next waits. With a rate of 0 nothing
// ever waits. Any thread may call it.
class Pacer {
 public:
  using Clock = std::chrono::steady_clock;

  Pacer(size_t rate, size_t burst, std::function<Clock::time_point()> now = Clock::now);

  // How long the account's next one has to wait; zero when it may go now.
  Clock::duration Wait(const std::string& account);
  // Takes what one cost from the account's budget.
  void Spend(const std::string& account, size_t bytes);

 private:
  struct Budget {
    double bytes;
    Clock::time_point at;
  };

  // Brought up to `now`. A budget that is full again is as good as none, and may go.
  double Refill(Budget& budget, Clock::time_point now) const;

  const double rate_, burst_;
  const std::function<Clock::time_point()> now_;
  std::mutex mutex_;
  std::unordered_map<std::string, Budget> budgets_;  // of the accounts that have spent lately
};

}  // namespace resonel::backend
