/*
 * Feeds an analytics journal with events, user data and app pauses, then reads back the JSON lines
 * it left in a temporary folder. Wherever a test reads those lines, the journal has been destroyed
 * first, so no expectation depends on when a living journal writes them out. Several journals
 * opened one after another on the same folder stand for several runs of the app.
 */
#include "platform/analytics/analytics_journal.h"

#include <fstream>

#include "support/engine_test.h"
#include "support/temporary_folder.h"

namespace resonel::platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AnalyticsJournalTest : public EngineTest {
 protected:
  std::vector<std::string> Lines(const std::string& suffix = "") const {
    std::ifstream in(folder.path() / (AnalyticsJournal::kFileName + suffix));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  TemporaryFolder folder;
};

TEST_F(AnalyticsJournalTest, WritesEveryFormOfValueInOrderOnOneLine) {
  // The byte FF is not valid UTF-8 and must come out as the replacement character, while the valid
  // ü stays unescaped.
  AnalyticsJournal(folder.path())
      .LogEvent({"Mixed",
                 {{"text", "a\n\"ü\"\xFF"},
                  {"none", {}},
                  {"int", 7},
                  {"decimal", 3.27},
                  {"list", std::vector<std::string>{"1", "4"}}}});
  EXPECT_THAT(Lines(),
              ElementsAre(R"({"time":1777885200000,"type":"event","name":"Mixed","items":)"
                          R"({"text":"a\n\"ü\"�","none":null,"int":7,"decimal":3.27,"list":["1","4"]}})"));
}

TEST_F(AnalyticsJournalTest, NotesTheUserAndEachStayInTheForeground) {
  {
    AnalyticsJournal journal(folder.path());
    // Neither this call nor the resume below leaves a line before Initialize: session_start is
    // expected after the user id.
    journal.TrackSessions(true);
    journal.OnAppPause(false);
    journal.SetUserId("u1");
    journal.Initialize("");
    journal.SetUserProperty("onboarding_finished", true);
    journal.LogEvent({"Empty", {}});
    journal.OnAppPause(true);
    journal.OnAppPause(false);
  }
  EXPECT_THAT(Lines(),
              ElementsAre(HasSubstr(R"("type":"user_id","value":"u1")"), HasSubstr("session_start"),
                          HasSubstr(R"("name":"onboarding_finished","value":true)"),
                          HasSubstr(R"("items":{})"), HasSubstr("session_end"), HasSubstr("session_start")));
}

TEST_F(AnalyticsJournalTest, KeepsTheNewestLinesWithinItsLimitAcrossRuns) {
  constexpr uintmax_t kLimit = 1000;
  for (int run = 0; run < 20; ++run) {
    AnalyticsJournal journal(folder.path(), kLimit);
    for (int i = 0; i < 5; ++i) journal.LogEvent({"Step", {{"n", run * 5 + i}}});
    // This text alone is as long as the limit, so its line can never fit and must be dropped
    // without displacing the steps.
    journal.LogEvent({"Huge", {{"text", std::string(kLimit, 'x')}}});
  }
  for (const auto& file : std::filesystem::directory_iterator(folder.path()))
    EXPECT_LE(file.file_size(), kLimit);
  std::vector<std::string> kept = Lines(".old");
  std::ranges::copy(Lines(), std::back_inserter(kept));
  ASSERT_GT(kept.size(), 10u);
  // The last step logged is 19 * 5 + 4 = 99. If 12 lines were kept, n would start at 88 and have
  // to reach 99 without a gap, also where the old file ends and the current one begins.
  for (int n = 100 - kept.size(); const std::string& line : kept) {
    EXPECT_THAT(line, HasSubstr(fmt::format(R"("n":{}}})", n++)));
  }
}

TEST_F(AnalyticsJournalTest, GoesOnWhenItsFolderCannotBeWritten) {
  AnalyticsJournal journal(folder.path() / "missing");
  int heard = 0;
  journal.event_logged.Add(log, [&](const std::string&, const std::string&) { ++heard; });
  journal.LogEvent({"One", {}});
  journal.LogEvent({"Two", {}});
  EXPECT_EQ(heard, 2);
}

}  // namespace
}  // namespace resonel::platform
