#pragma once

#include <optional>
#include <set>
#include <string>

#include "core/record/history.h"

namespace resonel {

// Which history record a session that has just ended is added to.
//
// A session that starts soon after the latest record ended joins it, so that pauses, replays and trips to the
// background do not split one meditation into many records. But where two devices each extend one record
// from the length that they last saw, only the longer result can stand once they meet: neither copy tells
// what the other added. So a record grows only on the device, and in the run, that made it; a session after
// any other record is a record of its own. The file and the cloud hold what they held before, and an older
// app reads them as it did.
class SessionJoins {
 public:
  // This run has made the record.
  void Made(const std::string& key) { made_.insert(key); }

  // The key of the record that `session` joins, or none where it is to be a record of its own. It has ended
  // at its stamp; `stored_in_part` says that a part of it is stored already, which it then joins whatever the
  // gap.
  std::optional<std::string> RecordToJoin(const History& history, const HistoryRecord& session,
                                          bool stored_in_part) const;

 private:
  std::set<std::string> made_;
};

}  // namespace resonel
