/*
 * Merges pairs of player records in memory and checks the outcome, without an app or a backend.
 * The server copy is both input and result, while the local copy brings the changes of one device.
 * Besides the merged data, a merge names follow-up jobs through a callback, and the fixture
 * collects them. Tests begin with two equal copies and change only the fields in question, so a
 * difference in the result comes from those fields.
 */
#include "cloud/record_merge.h"

#include <gmock/gmock.h>

namespace resonel::record_merge {
namespace {

using enum eOnboardingState;
using testing::ElementsAre;

HistoryRecord Session(int64_t end, int length) {
  HistoryRecord session;
  session.oTimeStamp = Stamp::At(end);
  session.LenghtInSeconds = length;
  return session;
}

// In the tables 0 stands for a section without a server stamp: StampAt(0) gives the placeholder,
// StampAt(200) a confirmed time.
Stamp StampAt(int64_t time) { return time ? Stamp::At(time) : Stamp::Placeholder(); }

class RecordMerge : public testing::Test {
 protected:
  RecordMerge() { Reset(); }

  // Two copies that agree, and that the cloud has confirmed at 100.
  void Reset() {
    // Loops call this for each row, because Merge leaves its result in server and jobs keeps
    // growing.
    server = {};
    server.history.oTimeStamp = server.messaging.oTimeStamp = server.playerStats.oTimeStamp = Stamp::At(100);
    // Copied only after the stamps are set. Equal stamps are what makes the two copies agree.
    local = server;
    jobs.clear();
  }
  // Which copy is older is told by the caller and not worked out from the section stamps, so a
  // test may set the two independently.
  void Merge(bool localIsOlder = false) {
    MergeCopies(server, local, localIsOlder, [this](const char* job) { jobs.push_back(job); });
  }

