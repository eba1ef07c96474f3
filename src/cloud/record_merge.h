#pragma once

#include <functional>

#include "core/record/player_data.h"

// The rules by which two copies of the record become one. Each changes and stamps the cloud's copy, `server`.
namespace resonel::record_merge {

// Told each notable thing that the merge does.
using JobReport = std::function<void(const char* job)>;

// Adds the records that the server lacks, and never lets one get shorter. True when it changed anything.
bool MergeHistory(History& server, const History& local);

// The larger total, and never less than the seconds of the two histories together.
int32_t MergedTotal(const PlayerData& server, const PlayerData& local);

// A text that the cloud has yet to take counts as written no later than `backend_now_ms`, when it would.
void BoundTextTime(Messaging& local, int64_t backend_now_ms);

// Two copies of one account's record. Where their statistics differ, the onboarding log keeps the rows of
// both: the log that the rules take first, then the other's rows that it lacks.
void MergeCopies(PlayerData& server, const PlayerData& local, bool localIsOlder, const JobReport& report);

// The record of an anonymous account is added to that of the account which replaces it.
void AddAnonymousRecord(PlayerData& server, const PlayerData& local);

// Whether the server holds sessions, minutes, onboarding rows or an affirmation that the local copy has not
// seen.
bool HasNews(const PlayerData& server, const PlayerData& local);

}  // namespace resonel::record_merge
