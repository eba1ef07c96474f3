/*
 * Checks a record that has been read and repairs it in place. Times come first: those outside the
 * calendar are replaced by a fallback. Then history entries and reminder rows with a fault are
 * dropped whole, while the others stay as they were. Each loss is logged before the value goes, so
 * the log still shows what it was.
 */
#include "core/record/record_bounds.h"

#include <string>
#include <vector>

#include "engine/base/log.h"

namespace resonel::record_bounds {
namespace {

// 9999-12-31 23:59:59.999 UTC.
constexpr int64_t kLastMillisecond = 253'402'300'799'999;

// Only a stamp holding a 64-bit number can fail. One with no value or with another kind of value
// passes, so placeholders are left alone.
bool HoldsNoTime(const Stamp& stamp) {
  const Stamp::Value* value = stamp.value();
  return value && std::holds_alternative<int64_t>(*value) && !IsTime(std::get<int64_t>(*value));
}

void Forget(Stamp& stamp, const Stamp& in_its_place, std::string_view source, std::string_view name) {
  if (!HoldsNoTime(stamp)) return;
  Log::Warning("{} forgets the time [{}] of {}", source, stamp.Milliseconds(), name);
  stamp = in_its_place;
}

// Zero is within the range, so an unset time passes without a warning.
void Forget(int64_t& time, std::string_view source, std::string_view name) {
  if (IsTime(time)) return;
  Log::Warning("{} forgets the time [{}] of {}", source, time, name);
  time = 0;
}

}  // namespace

bool IsTime(int64_t unix_milliseconds) {
  return unix_milliseconds >= 0 && unix_milliseconds <= kLastMillisecond;
}

// Gives the first fault found. The kind of stamp is checked first because std::get would throw on
// another kind.
const char* FaultOf(const HistoryRecord& entry) {
  const Stamp::Value* stamp = entry.oTimeStamp.value();
  if (!stamp || !std::holds_alternative<int64_t>(*stamp)) return "its stamp is no time";
  if (!IsTime(std::get<int64_t>(*stamp))) return "its stamp lies outside the calendar";
  if (entry.LenghtInSeconds < 0) return "its length is negative";
  // Exactly 86400 seconds still passes; 86401 does not.
  if (entry.LenghtInSeconds > kLongestEntrySeconds) return "it is longer than a day";
  const int type = static_cast<int>(entry.HistoryType);
  // Relies on Meditation and Mantra being the lowest and highest types: one added after Mantra
  // would have its entries dropped until this bound moves.
  if (type < static_cast<int>(eHistoryType::Meditation) || type > static_cast<int>(eHistoryType::Mantra)) {
    return "its type is unknown";
  }
  return nullptr;
}

const char* FaultOf(const Messaging::ReminderDate& row) {
  if (row.Hour() < 0 || row.Hour() > 23) return "its hour is none of the day's";
  if (row.Minute() < 0 || row.Minute() > 59) return "its minute is none of the hour's";
  return nullptr;
}

void HoldToWhatCanBe(PlayerData& record, std::string_view source) {
  const Stamp& unconfirmed = Stamp::Placeholder();
  Forget(record.oTimeStamp, unconfirmed, source, "the record");
  Forget(record.lTimeStampLast, source, "the last change");
  PlayerStats& stats = record.playerStats;
  Forget(stats.oTimeStamp, unconfirmed, source, "the statistics");
  // The review times fall back to a new record's value, not the placeholder, which is what
  // oReviewSubmissionTimeUpdate sets and would look like a review just submitted.
  Forget(stats.oReviewSubmissionTime, PlayerStats().oReviewSubmissionTime, source, "the review");
  Forget(stats.oReviewPopupLastShown, PlayerStats().oReviewPopupLastShown, source, "the review's prompt");
  Forget(record.history.oTimeStamp, unconfirmed, source, "the history");
  Messaging& messaging = record.messaging;
  Forget(messaging.oTimeStamp, unconfirmed, source, "the affirmation");
  Forget(messaging.lValueWritten, source, "the affirmation written here");
  Forget(messaging.lValueTime, source, "the affirmation's writing");

  // Keys are gathered first so that the map does not change while the loop walks it.
  std::vector<std::string> faulty;
  for (const auto& [key, entry] : record.history.HistoryRecords) {
    if (const char* fault = FaultOf(entry)) {
      Log::Warning("{} leaves out the record [{}]: [{}]", source, key, fault);
      faulty.push_back(key);
    }
  }
  for (const std::string& key : faulty) record.history.HistoryRecords.Erase(key);

  if (!messaging.ReminderDataExists()) return;
  std::vector<Messaging::ReminderDate> rows;
  for (const Messaging::ReminderDate& row : messaging.ReminderDates()) {
    if (const char* fault = FaultOf(row)) {
      Log::Warning("{} leaves out the reminder at [{}:{}]: [{}]", source, row.Hour(), row.Minute(), fault);
    } else {
      rows.push_back(row);
    }
  }
  // Written back only if a row was dropped: three rows with one at hour 99 become two. If none is
  // left, the schedule stays present but empty.
  if (rows.size() != messaging.ReminderDates().size()) messaging.SetReminderDates(std::move(rows));
}

}  // namespace resonel::record_bounds
