/*
 * Checks when a session's length is written to the player's history and whether it extends the
 * latest entry or adds one. Some tests set the timer and save directly; others play a session and
 * send the app to the background at chosen moments. Stored lengths are whole seconds, so the list
 * of lengths shows both the number of entries and what was added to which.
 */
#include "cloud/cloud_manager.h"
#include "support/session_test.h"

namespace resonel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SessionHistory : public SessionTest {
 protected:
  static auto& entries() { return state().PlayerData->history.HistoryRecords; }

  // Callers pass times ending in .5, which keeps the whole second stored clear of a frame more or
  // less.
  void VisitBackgroundAt(double session_time, double seconds_away = 600) {
    WaitForSessionTime(session_time);
    app.Background();
    app.Wait(seconds_away);
    app.Foreground();
  }
};

TEST_F(SessionHistory, JoinsTheLatestEntryWithinSevenMinutesWhereThisRunMadeIt) {
  Open();
  // The timer of 600.9 counts as 600, so joining the entry of 100 gives 700, and otherwise 600
  // stands as a third entry. Exactly seven minutes still joins; one second more does not.
  const struct {
    std::chrono::seconds gap;
    bool made_here;
    std::vector<int> lengths;
  } cases[] = {{-1h, true, {700, 50}},
               {7min, true, {700, 50}},
               {7min + 1s, true, {100, 50, 600}},
               // Another device, or an earlier run, may be extending it too.
               {1min, false, {100, 50, 600}}};
  for (const auto& [gap, made_here, lengths] : cases) {
    SCOPED_TRACE(testing::Message() << gap.count() << " s, made here " << made_here);
    const DateTime now = DateTime::UtcNow();
    // The session is taken to have begun 600 seconds ago, and the gap lies between this entry's
    // time and that beginning. A negative gap puts the entry after it, which still joins.
    const HistoryRecord latest(100, eHistoryType::Meditation, now - 600s - gap);
    entries() = {};
    std::string key = "latest";
    if (made_here) {
      // Inserting through the manager is what marks the entry as made by this run; adding it
      // straight to the records does not.
      key = CloudManager::Instance->InsertHistoryRecord(latest).Result();
    } else {
      entries().Add(key, latest);
    }
    entries().Add("older", HistoryRecord(50, eHistoryType::Meditation, now - 24h));
    controller().meditationTimer = 600.9;
    controller().SaveSessionInHistory(false, false);
    EXPECT_EQ(HistoryLengths(), lengths);
    // Two lengths mean the old entry was extended under its key; otherwise the new one was added
    // last. Either way its time must be that of the save.
    const HistoryRecord& written = lengths.size() == 2 ? entries()[key] : std::prev(entries().end())->second;
    EXPECT_EQ(written.lTimeStamp(), HistoryRecord(0, eHistoryType::Meditation).lTimeStamp());
  }
}

TEST_F(SessionHistory, StoresNothingUnderTwentySeconds) {
  Open();
  controller().meditationTimer = 19.99;
  controller().SaveSessionInHistory(false, false);
  EXPECT_THAT(HistoryLengths(), IsEmpty());
  // The flag must stay false after a refused save, as the next one, at exactly 20, has to succeed.
  EXPECT_FALSE(controller().historySaved);
  controller().meditationTimer = 20;
  controller().SaveSessionInHistory(false, false);
  EXPECT_THAT(HistoryLengths(), ElementsAre(20));
}

TEST_F(SessionHistory, TripsToTheBackgroundStoreEverySecondOnceInOneEntry) {
  state().MeditationTimer = 60;
  Open();
  app.Tap("Play");
  VisitBackgroundAt(15.5, 42.3);
  EXPECT_THAT(HistoryLengths(), IsEmpty());
  EXPECT_THAT(TakeEvents("Meditation"), ElementsAre(HasSubstr("start"), HasSubstr(R"("meditation_time":15)"),
                                                    HasSubstr(R"("time_in_background":42)")));
  // Stores 25. The visit at 31.5 would add only 6 seconds and is skipped, while the one at 36.5
  // adds 11 and raises the same entry to 36. Each absence lasts 600 seconds, longer than the
  // seven-minute limit for joining, and still no second entry appears.
  VisitBackgroundAt(25.5);
  EXPECT_THAT(HistoryLengths(), ElementsAre(25));
  VisitBackgroundAt(31.5);
  EXPECT_THAT(HistoryLengths(), ElementsAre(25));
  VisitBackgroundAt(36.5);
  EXPECT_THAT(HistoryLengths(), ElementsAre(36));
  WaitForControl("FinishClose");
  EXPECT_THAT(HistoryLengths(), ElementsAre(testing::AnyOf(60, 61)));
}

TEST_F(SessionHistory, AShortReplayIsStoredWhenItGoesToTheBackground) {
  FinishOnboarding();
  state().MeditationTimer = 60;
  Open();
  app.Tap("Play");
  WaitForControl("FinishBack", 70);
  const int first = HistoryLengths().at(0);
  app.Tap("FinishBack");
  WaitForControl("Play");
  app.Tap("Play");
  VisitBackgroundAt(9.5, 1);
  EXPECT_THAT(HistoryLengths(), ElementsAre(first));
  VisitBackgroundAt(12.5);
  // The replay is extended onto the first session's entry, so its 12 seconds count although a
  // session of its own needs 20. At 9.5 seconds it was still too short even for that.
  EXPECT_THAT(HistoryLengths(), ElementsAre(first + 12));
}

}  // namespace
}  // namespace resonel
