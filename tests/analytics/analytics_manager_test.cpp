/*
 * Drives the manager's spam limits with a hand-moved clock and a client that collects what goes
 * out. Reports are counted by name over recent time; a name that passes a limit gets one
 * SpamReport in its place and is then muted. Report sends and then drains the client, so a check
 * sees just its own events.
 */
#include "analytics/analytics_manager.h"

#include "support/analytics_test.h"

namespace resonel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AnalyticsManagerTest : public AnalyticsTest {
 protected:
  void Pass(double seconds) { time.Advance(std::chrono::duration<double>(seconds)); }

  // Reports `name` so many times, and gives what went out.
  std::vector<std::string> Report(const std::string& name, int times = 1, double gap = 0) {
    for (int i = 0; i < times; ++i) {
      if (i > 0) Pass(gap);
      manager.ReportCusstumEvent(name);
    }
    return client.TakeEvents();
  }

  void FillHistory(int entries) {
    for (int i = 0; i < entries; ++i) Report(fmt::format("Other{}", i));
  }
};

TEST_F(AnalyticsManagerTest, EachLimitMutesANameForItsOwnTime) {
  const struct {
    std::string name;
    int allowed;
    double gap;
    int mute;
  } cases[] = {{"Burst", 6, 0.1, 10}, {"Stream", 21, 0.5, 60}, {"Trickle", 51, 3, 300}};
  // Limits apply once 21 reports are recorded, so these come first, each under its own name so
  // that none is muted.
  FillHistory(21);
  for (const auto& [name, allowed, gap, mute] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Report(name, allowed, gap), std::vector(allowed, name));
    EXPECT_THAT(Report(name), ElementsAre(fmt::format("SpamReport event_name='{}' counter={} duration={}",
                                                      name, allowed, mute)));
    Pass(mute);
    // At exactly the mute's length the name is still silent. These 30 reports neither prolong the
    // mute nor count afterwards, as one goes out a millisecond later.
    EXPECT_THAT(Report(name, 30), IsEmpty());
    EXPECT_THAT(Report("Bystander"), ElementsAre("Bystander"));
    Pass(0.001);
    EXPECT_THAT(Report(name), ElementsAre(name));
  }
}

TEST_F(AnalyticsManagerTest, LimitsNothingUntilTwentyOneReportsAreRecorded) {
  EXPECT_EQ(Report("Tap", 21).size(), 21u);
  // 21 is past the limit of six as well, but the longer mute of 60 is the one given.
  EXPECT_THAT(Report("Tap"), ElementsAre("SpamReport event_name='Tap' counter=21 duration=60"));
}

TEST_F(AnalyticsManagerTest, AReportExactlyOneWindowOldNoLongerCounts) {
  FillHistory(21);
  Report("Tap", 6);
  Pass(1);
  EXPECT_THAT(Report("Tap"), ElementsAre("Tap"));
}

TEST_F(AnalyticsManagerTest, ForgetsTheOldestReportsBeyondTwoHundredAndFifty) {
  Report("Tap", 6);
  FillHistory(245);
  // 6 + 245 = 251 records, one too many: the first Tap is dropped and five remain, one short of
  // the limit.
  EXPECT_THAT(Report("Tap"), ElementsAre("Tap"));
}

TEST_F(AnalyticsManagerTest, AnOddReportIsNotSentButCounts) {
  FillHistory(21);
  // A key without a value makes the number of parameters odd.
  for (int i = 0; i < 6; ++i) manager.ReportCusstumEvent("Odd", "key");
  EXPECT_THAT(client.events, IsEmpty());
  EXPECT_EQ(log.TakeErrors(),
            std::vector<std::string>(6, "ReportCusstumEvent has no even num of params (pairs)"));
  EXPECT_THAT(Report("Odd"), ElementsAre("SpamReport event_name='Odd' counter=6 duration=10"));
}

}  // namespace
}  // namespace resonel
