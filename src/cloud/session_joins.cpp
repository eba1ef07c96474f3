#include "cloud/session_joins.h"

#include <chrono>

namespace resonel {
namespace {

using std::chrono::milliseconds;

constexpr std::chrono::minutes kLongestJoinedGap(7);

// A record is stamped with its end. Stamps are compared in UTC: local times jump twice a year.
milliseconds EndOf(const HistoryRecord& record) { return milliseconds(record.lTimeStamp()); }

milliseconds StartOf(const HistoryRecord& record) {
  return EndOf(record) - std::chrono::seconds(record.LenghtInSeconds);
}

}  // namespace

std::optional<std::string> SessionJoins::RecordToJoin(const History& history, const HistoryRecord& session,
                                                      bool stored_in_part) const {
  const std::string* latest_key = nullptr;
  const HistoryRecord* latest = nullptr;
  for (const auto& [key, record] : history.HistoryRecords) {
    if (!made_.contains(key) || (latest && EndOf(record) <= EndOf(*latest))) continue;
    latest_key = &key;
    latest = &record;
  }
  if (!latest) return std::nullopt;
  if (!stored_in_part && StartOf(session) - EndOf(*latest) > kLongestJoinedGap) return std::nullopt;
  return *latest_key;
}

}  // namespace resonel
