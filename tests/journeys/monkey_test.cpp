#include "support/monkey.h"

#include <gmock/gmock.h>

namespace resonel {
namespace {

// To look into a failure: resonel-monkey --seed N --actions 1000 --verbose
class MonkeyWithSeed : public testing::TestWithParam<int> {};

TEST_P(MonkeyWithSeed, BreaksNothing) {
  Monkey monkey(GetParam());
  monkey.Run(1000);
  for (const char* depth : {"SceneHome", "SceneMeditation", "saved", "kill"}) {
    EXPECT_THAT(monkey.tally(), testing::Contains(testing::Key(depth)));
  }
}

INSTANTIATE_TEST_SUITE_P(, MonkeyWithSeed, testing::Values(1, 2, 3), testing::PrintToStringParamName());

}  // namespace
}  // namespace resonel
