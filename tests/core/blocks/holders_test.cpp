/*
 * Checks small holders one by one: a value that tells of its changes, a pool that lends items and
 * takes them back, and simple stores for viewed items, settings and loaded values, besides a
 * password service that answers through a callback. The pool tests run in the engine because their
 * items are scene objects, which can be destroyed while the pool still holds them.
 */
#include "core/blocks/history_data.h"
#include "core/blocks/inspector_key_value_pair.h"
#include "core/blocks/loadable.h"
#include "core/blocks/olvex_service_core.h"
#include "core/blocks/pool.h"
#include "core/blocks/remote_config.h"
#include "core/blocks/watchable.h"
#include "support/engine_test.h"

namespace resonel {
namespace {

using testing::ElementsAre;

TEST(Watchable, TellsOfChangesAndOfWritesOverWhatIsAbsent) {
  std::vector<int> heard;
  Watchable<int> number(0, [&](int value) { heard.push_back(value); });
  number.SetValue(7);
  number.SetValue(7);
  // The repeated write above is silent, so the second 7 comes from this call, which tells the
  // listener without a change.
  number.Invoke();
  EXPECT_THAT(heard, ElementsAre(7, 7));
  EXPECT_EQ(number + 1, 8);

  int calls = 0;
  Watchable<std::string> text("", [&](const std::string&) { ++calls; });
  // An empty string counts as absent, so writing over it is told even though the value is equal.
  text.SetValue("");
  EXPECT_EQ(calls, 1);
  Watchable<std::shared_ptr<int>> pointer(nullptr, [&](const auto&) { ++calls; });
  pointer.SetValue(nullptr);
  // Making the null pointer's holder and writing to it once add two calls to the one from the
  // text.
  EXPECT_EQ(calls, 3);
}

class PoolTest : public EngineTest {
 protected:
  // The first function makes an item for a name. The second decides whether a released item may be
  // lent again, and it refuses the stubborn one.
  Pool<Object> pool{[this](const std::string& name) { return Ref<Object>(NewObject(name)); },
                    [](Object& item) { return item.name != "stubborn"; }};
};

TEST_F(PoolTest, LendsTheLongestIdleItemBeforeItMakesANewOne) {
  EXPECT_FALSE(pool.Borrow());
  const Ref<Object> a = pool.Borrow("a"), b = pool.Borrow("b");
  pool.Release(b);
  pool.Release(a);
  // The item b was released first and so has been idle longest. The third call finds nothing idle
  // and makes an item.
  for (const char* expected : {"b", "a", "new"}) EXPECT_EQ(pool.Borrow("new")->name, expected);
}

TEST_F(PoolTest, NeverLendsWhatWasRefusedOrDestroyed) {
  const Ref<Object> stubborn = pool.Borrow("stubborn"), doomed = pool.Borrow("doomed");
  pool.Release(stubborn);
  pool.Release(doomed);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Pool::Release function did not return true - retaining item!"));
  doomed->Destroy();
  Frames(1);
  pool.Release(doomed);
  // The destroyed item still uses up a turn, so this call gives nothing and makes nothing. The
  // next one makes a new item.
  EXPECT_FALSE(pool.Borrow("skipped"));
  EXPECT_EQ(pool.Borrow("fresh")->name, "fresh");
}

TEST_F(PoolTest, AnItemReleasedTwiceIsLentToOneBorrowerOnly) {
  const Ref<Object> item = pool.Borrow("item");
  pool.Release(item);
  // Were the item queued twice, both borrowers below would get the same object.
  pool.Release(item);
  const Ref<Object> first = pool.Borrow("new"), second = pool.Borrow("new");
  EXPECT_EQ(first, item);
  EXPECT_NE(second, item);
}

TEST(Holders, HistoryDataListsAnItemOnce) {
  HistoryData history;
  for (const char* id : {"b", "a", "b"}) history.AddItem(HistoryData::CALENDAR_KEY, id);
  EXPECT_THAT(history.viewedItems["calendar"], ElementsAre("b", "a"));
  EXPECT_FALSE(history.HasViewed(HistoryData::ARTROOM_KEY, "a"));
  EXPECT_FALSE(history.HasList(HistoryData::ARTROOM_KEY));
}

TEST(Holders, RemoteConfigRefusesAKeyTwice) {
  RemoteConfig config;
  std::string value, type;
  config.AddEntry("pace", "3", "int");
  EXPECT_THROW(config.AddEntry("pace", "4", "int"), std::invalid_argument);
  EXPECT_TRUE(config.GetEntry("pace", value, type));
  EXPECT_EQ(value + type, "3int");
  config.Clear();
  EXPECT_FALSE(config.GetEntry("pace", value, type));
  // A failed lookup empties both outputs, so the earlier 3 and int do not linger.
  EXPECT_EQ(value + type, "");
}

TEST(Holders, ALoadableTakesWhatTheServerSends) {
  struct Setting : InspectorKeyValuePair<std::string, int> {
    using InspectorKeyValuePair::InspectorKeyValuePair;
  };
  Loadable<Setting> setting;
  EXPECT_FALSE(setting.Loaded());
  setting.UpdateAfterLoadingServer({"pace", 3});
  EXPECT_TRUE(setting.Loaded());
  EXPECT_THAT(setting.Value().ToKeyValuePair(), testing::Pair("pace", 3));
}

TEST(Holders, PasswordRecoveryAlwaysFails) {
  std::vector<int> answers;
  // A request without a callback has to be tolerated. The one below is answered before it returns,
  // so a single answer is expected.
  OlvexServiceCore::Instance().RequestPasswordRecover("ann", nullptr);
  OlvexServiceCore::Instance().RequestPasswordRecover("ann",
                                                      [&](auto answer) { answers.push_back(int(answer)); });
  EXPECT_THAT(answers, ElementsAre(4));
}

}  // namespace
}  // namespace resonel
