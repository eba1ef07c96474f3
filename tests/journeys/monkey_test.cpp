/*
 * Lets a seeded monkey act 1000 times for each of three seeds and checks what its tally reached,
 * then checks on made-up times how long network errors are excused.
 */
#include "support/monkey.h"

#include <gmock/gmock.h>

namespace resonel {
namespace {

// To look into a failure: resonel-monkey --seed N --actions 1000 --verbose
class MonkeyWithSeed : public testing::TestWithParam<int> {};

TEST_P(MonkeyWithSeed, BreaksNothing) {
  Monkey monkey(GetParam());
  monkey.Run(1000);
  // A run that got stuck early would break nothing either, so the tally must show that both
  // scenes, a save and a kill were reached.
  for (const char* depth : {"SceneHome", "SceneMeditation", "saved", "kill"}) {
    EXPECT_THAT(monkey.tally(), testing::Contains(testing::Key(depth)));
  }
}

INSTANTIATE_TEST_SUITE_P(, MonkeyWithSeed, testing::Values(1, 2, 3), testing::PrintToStringParamName());

TEST(NetworkExcuse, LastsWhileTheNetworkFailsAndALittleAfter) {
  using std::chrono::seconds;
  const UtcTime start{};
  NetworkExcuse excuse;
  EXPECT_FALSE(excuse.Holds(start));
  excuse.Note(/*failing=*/true, start);
  EXPECT_TRUE(excuse.Holds(start + seconds(600)));
  // The excuse ends 30 seconds after this first good moment, at 630; the note at 620 does not move
  // that to 650.
  excuse.Note(/*failing=*/false, start + seconds(600));
  excuse.Note(/*failing=*/false, start + seconds(620));  // mended again: the aftermath runs from the first
  EXPECT_TRUE(excuse.Holds(start + seconds(629)));
  EXPECT_FALSE(excuse.Holds(start + seconds(630))) << "one bad moment does not forgive the rest of the run";
  excuse.Note(/*failing=*/true, start + seconds(700));
  EXPECT_TRUE(excuse.Holds(start + seconds(700)));

  excuse.Note(/*failing=*/false, start + seconds(800));
  // Time away does not count: 20 of the 30 seconds were used before leaving at 820, so 10 remain
  // after the return at 90820.
  excuse.Away(start + seconds(820), start + seconds(90'820));
  EXPECT_TRUE(excuse.Holds(start + seconds(90'829))) << "a late answer waits for the foreground";
  EXPECT_FALSE(excuse.Holds(start + seconds(90'830)));
  excuse.Away(start + seconds(90'900), start + seconds(99'000));
  EXPECT_FALSE(excuse.Holds(start + seconds(99'000)));
}

}  // namespace
}  // namespace resonel
