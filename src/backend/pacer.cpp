/*
 * Keeps a byte budget for each account that has spent lately, and no entry for one whose budget
 * counts as full. No timer refills them: Wait and Spend first credit the time since the last look,
 * under one lock.
 */
#include "backend/pacer.h"

#include <algorithm>
#include <cmath>

namespace resonel::backend {

Pacer::Pacer(size_t rate, size_t burst, std::function<Clock::time_point()> now)
    : rate_(static_cast<double>(rate)), burst_(static_cast<double>(burst)), now_(std::move(now)) {}

double Pacer::Refill(Budget& budget, Clock::time_point now) const {
  const std::chrono::duration<double> since = now - budget.at;
  budget.bytes = std::min(burst_, budget.bytes + since.count() * rate_);
  budget.at = now;
  return budget.bytes;
}

Pacer::Clock::duration Pacer::Wait(const std::string& account) {
  if (rate_ == 0) return {};
  const std::lock_guard lock(mutex_);
  const auto found = budgets_.find(account);
  if (found == budgets_.end()) return {};
  const double bytes = Refill(found->second, now_());
  // The entry may go here because the lines below use only the copied number.
  if (bytes >= burst_) budgets_.erase(found);
  if (bytes > 0) return {};
  // Waits until one whole byte is there: at -499 bytes and a rate of 1000, (1 + 499) / 1000 gives
  // half a second. Rounding up keeps the caller from coming back too early.
  return std::chrono::ceil<Clock::duration>(std::chrono::duration<double>((1 - bytes) / rate_));
}

void Pacer::Spend(const std::string& account, size_t bytes) {
  if (rate_ == 0) return;
  const std::lock_guard lock(mutex_);
  const Clock::time_point now = now_();
  const auto [found, added] = budgets_.try_emplace(account, Budget{burst_, now});
  Refill(found->second, now);
  found->second.bytes -= static_cast<double>(bytes);
  // Those that have not spent for long enough to be full again are forgotten now and then.
  if (added && budgets_.size() % 1024 == 0) {
    for (auto it = budgets_.begin(); it != budgets_.end();) {
      it = Refill(it->second, now) >= burst_ ? budgets_.erase(it) : std::next(it);
    }
  }
}

}  // namespace resonel::backend
