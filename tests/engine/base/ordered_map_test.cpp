/*
 * Runs the map through the same edits as a plain vector of pairs and compares both, in order and
 * by key, at three sizes.
 */
#include "engine/base/ordered_map.h"

#include <gmock/gmock.h>

namespace resonel {
namespace {

TEST(OrderedMap, KeepsItsOrderAndFindsEveryKeyWhileItGrowsAndShrinks) {
  for (const int count : {3, 9, 1000}) {
    SCOPED_TRACE(count);
    OrderedMap<int> map;
    std::vector<std::pair<std::string, int>> expected;
    for (int i = count; i > 0; --i) expected.emplace_back(std::to_string(i), map.Add(std::to_string(i), i));

    map.Set("2", -2);
    // Keys count down from the size, so "2" is the last but one: with 3 entries they are "3", "2",
    // "1" and its index is 1.
    expected[count - 2].second = -2;
    EXPECT_TRUE(map.Erase(expected.front().first));
    EXPECT_FALSE(map.Erase(expected.front().first));
    expected.erase(expected.begin());
    map["new"] = 7;
    expected.emplace_back("new", 7);

    EXPECT_THAT(map, testing::ElementsAreArray(expected));
    for (const auto& [key, value] : expected) ASSERT_THAT(map.Find(key), testing::Pointee(value));
    EXPECT_FALSE(map.Contains("0"));
    // "1" is never the erased front key, so it is still there and adding it again must throw.
    EXPECT_THROW(map.Add("1", 0), std::invalid_argument);
  }
}

}  // namespace
}  // namespace resonel
