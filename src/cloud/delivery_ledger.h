#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "core/record/player_data.h"
#include "platform/json/json.h"

namespace resonel {

// The stamps of the record that follow the server's. The root is last, because adopting it saves the file.
enum class SyncedStamp { History, Stats, Messaging, ReviewPopup, ReviewSubmission, Root };

inline constexpr std::array kSyncedStamps{SyncedStamp::History,          SyncedStamp::Stats,
                                          SyncedStamp::Messaging,        SyncedStamp::ReviewPopup,
                                          SyncedStamp::ReviewSubmission, SyncedStamp::Root};

Stamp& StampOf(PlayerData& record, SyncedStamp which);

// Knows which local changes have reached one account's cloud record.
//
// A stamp that the server announces may stem from another device, or from a write of ours that did not carry
// the change. So a placeholder that goes out is swapped for a copy of its own: a later change puts the shared
// one back, and only the very copy that was delivered may give way to the server's time.
class DeliveryLedger {
 public:
  // What one write carries.
  struct Parcel {
    std::vector<std::pair<SyncedStamp, Stamp>> placeholders;
    platform::Json history_records;
  };

  // ---- History records

  // Leaves the record to the next upload of the history section.
  void MarkUnsent(const std::string& key, PlayerData& live);
  // Of the live records, exactly those are unsent that `cloud` does not hold as they are.
  void CompareHistory(const History& live, const History& cloud);
  bool HasUnsentHistory() const { return !unsent_history_.empty(); }
  // The section with its unsent records only. An old copy of the others could shorten what another device
  // has extended since.
  History UnsentPart(const History& live) const;

  // ---- Writes

  // `update` has just been built from `live`. Its history records count as sent from here on: the outbox
  // keeps them, and a second copy could arrive after another device has extended the first.
  Parcel Dispatch(const platform::Json& update, PlayerData& live);
  void Delivered(const Parcel& parcel);
  // Marks the history records as changed again, unless a later write has taken their place.
  void Refused(const Parcel& parcel, PlayerData& live);

  // ---- The server's stamps

  void Hear(SyncedStamp which, Stamp stamp) { lines_[Index(which)].heard = std::move(stamp); }
  // Gives `live` the last stamp heard, if that is later and hides no unsent change.
  bool Adopt(SyncedStamp which, PlayerData& live) const;

 private:
  struct Line {
    Stamp delivered;
    Stamp heard;
  };

  static size_t Index(SyncedStamp which) { return static_cast<size_t>(which); }

  std::array<Line, kSyncedStamps.size()> lines_;
  std::set<std::string> unsent_history_;
};

}  // namespace resonel
