/*
 * Puts remote settings, message lists and quotes into the backend, starts the app, and checks what
 * the game state takes from them. Malformed or unsuitable content must leave the built-in values
 * in place, and some of it must also be reported as an error. Tables start the app once for each
 * row, so storage and clock carry over from row to row.
 */
#include "support/cloud_test.h"

namespace resonel {
namespace {

using platform::Json;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

class SharedContent : public CloudTest {
 protected:
  SharedContent() { gap_between_runs = std::chrono::hours(3); }  // past the cache of the last fetch

  GameState& StartWith(const std::string& key, const std::string& text) {
    // The value must be in place between Open and Start, because the fetch happens during the
    // start.
    Open().SetRemoteConfig(key, text);
    Start();
    return *GameState::Instance;
  }
};

TEST_F(SharedContent, TheCustomMessageReachesOnlyItsGroup) {
  Launch();
  SignInAnonymously();
  // The player is signed in anonymously, so only the groups 'all' and 'anonymous' match. Another
  // group, or 'True' with a capital, hides the message silently. A missing value or an array
  // counts as one error.
  const struct {
    std::string text, shown;
    size_t errors = 0;
  } cases[] = {{"{'active':'true','value':'Hello','user_type':'all'}", "Hello"},
               {R"({'active':'true','value':"It's you",'user_type':'anonymous'})", "It's you"},
               {"{'active':'true','value':'Hello','user_type':'first'}", ""},
               {"{'active':'true','value':'Hello','user_type':'signed'}", ""},
               {"{'active':'true','value':'Hello','user_type':'everyone'}", ""},
               {"{'active':'True','value':'Hello','user_type':'all'}", ""},
               {"{'active':'true','user_type':'all'}", "", 1},
               {"[]", "", 1}};
  for (const auto& [text, shown, errors] : cases) {
    SCOPED_TRACE(text);
    const GameState& state = StartWith("custom_message", text);
    EXPECT_EQ(state.CustomWelcomeMessage, shown);
    EXPECT_THAT(app().TakeErrors(), SizeIs(errors));
    EXPECT_EQ(state.NewAppVersion.value, 3430) << "a bad value must not stop the next key";
  }
}

TEST_F(SharedContent, TheVersionNoticeIsTakenOnlyWhenItIsWhole) {
  // An untouched notice reads value 0 and type 1, as the last two rows show. The type thus tells a
  // notice that was taken from one that was not: 'soon' with 'none' is taken and gives 0 and 0. A
  // number outside the known types is taken but reported.
  const struct {
    std::string text;
    int value, type;
    size_t errors;
  } cases[] = {{"{'active':'true','value':'3400','type':'must'}", 3400, 2, 0},
               {"{'active':'true','value':'soon','type':'none'}", 0, 0, 0},
               {"{'active':'true','value':'3500','type':'7'}", 3500, 7, 1},
               {"{'active':'true','value':'3500','type':'Must'}", 0, 1, 1},
               {"{'active':'true','value':'','type':'must'}", 0, 1, 0}};
  for (const auto& [text, value, type, errors] : cases) {
    SCOPED_TRACE(text);
    const NewAppVersion notice = StartWith("app_version_google", text).NewAppVersion;
    EXPECT_EQ(notice.value, value);
    EXPECT_EQ(static_cast<int>(notice.type), type);
    EXPECT_THAT(app().TakeErrors(), SizeIs(errors));
  }
}

TEST_F(SharedContent, AFetchThatTimesOutLeavesTheValuesAlone) {
  Open().SetLatency(5);
  Start();
  // The answer needs five seconds, so a start of less than three shows that it did not wait for
  // it.
  EXPECT_LT(Time::Real(), 3);
  EXPECT_THAT(GameState::Instance->RemoteConfigValues, IsEmpty());
}

TEST_F(SharedContent, ALaterDateBringsNewTextsIfThereAreAtLeastSix) {
  const struct {
    Json stored;
    size_t texts;
  } cases[] = {{Json::Array(5, "Good"), 12},
               {Json::Object{{"a", "Good"}}, 12},
               {nullptr, 12},
               {Json::Array(6, "Good"), 6},
               {Json::Array(7, "Good"), 6}};  // the six are stored by now, and newer than the date
  // The order of the rows matters. The refused lists come first, while nothing is stored yet and
  // the twelve built-in texts still show.
  for (const auto& [stored, texts] : cases) {
    SCOPED_TRACE(stored);
    Open().SetNode("messages", stored);
    EXPECT_THAT(StartWith("date_update_messages", "2026-05-01").MessageList.list, SizeIs(texts));
  }
}

TEST_F(SharedContent, TheQuoteIsTodaysOrAFallbackOrTheBuiltInOne) {
  // The clock has to stay on 4 May. Gaps of three hours between five runs could carry it into the
  // next day, when entry 124 is no longer today's.
  gap_between_runs = {};
  Json fallbacks;
  // Sixteen keys, 0 to -15, share one text, so the expected quote is the same whichever of them is
  // picked.
  for (int key = 0; key > -16; --key) fallbacks.Set(std::to_string(key), "Fallback");
  const struct {
    Json today, others;
    bool network;
    std::string quote;
  } cases[] = {{"Be\\nstill", fallbacks, true, "Be\nstill"},
               {"", fallbacks, true, "Fallback"},
               {nullptr, nullptr, true, "Yoga is"},
               {7, fallbacks, true, "Yoga is"},
               {"Be still", fallbacks, false, "Yoga is"}};
  for (const auto& [today, others, network, quote] : cases) {
    SCOPED_TRACE(today);
    Open().SetNetwork(network);
    // The whole node is written first and the day's entry after it, so that the entry is not
    // replaced.
    app().SetNode("aphorism", others);
    app().SetNode("aphorism/124", today);  // 4 May
    app().Wait(0.5);
    EXPECT_THAT(GameState::Instance->Aphorism, StartsWith(quote));
  }
}

TEST_F(SharedContent, ASignInKeepsTheQuoteOfThisRun) {
  Launch().SetNode("aphorism/124", "Another");
  const std::string quote = GameState::Instance->Aphorism;
  SignInAnonymously();
  EXPECT_EQ(GameState::Instance->Aphorism, quote);
  // The backend does deliver the new quote when asked, so the old one was kept by choice and not
  // for lack of an answer.
  EXPECT_EQ(Await(cloud().LoadAphorism(false)), "Another");
}

}  // namespace
}  // namespace resonel
