#pragma once

#include "core/record/record_enums.h"
#include "core/record/section.h"
#include "engine/base/ordered_map.h"

namespace resonel::inline Olvex::inline Common {

// One entry of the meditation log. Its stamp is the end of the session.
struct HistoryRecord : Section {
  int LenghtInSeconds = 0;
  eHistoryType HistoryType = eHistoryType::Meditation;

  HistoryRecord() = default;
  // Stamped now, or at that time.
  HistoryRecord(int length, eHistoryType type);
  HistoryRecord(int length, eHistoryType type, const DateTime& time);

  DateTime TimeStamp() const { return oTimeStamp.LocalTime(); }
  int64_t lTimeStampInSeconds() const { return lTimeStamp() / 1000; }
  void oTimeStampReset() { oTimeStamp = Stamp::Placeholder(); }

  static constexpr std::string_view kClassName = "Olvex.Common.HistoryRecord";
  static void Fields(auto&& field) {
    field("oTimeStamp", "TS", &HistoryRecord::oTimeStamp);
    field("LenghtInSeconds", "L", &HistoryRecord::LenghtInSeconds);
    field("HistoryType", "T", &HistoryRecord::HistoryType);
  }
};

// The meditation log.
struct History : Section {
  // By the database's push key, or by a generated one where there was no cloud.
  OrderedMap<HistoryRecord> HistoryRecords;

  DateTime TimeStamp() const { return oTimeStamp.LocalTime(); }
  void oTimeStampUpdate() { oTimeStamp = Stamp::Placeholder(); }

  static constexpr std::string_view kClassName = "Olvex.Common.History";
  static void Fields(auto&& field) {
    field("oTimeStamp", "TS", &History::oTimeStamp);
    field("HistoryRecords", "HR", &History::HistoryRecords);
  }
};

}  // namespace resonel::inline Olvex::inline Common
