/*
 * Drives the scheduler with a scripted clock and a host that records what it is asked to show.
 * Weekly plans a reminder in Berlin wall-clock time, and ShownAt moves the clock to a moment in
 * UTC, runs frames and returns the titles shown since the last look. Start makes a further
 * scheduler on the same folder, which plays a second process because it shares the schedule file
 * but no memory with the first one.
 */
#include "platform/notifications/notification_scheduler.h"

#include "platform/files/disk_file_system.h"
#include "platform/notifications/schedule_file.h"
#include "support/engine_test.h"
#include "support/named_zone.h"
#include "support/scripted_notification_host.h"
#include "support/temporary_folder.h"

namespace resonel::platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// It is Monday, 4 May 2026, 11:00 in Berlin.
class NotificationSchedulerTest : public EngineTest {
 protected:
  // The file system and the time zone are in place before the first scheduler is made. The folder,
  // the file path and the host that Start needs are already there, since members are initialized
  // before this body runs.
  NotificationSchedulerTest() {
    engine.Provide<FileSystem>(std::make_shared<DiskFileSystem>());
    engine.Provide(NamedZone("Europe/Berlin"));
    app = Start();
    engine.Provide<Notifications>(app);
    app->RegisterChannel({.id = "reminders", .name = "", .description = "", .vibration = {}});
  }

  // Another process on the same data folder.
  std::shared_ptr<NotificationScheduler> Start() {
    return std::make_shared<NotificationScheduler>(folder.path(), host);
  }

  // The time is local: 12:00 on 4 May is 10:00 UTC, which is what the tests pass to ShownAt.
  void Weekly(const std::string& title, DateTime first) {
    LocalNotification notification;
    notification.title = title;
    notification.fire_time = first;
    notification.repeat_interval = std::chrono::weeks(1);
    app->Schedule(notification, "reminders");
    Frames(1, 0);
  }

  std::vector<std::string> TakeShown() {
    std::vector<std::string> titles;
    // The exchange empties the host's list, so a title counts for one call and cannot turn up
    // again in the next.
    for (const auto& notification : std::exchange(host->shown, {})) titles.push_back(notification.title);
    return titles;
  }

  // Advances by the distance from the present. Given UtcNow() the distance is zero, and the call
  // just runs two more frames.
  std::vector<std::string> ShownAt(DateTime utc) {
    time.Advance(utc - DateTime::UtcNow());
    Frames(2, 0);
    return TakeShown();
  }

  // The order matters, because the path below is built from this folder during initialization.
  TemporaryFolder folder;
  std::filesystem::path file = folder.path() / ScheduleFile::kFileName;
  std::shared_ptr<ScriptedNotificationHost> host = std::make_shared<ScriptedNotificationHost>();
  std::shared_ptr<NotificationScheduler> app;
};

TEST_F(NotificationSchedulerTest, ShowsAReminderOnceInEveryWeek) {
  Weekly("Noon", {2026, 5, 4, 12});
  EXPECT_THAT(ShownAt({2026, 5, 4, 9, 59, 59}), IsEmpty());
  EXPECT_THAT(ShownAt({2026, 5, 4, 10}), ElementsAre("Noon"));
  EXPECT_THAT(ShownAt({2026, 5, 11, 9, 59, 59}), IsEmpty());
  EXPECT_THAT(ShownAt({2026, 5, 11, 10}), ElementsAre("Noon"));
}

TEST_F(NotificationSchedulerTest, KeepsTheWallClockTimeThroughBothChangesOfDaylightSaving) {
  // Berlin is two hours ahead of UTC on 18 and 25 October, so 02:30 is 00:30 UTC. On the 25th the
  // clocks go back at 01:00 UTC and 02:30 returns at 01:30 UTC, which must not show the reminder
  // again. From 1 November the offset is one hour, and 02:30 is 01:30 UTC.
  Weekly("Night", {2026, 10, 18, 2, 30});
  EXPECT_THAT(ShownAt({2026, 10, 18, 0, 30}), ElementsAre("Night"));
  EXPECT_THAT(ShownAt({2026, 10, 25, 0, 30}), ElementsAre("Night"));
  EXPECT_THAT(ShownAt({2026, 10, 25, 1, 30}), IsEmpty()) << "half past two comes twice";
  EXPECT_THAT(ShownAt({2026, 11, 1, 1, 29}), IsEmpty());
  EXPECT_THAT(ShownAt({2026, 11, 1, 1, 30}), ElementsAre("Night"));

  // Uses up whatever came due over the winter, so that the next check sees nothing but the
  // reminder of 28 March.
  ShownAt({2027, 3, 27});
  // The clocks jump from 02:00 to 03:00 at 01:00 UTC, and the reminder comes at the jump. The
  // following occurrence is back at 02:30 and does not inherit the shifted hour.
  EXPECT_THAT(ShownAt({2027, 3, 28, 1}), ElementsAre("Night")) << "half past two never comes";
  EXPECT_EQ(app->scheduled().at(0).fire_time, DateTime(2027, 4, 4, 2, 30));
}