  PlayerData server, local;
  std::vector<std::string> jobs;
};

TEST_F(RecordMerge, ARecordUnderOneKeyNeverGetsShorter) {
  const struct {
    const char* local_is;
    int64_t local_end;
    int local_length;
    // The expected end and length. A shorter local session changes nothing, even if it ended
    // later: 6000/30 against 5000/60 stays 5000/60. A longer one brings its length together with
    // the later of both ends, so 4000/90 against 5000/60 gives 5000/90.
    int64_t end;
    int length;
  } cases[] = {{"the same", 5000, 60, 5000, 60},
               {"later and longer", 6000, 90, 6000, 90},
               {"later but shorter", 6000, 30, 5000, 60},
               {"earlier and shorter", 4000, 30, 5000, 60},
               {"earlier but longer", 4000, 90, 5000, 90}};
  for (const auto& [local_is, local_end, local_length, end, length] : cases) {
    SCOPED_TRACE(local_is);
    Reset();
    server.history.HistoryRecords["k"] = Session(5000, 60);
    local.history.HistoryRecords["k"] = Session(local_end, local_length);
    Merge();
    EXPECT_EQ(server.history.HistoryRecords["k"].lTimeStamp(), end);
    EXPECT_EQ(server.history.HistoryRecords["k"].LenghtInSeconds, length);
    // The confirmed stamp gives way to the placeholder only if the merge changed the history. Each
    // row that changes something ends with a length other than 60, so the length can serve as the
    // test.
    EXPECT_EQ(server.history.oTimeStamp.IsPlaceholder(), length != 60);
  }
}

// Both copies have an address, but only the older one has a name. The newer address must win,
// while the newer copy's empty name must not erase "Ada".
TEST_F(RecordMerge, TheNewerCopyNamesThePlayerUnlessItsTextIsEmpty) {
  for (const bool localIsOlder : {true, false}) {
    Reset();
    server.email = "cloud@example.org";
    local.email = "local@example.org";
    (localIsOlder ? local : server).name = "Ada";
    Merge(localIsOlder);
    EXPECT_EQ(server.email, localIsOlder ? "cloud@example.org" : "local@example.org");
    EXPECT_EQ(server.name, "Ada");
  }
}

// By when each text was written; the cloud's section is stamped at 100, whenever its text was written.
TEST_F(RecordMerge, TheLaterAffirmationWins) {
  // A text's own time counts no later than the stamp of its section, if there is one. With {0, 50,
  // 50, 40} the cloud's text dates from 40 and the local one from 50, so the local one wins. With
  // {90, 0, 10'000, 95} the local time is cut to 90 and loses to 95. Without an own time the stamp
  // decides, and a tie at 100 stays with the cloud. An empty local text never wins.
  const struct {
    int64_t local_stamp, local_written, local_time, cloud_time;
    std::string local_text, merged;
  } cases[] = {{200, 0, 0, 0, "local", "local"},
               {0, 150, 0, 0, "local", "local"},
               {0, 50, 0, 0, "local", "cloud"},
               {0, 0, 0, 0, "local", "cloud"},
               {200, 0, 0, 0, "", "cloud"},
               {0, 150, 0, 0, "", "cloud"},
               {100, 0, 0, 0, "local", "cloud"},
               // The cloud's text went up long after it was written.
               {0, 50, 50, 40, "local", "local"},
               {0, 0, 60, 40, "local", "local"},
               // This device's clock ran ahead when it wrote the text that the server took at 90.
               {90, 0, 10'000, 95, "local", "cloud"},
               // A later change of the section on this device, by the switch, says nothing of its older text.
               {200, 0, 80, 90, "local", "cloud"},
               {0, 80, 80, 90, "local", "cloud"},
               // The clock of the device that wrote the cloud's text ran ahead of the server's, which took it
               // at 100.
               {0, 150, 150, 10'000, "local", "local"},
               {0, 90, 90, 10'000, "local", "cloud"}};
  for (const auto& [local_stamp, local_written, local_time, cloud_time, local_text, merged] : cases) {
    SCOPED_TRACE(fmt::format("{} {} {} {}", local_stamp, local_written, local_time, cloud_time));
    Reset();
    server.messaging.Value = "cloud";
    server.messaging.lValueTime = cloud_time;
    local.messaging.Value = local_text;
    local.messaging.oTimeStamp = StampAt(local_stamp);
    local.messaging.lValueWritten = local_written;
    local.messaging.lValueTime = local_time;
    // Read before the merge, so that the expectation rests on the input alone.
    const int64_t local_written_at = local.messaging.ValueWrittenAt();
    Merge();
    EXPECT_EQ(server.messaging.Value, merged);
    // The time goes with the text, so that the next device weighs it in the same way.
    EXPECT_EQ(server.messaging.ValueWrittenAt(), merged == "local" ? local_written_at
                                                 : cloud_time      ? std::min<int64_t>(cloud_time, 100)
                                                                   : 100);
    // A job is due only if the device must take over a text it does not have. Where the local text
    // wins, the device is already up to date.
    EXPECT_EQ(jobs.size(), merged != local_text ? 1u : 0u);
  }
}

// The backend's time now is 150.
TEST_F(RecordMerge, ATextThatTheCloudHasYetToTakeIsNoLaterThanTheBackendsTime) {
  // A time ahead of the backend's is cut, 10'000 to 150, and an earlier one such as 120 stays. In
  // the last row nothing waits to be taken, as lValueWritten is 0, so even 10'000 is left alone.
  const struct {
    int64_t written, time, bounded;
  } cases[] = {{10'000, 10'000, 150}, {120, 120, 120}, {0, 10'000, 10'000}};
  for (const auto& [written, time, bounded] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", written, time));
    Reset();
    local.messaging.lValueWritten = written;
    local.messaging.lValueTime = time;
    BoundTextTime(local.messaging, 150);
    EXPECT_EQ(local.messaging.lValueTime, bounded);
  }
}

TEST_F(RecordMerge, TheAccountThatReplacesAnAnonymousOneKeepsTheLaterAffirmation) {
  // The account's text counts as written at its section's stamp, 100. An anonymous text from 50
  // therefore loses and one from 150 wins.
  for (const int64_t written : {50, 150}) {
    Reset();
    server.messaging.Value = "account";
    local.messaging.Value = "anonymous";
    local.messaging.lValueWritten = written;
    AddAnonymousRecord(server, local);
    EXPECT_EQ(server.messaging.Value, written > 100 ? "anonymous" : "account");
  }
  // The account's text was uploaded at 100, but written before the anonymous one.
  Reset();
  server.messaging.Value = "account";
  server.messaging.lValueTime = 40;
  local.messaging.Value = "anonymous";
  local.messaging.lValueTime = 50;
  AddAnonymousRecord(server, local);
  EXPECT_EQ(server.messaging.Value, "anonymous");
  // The winning text brings its own time along, so a later merge does not compare it by the old
  // 40.
  EXPECT_EQ(server.messaging.lValueTime, 50);
}

TEST_F(RecordMerge, OnlyADeviceWithAScheduleHasASayOnTheReminderSwitch) {
  server.messaging.Active = true;
  // The local section now counts as changed, with its switch off. Without reminder dates that
  // switch must still not turn the cloud's off.
  local.messaging.oTimeStampUpdate();
  Merge();
  EXPECT_TRUE(server.messaging.Active);

  // There is no Reset in between. The only thing added is the schedule, so the schedule is what
  // gives the local switch its say.
  local.messaging.SetReminderDates({{8, 30, std::vector<bool>(7, true)}});
  Merge();
  EXPECT_FALSE(server.messaging.Active);
  EXPECT_EQ(server.messaging.ReminderDates(), local.messaging.ReminderDates());
}

TEST_F(RecordMerge, StatisticsAreMergedOnlyWhenTheirStampsDiffer) {
  // With equal stamps nothing is taken, not even a larger total. With different stamps the larger
  // total and the log are merged whichever side is later, but the review flag comes over only from
  // the later copy, stamped 200.
  const struct {
    int64_t local_stamp;
    int total;
    bool takes_review, takes_log;
  } cases[] = {
      {100, 600, false, false}, {200, 900, true, true}, {50, 900, false, true}, {0, 900, false, true}};
  for (const auto& [local_stamp, total, takes_review, takes_log] : cases) {
    SCOPED_TRACE(local_stamp);
    Reset();
    server.playerStats.MeditationTimeTotal = 600;
    local.playerStats.oTimeStamp = StampAt(local_stamp);
    local.playerStats.MeditationTimeTotal = 900;
    local.playerStats.AppVersion = 3430;
    local.playerStats.IsReviewSubmitedProbably = true;
    local.playerStats.OnboardingHistory = {SceneWelcome};
    Merge();
    EXPECT_EQ(server.playerStats.MeditationTimeTotal, total);
    EXPECT_EQ(server.playerStats.IsReviewSubmitedProbably, takes_review);
    EXPECT_EQ(server.playerStats.OnboardingHistory.size(), takes_log ? 1u : 0u);
    // The version is not carried over, even from a later copy.
    EXPECT_EQ(server.playerStats.AppVersion, 0);
  }
}

TEST_F(RecordMerge, TheTotalCountsEverySessionOfBothCopiesOnce) {
  using Lengths = std::map<std::string, int>;
  // In each row the expected total is the largest of three numbers: the two totals and the sum of
  // the merged history. In the fourth row the merged sessions are a = 250 and b = 300, and their
  // sum of 550 exceeds both 400 and 250. In the last row 120 + 265 = 385 equals the larger total,
  // which already counts session c. Adding c again would give 650.
  const struct {
    const char* what;
    int server_total;
    Lengths server_history;
    int local_total;
    Lengths local_history;
    int total;
  } cases[] = {
      {"one session more on each", 240, {{"a", 120}, {"b", 120}}, 240, {{"a", 120}, {"c", 120}}, 360},
      {"the cloud has met the other already",
       360,
       {{"a", 120}, {"b", 120}, {"c", 120}},
       240,
       {{"a", 120}, {"c", 120}},
       360},
      {"the larger total has the longer record", 300, {{"a", 300}}, 200, {{"a", 200}}, 300},
      {"the smaller total has the longer record", 400, {{"a", 100}, {"b", 300}}, 250, {{"a", 250}}, 550},
      {"seconds without a record stay", 130, {{"a", 120}}, 125, {{"a", 120}}, 130},
      {"never below the history", 0, {{"a", 200}}, 50, {{"b", 50}}, 250},
      {"the larger total counts a record that has not reached its history",
       385,
       {{"a", 120}},
       265,
       {{"c", 265}},
       385},
  };
  for (const auto& [what, server_total, server_history, local_total, local_history, total] : cases) {
    SCOPED_TRACE(what);
    // The total must not depend on which copy is the server's, so each row runs in both
    // directions.
    for (const bool swapped : {false, true}) {
      Reset();
      // Needed because statistics with equal stamps are not merged at all.
      local.playerStats.oTimeStampUpdate();
      PlayerData& one = swapped ? local : server;
      PlayerData& other = swapped ? server : local;
      one.playerStats.MeditationTimeTotal = server_total;
      other.playerStats.MeditationTimeTotal = local_total;
      for (const auto& [key, length] : server_history)
        one.history.HistoryRecords[key] = Session(5000, length);
      for (const auto& [key, length] : local_history)
        other.history.HistoryRecords[key] = Session(5000, length);
      Merge();
      EXPECT_EQ(server.playerStats.MeditationTimeTotal, total) << swapped;
    }
  }
}

TEST_F(RecordMerge, AFinishedOnboardingIsKeptWhicheverCopyHasIt) {
  server.playerStats.OnboardingHistory = {SceneWelcome};
  local.playerStats.OnboardingHistory = {FinishedAsOldUser};
  // The finished log has the older stamp, 50 against 100, and must be kept all the same.
  local.playerStats.oTimeStamp = Stamp::At(50);
  Merge();
  EXPECT_THAT(jobs, ElementsAre("IsOnboardingFinished change"));

  // The second merge builds on the result of the first. The finished log still leads, and the new
  // row joins at the end.
  local.playerStats.OnboardingHistory = {SceneHome};
  Merge();
  EXPECT_THAT(server.playerStats.OnboardingHistory, ElementsAre(FinishedAsOldUser, SceneWelcome, SceneHome));
}

// The log that the rules take keeps its order, and the rows that only the other holds follow it.
TEST_F(RecordMerge, EachRowOfEitherOnboardingLogIsKept) {
  using Log = std::vector<eOnboardingState>;
  // Rows are matched one for one and not by value alone. {SignUp, SceneHome} and {SignUp, SignUp}
  // share one SignUp, so the second SignUp is appended. A finished log leads, whichever copy has
  // it.
  const struct {
    const char* what;
    Log server_log, local_log, merged;
  } cases[] = {
      {"the cloud's has finished",
       {SignUp, PlayFinish, SceneFinishShow},
       {SignUp, PlayCancel},
       {SignUp, PlayFinish, SceneFinishShow, PlayCancel}},
      {"the device's has finished",
       {SignUp, PlayCancel},
       {SceneHome, SignUp, PlayFinish, SceneFinishShow},
       {SceneHome, SignUp, PlayFinish, SceneFinishShow, PlayCancel}},
      {"a step logged twice on one", {SignUp, SceneHome}, {SignUp, SignUp}, {SignUp, SceneHome, SignUp}},
  };
  for (const auto& [what, server_log, local_log, merged] : cases) {
    SCOPED_TRACE(what);
    Reset();
    server.playerStats.OnboardingHistory = server_log;
    local.playerStats.OnboardingHistory = local_log;
    local.playerStats.oTimeStampUpdate();
    // Has to be asked before the merge, which changes server.
    EXPECT_TRUE(HasNews(server, local));
    Merge();
    EXPECT_EQ(server.playerStats.OnboardingHistory, merged);
    local.playerStats.OnboardingHistory = merged;
    // Once the device holds the merged log there is nothing left to exchange. If this stayed true,
    // copies that agree would still count as different.
    EXPECT_FALSE(HasNews(server, local));
  }
}

TEST_F(RecordMerge, ALaterCopyWithAShorterOnboardingLogDoesNotShortenTheOther) {
  server.playerStats.OnboardingHistory = {SceneWelcome, SceneHome, ScenePlay};
  local.playerStats.OnboardingHistory = {SceneWelcome, SceneHome};
  local.playerStats.oTimeStampUpdate();
  Merge();
  EXPECT_THAT(server.playerStats.OnboardingHistory, ElementsAre(SceneWelcome, SceneHome, ScenePlay));
  // The server's log did not change, but the device still lacks ScenePlay, and that counts as news
  // too.
  EXPECT_TRUE(HasNews(server, local));
}

}  // namespace
}  // namespace resonel::record_merge