TEST_F(NotificationSchedulerTest, OnlyOneOfTwoProcessesShowsAnOccurrence) {
  const std::string title = "<b>\"$(rm)\" 🌙\n平和";
  Weekly(title, {2026, 5, 4, 12});
  time.Advance(1h);
  // The second scheduler shows the reminder first. The app loaded its schedule earlier, yet must
  // notice in its next frames that this occurrence is taken.
  Start()->ShowDue();
  EXPECT_THAT(TakeShown(), ElementsAre(title));
  EXPECT_THAT(ShownAt(DateTime::UtcNow()), IsEmpty());

  // Made before the app shows the second week's reminder, so what it read at the start is out of
  // date by the time it calls ShowDue.
  const auto windowless = Start();
  EXPECT_THAT(ShownAt({2026, 5, 11, 10}), ElementsAre(title));
  windowless->ShowDue();
  EXPECT_THAT(TakeShown(), IsEmpty());
}

TEST_F(NotificationSchedulerTest, AHolidayEndsWithOneReminder) {
  Weekly("Tuesday", {2026, 5, 5, 8});
  Weekly("Wednesday", {2026, 5, 6, 8});
  Weekly("Friday", {2026, 5, 8, 8});
  // 28 May is a Thursday. More than three weeks of reminders are overdue, and just the latest,
  // from Wednesday the 27th, is shown. Friday then comes at its usual time, 06:00 UTC.
  EXPECT_THAT(ShownAt({2026, 5, 28, 12}), ElementsAre("Wednesday"));
  EXPECT_THAT(ShownAt({2026, 5, 29, 6}), ElementsAre("Friday"));
}

TEST_F(NotificationSchedulerTest, AReminderThatCouldNotBeShownStaysDueForTheNextProcess) {
  Weekly("Noon", {2026, 5, 4, 12});
  time.Advance(1h);
  host->can_show = false;
  // ShowDue returns false when the host could not show the reminder. The occurrence must then stay
  // due, so that a new scheduler can still show it three hours later.
  EXPECT_FALSE(Start()->ShowDue());
  host->can_show = true;
  time.Advance(3h);
  EXPECT_TRUE(Start()->ShowDue());
  EXPECT_THAT(TakeShown(), ElementsAre("Noon"));
  EXPECT_THAT(ShownAt(DateTime::UtcNow()), IsEmpty());
  EXPECT_THAT(ShownAt({2026, 5, 11, 10}), ElementsAre("Noon")) << "and it goes on weekly";
}

TEST_F(NotificationSchedulerTest, DropsWhatIsDueWithoutThePermission) {
  Weekly("Noon", {2026, 5, 4, 12});
  host->SetPermission(NotificationPermission::Denied);
  // Without permission the occurrence is used up unseen. Allowing notifications a minute later
  // does not bring it back.
  EXPECT_THAT(ShownAt({2026, 5, 4, 10}), IsEmpty());
  host->SetPermission(NotificationPermission::Allowed);
  EXPECT_THAT(ShownAt({2026, 5, 4, 10, 1}), IsEmpty());
}

TEST_F(NotificationSchedulerTest, CancellingLeavesNoScheduleAndNoTimerEvenAtTheLastMoment) {
  Weekly("Noon", {2026, 5, 4, 12});
  EXPECT_THAT(host->wake_times, ElementsAre(DateTime(2026, 5, 4, 12)));
  ASSERT_TRUE(exists(file));
  app->CancelAll();
  // No frame runs between the cancelling and the shutdown, so the removal of file and timer must
  // not depend on a later frame.
  engine.Shutdown();
  EXPECT_THAT(host->wake_times, IsEmpty());
  EXPECT_FALSE(exists(file));
}

TEST_F(NotificationSchedulerTest, AnUnreadableScheduleIsAnErrorLineAndNoMore) {
  // The texts fail at different depths: JSON that is cut off, JSON with an object where a list
  // belongs, and a list whose entry has no usable time.
  for (const char* text : {"[{", "{}", R"([{"title":"","text":"","time":"noon","repeat_weeks":1}])"}) {
    Service<FileSystem>().Replace(file, text);
    EXPECT_THAT(Start()->scheduled(), IsEmpty());
    EXPECT_EQ(log.TakeErrors().size(), 1u);
  }
}

TEST_F(NotificationSchedulerTest, GoesOnFromMemoryWhenTheFolderIsGone) {
  std::filesystem::remove_all(folder.path());
  Weekly("Noon", {2026, 5, 4, 12});
  EXPECT_THAT(ShownAt({2026, 5, 4, 10}), ElementsAre("Noon"));
  // The two writes are the one for the new reminder and the one that moves it on to the next week.
  EXPECT_EQ(log.TakeErrors().size(), 2u) << "one for each write, not one for each frame";
}

}  // namespace
}  // namespace resonel::platform
