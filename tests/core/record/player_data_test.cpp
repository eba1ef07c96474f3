/*
 * Takes a player's record through the forms it is kept in: JSON, the binary file, and the
 * dictionaries that update the user's node. kFullRecord is the reference text; FromText parses it,
 * FullRecord adds the reminder rows, and later tests compare their results with it. The rest
 * covers input that is odd or damaged, and the rules for stamps, equality, reminders and the time
 * given to a typed text.
 */
#include "core/record/player_data.h"

#include "core/record/extension_methods.h"
#include "core/record/json_form.h"
#include "core/record/type_converter.h"
#include "core/state/game_state.h"
#include "support/engine_test.h"
#include "support/named_zone.h"

namespace resonel {
namespace {

using platform::Json;
using platform::nrbf::FormatError;
using testing::ElementsAre;
using testing::Key;

// No field has its default, and the history's keys are out of order.
constexpr char kFullRecord[] =
    R"({"TSL":1700000000001,"TS":1700000000002,"email":"ann@example.org","name":"Änn",)"
    R"("ps":{"TS":1700000000003,"M":900,"V":3430,"Re":true,"RT":1700000000004,"RS":{".sv":"timestamp"},)"
    R"("UST":3,"OH":[2,3,15]},)"
    R"("hi":{"TS":{".sv":"timestamp"},"HR":{"z":{"TS":1500,"L":300,"T":2},"a":{"TS":2500,"L":600,"T":0}}},)"
    R"("me":{"TS":1700000000005,"A":true,"V":"I am calm","T":"token","TP":"topic",)"
    R"("VT":1700000000006}})";

// A null result would be dereferenced here, so the text must not be a JSON null.
PlayerData FromText(std::string_view json) { return *PlayerDataFromJson(Json::Parse(json)); }

PlayerData FullRecord() {
  PlayerData record = FromText(kFullRecord);
  // The JSON form has no reminder rows, so they are set by hand: one filled and one default row.
  record.messaging.SetReminderDates({{8, 5, {true, false, false, false, false, true, false}}, {}});
  return record;
}

using PlayerDataTest = EngineTest;

TEST_F(PlayerDataTest, ReadsEachJsonKeyIntoItsField) {
  const PlayerData record = FullRecord();
  const PlayerStats& stats = record.playerStats;
  const Messaging& messaging = record.messaging;
  EXPECT_EQ(record.lTimeStampLast, 1700000000001);
  EXPECT_EQ(record.email, "ann@example.org");
  EXPECT_EQ(std::tuple(stats.MeditationTimeTotal, stats.AppVersion), std::tuple(900, 3430));
  EXPECT_EQ(stats.lReviewSubmissionTime(), 1700000000004);
  EXPECT_TRUE(stats.IsGoogleSigned());
  EXPECT_EQ(std::tuple(messaging.Value, messaging.Token, messaging.Topic),
            std::tuple("I am calm", "token", "topic"));
  EXPECT_EQ(messaging.lValueTime, 1700000000006);
  // 1500 milliseconds are cut to 1 whole second, not rounded to 2.
  EXPECT_EQ(record.history.HistoryRecords.Find("z")->lTimeStampInSeconds(), 1);
  EXPECT_EQ(record.history.HistoryRecords.Find("z")->HistoryType, eHistoryType::Mantra);
}

TEST_F(PlayerDataTest, SurvivesBothFormsWhole) {
  const PlayerData record = FullRecord();
  const auto copy = PlayerData::Clone(record);
  // The dump is compared as text, so the order of the keys counts too: history entry z has to stay
  // ahead of a.
  EXPECT_EQ(ToJson(*copy).Dump(), kFullRecord);
  // The dump cannot show the reminder rows, so they need a comparison of their own.
  EXPECT_EQ(copy->messaging.ReminderDates(), record.messaging.ReminderDates());
  EXPECT_EQ(ToJson(*PlayerData::Clone(PlayerData())), ToJson(PlayerData()));
  EXPECT_EQ(PlayerData::Clone(nullptr), nullptr);
}

TEST_F(PlayerDataTest, StoresReminderRowsThatNeverWereAsNull) {
  const auto stored_as_null = [](const Messaging& messaging) {
    using namespace platform::nrbf;
    // The messaging part is written, read and written again, so that a null lost while reading
    // would show as well. The raw value is then inspected, because the read object might not tell
    // null from an empty list.
    const std::string bytes = Serialize(Deserialize<Messaging>(Serialize(messaging)));
    Source source(bytes);
    return source.Open(source.root(), Codec<Messaging>::Layout())["reminderDates"].kind == Value::Kind::Null;
  };
  EXPECT_TRUE(stored_as_null(Messaging()));
  EXPECT_FALSE(stored_as_null(FullRecord().messaging));
}

TEST_F(PlayerDataTest, ReadsWhatTheDatabaseMakesOfIt) {
  // The log may come back as an array with holes or as an object with numbers for keys. Holes are
  // skipped, keys are ordered as numbers (10 after 2, though the text "10" sorts before "2"), and
  // a number written as text is accepted.
  for (const char* log : {"[2,null,3,15]", R"({"10":15,"2":"3","0":2})"}) {
    const PlayerData record = FromText(fmt::format(R"({{"ps":{{"OH":{}}},"hi":{{"TS":5}},"me":null}})", log));
    EXPECT_EQ(ToJson(record.playerStats)["OH"].Dump(), "[2,3,15]");
    EXPECT_TRUE(record.history.HistoryRecords.empty());
    // A section that is null reads like one with defaults.
    EXPECT_EQ(ToJson(record.messaging), ToJson(Messaging()));
  }
  EXPECT_EQ(PlayerDataFromJson(nullptr), nullptr);
  // These are refused as a whole: a list for the record, a number for a section, a total of 2 to
  // the power of 32, which exceeds 32 bits, and a state that is no number.
  for (const char* text : {"[]", R"({"ps":1})", R"({"ps":{"M":4294967296}})", R"({"ps":{"OH":["x"]}})"}) {
    EXPECT_THROW(FromText(text), platform::JsonError) << text;
  }
}

TEST_F(PlayerDataTest, LeavesOutTheSessionsThatMakeNoSense) {
  // A bad session is dropped alone and the record still loads. The limits are tight: 86401 is one
  // second more than a day, and 253402300800000 is the first millisecond of the year 10000. Types
  // run from 0 to 2, and digits in quotes are not taken for a number here, unlike in the
  // onboarding log.
  const PlayerData record = FromText(
      R"({"hi":{"HR":{"fine":{"TS":1500,"L":300,"T":2},"negative":{"TS":1500,"L":-1,"T":0},)"
      R"("type":{"TS":1500,"L":300,"T":3},"below":{"TS":1500,"L":300,"T":-1},"text":{"TS":"soon","L":300},)"
      R"("none":{"L":300},"half":{"TS":1.5,"L":300},"long":{"TS":1500,"L":"x"},"flat":7,)"
      R"("day":{"TS":1500,"L":86401},"before":{"TS":-1,"L":300},"after":{"TS":253402300800000,"L":300},)"
      R"("digits":{"TS":1500,"L":"300"},"kind":{"TS":1500,"L":300,"T":"1"}}}})");
  EXPECT_THAT(record.history.HistoryRecords, ElementsAre(Key("fine")));
  EXPECT_EQ(log.Count("History/FromJson leaves out the record"), 13);
}

TEST_F(PlayerDataTest, BecomesUpdatesOfTheUsersNode) {
  using ExtensionMethods::ToDictionary;
  const PlayerData record = FullRecord();
  // The onboarding log goes out as an object keyed by position, not as the array of the JSON form.
  // The history's entries keep their own keys.
  EXPECT_EQ(Json(ToDictionary(record.playerStats)).Dump(),
            R"({"ps":{"TS":1700000000003,"M":900,"V":3430,"Re":true,"RT":1700000000004,)"
            R"("RS":{".sv":"timestamp"},"UST":3,"OH":{"0":2,"1":3,"2":15}}})");
  EXPECT_EQ(
      Json(ToDictionary(record.history)).Dump(),
      R"({"hi":{"TS":{".sv":"timestamp"},"HR":{"z":{"TS":1500,"T":2,"L":300},"a":{"TS":2500,"T":0,"L":600}}}})");

  const Json::Object whole = ToDictionary(record);
  EXPECT_THAT(whole, ElementsAre(Key("TS"), Key("email"), Key("name"), Key("ps"), Key("me"), Key("hi")));
  Json expected = Json::Parse(kFullRecord);
  // TSL is not among the keys of the update, so it reads back as 0. Everything else must return,
  // including the log in its keyed form.
  expected.Set("TSL", 0);
  EXPECT_EQ(ToJson(*PlayerDataFromJson(whole)), expected);

  const Json fresh = ToDictionary(PlayerData());
  // An empty log and an empty history are still written, as empty objects.
  EXPECT_EQ(Json(Json::Array{fresh["ps"]["OH"], fresh["hi"]["HR"], fresh["ps"]["RT"]}).Dump(), "[{},{},0]");
}

TEST_F(PlayerDataTest, ADeepCopyKeepsTheValueOfAStampButNotItsIdentity) {
  const struct {
    Stamp stamp;
    int64_t milliseconds;
    bool equals_copy;
  } cases[] = {{Stamp::Placeholder(), 0, false}, {Stamp::At(5), 5, true},
               {Stamp(int32_t{5}), 0, true},     {Stamp(1.5), 0, true},
               {Stamp(true), 0, true},           {Stamp(std::string("5")), 0, true}};
  // Only the 64-bit value made by At counts as milliseconds; a 32-bit number, a fraction, a truth
  // value or a text gives 0. Such values still equal their copy, whereas the placeholder is equal
  // only to the very same object, so its copy differs although the contents agree.
  for (const auto& [stamp, milliseconds, equals_copy] : cases) {
    SCOPED_TRACE(stamp.ToJson());
    PlayerData record;
    record.oTimeStamp = stamp;
    const Stamp copy = PlayerData::Clone(record)->oTimeStamp;
    EXPECT_TRUE(record.oTimeStamp == stamp);
    EXPECT_TRUE(*copy.value() == *stamp.value());
    EXPECT_EQ(copy.Milliseconds(), milliseconds);
    EXPECT_EQ(copy == stamp, equals_copy);
    EXPECT_FALSE(copy.SameObject(stamp));
  }
  // The type is part of the value: 0 in 64 bits does not equal 0 in 32.
  EXPECT_FALSE(Stamp::At(0) == Stamp(int32_t{0}));
  EXPECT_EQ(Stamp().LocalTime(), DateTime(1970, 1, 1));
}

TEST_F(PlayerDataTest, EqualsOnlyItselfAndOnlyWhenConfirmed) {
  PlayerData record = FullRecord();
  EXPECT_TRUE(record.Equals(&record));
  // The same content is not enough; the clone is another object.
  EXPECT_FALSE(record.Equals(PlayerData::Clone(record).get()));
  EXPECT_FALSE(record.Equals(nullptr));

  record.playerStats.oTimeStamp = Stamp::At(0x0000'00F0'0000'000F);
  // The upper and lower half of the stats' stamp are folded together: 0xF0 and 0x0F give 0xFF.
  EXPECT_EQ(record.GetHashCode(), 0xFF);

  record.playerStats.oReviewSubmissionTimeUpdate();
  // The update leaves the record unconfirmed, and from then on it does not equal even itself.
  EXPECT_FALSE(record.Equals(&record));
}

TEST_F(PlayerDataTest, StampsInUtcAndReadsInLocalTime) {
  constexpr int64_t kNow = 1777885200000;
  engine.Provide(NamedZone("Asia/Kolkata"));
  PlayerData record = FullRecord();
  record.oTimeStampUpdate();
  EXPECT_EQ(record.lTimeStampLast, kNow);
  // The device's own time goes into lTimeStampLast, while oTimeStamp gets the shared placeholder
  // for the server to fill in.
  EXPECT_TRUE(record.oTimeStamp.SameObject(Stamp::Placeholder()));

  // kNow is 09:00 UTC on this day, and Kolkata is 5 hours and 30 minutes ahead. The half hour
  // would expose a conversion that handles whole hours only.
  const DateTime local_now(2026, 5, 4, 14, 30);
  EXPECT_EQ(HistoryRecord(60, eHistoryType::Sleep).TimeStamp(), local_now);
  EXPECT_EQ(HistoryRecord(60, eHistoryType::Sleep, local_now).lTimeStamp(), kNow);
}

TEST_F(PlayerDataTest, AReminderRowWrapsItsTimeAndInsistsOnSevenDays) {
  const Messaging::ReminderDate row(25, 61, std::vector(6, true));
  // Hour and minute wrap separately and nothing is carried over: 25 becomes 1, and 61 becomes 1
  // without moving the hour to 2.
  EXPECT_EQ(row.TimeString(), "01:01");
  // Six flags cannot be matched to weekdays, so the row ends up with no day set.
  EXPECT_THAT(row.days, testing::Each(false));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Invalid days amount!"));
}

TEST_F(PlayerDataTest, AnAbsurdHourInTheFileStillRemindsWithinAWeek) {
  PlayerData record;
  record.messaging.SetReminderDates({{17, 43, std::vector(7, true)}});
  std::string bytes = TypeConverter::ToByteArray(&record);
  // The row is found by its hour, 17 as four little-endian bytes, followed by the minute 43.
  // Changing the hour's highest byte makes it 0x11000011, about 285 million. The explicit length
  // keeps the zero bytes in the search text.
  bytes.at(bytes.find(std::string("\x11\0\0\0\x2B", 5)) + 3) = 0x11;

  const Messaging damaged = TypeConverter::FromByteArray<PlayerData>(bytes)->messaging;
  // With all seven days set, a sensible reminder is never more than a week away.
  EXPECT_LT(damaged.DateTimeNextNotification(), DateTime::Now() + std::chrono::days(7));
  EXPECT_GT(damaged.DateTimeNextNotification(), DateTime::Now());
}

TEST_F(PlayerDataTest, ADamagedFileIsAnErrorAndNeverACrash) {
  using TypeConverter::FromByteArray;
  const PlayerData record = FullRecord();
  const std::string bytes = TypeConverter::ToByteArray(&record);
  // An empty file means no record and is not an error.
  EXPECT_FALSE(FromByteArray<PlayerData>(""));
  EXPECT_THROW(FromByteArray<GameState::Messages>(bytes), FormatError);

  // Starts at 1 because zero bytes are the case above. Each shorter piece must fail, so a file cut
  // off anywhere cannot pass for a whole one.
  for (size_t i = 1; i < bytes.size(); ++i) {
    ASSERT_THROW(FromByteArray<PlayerData>(bytes.substr(0, i)), FormatError) << i;
    std::string damaged = bytes;
    // Odd positions get small numbers, which can pass for one of the format's record kinds, so the
    // damage gets further into the reader than an arbitrary byte often would.
    damaged[i] = static_cast<char>(i % 2 ? Random::Int(0, 18) : Random::Int(0, 256));
    try {
      FromByteArray<PlayerData>(damaged);
    } catch (const FormatError&) {
      // A changed letter or number goes unnoticed; anything else must end here.
    }
  }
}

// A clock that runs slow says 100 as a text is typed over one of these, whose section the server stamped at
// 300.
TEST_F(PlayerDataTest, ATextTypedOverAnotherFollowsItWhereItsTimeIsBounded) {
  const struct {
    const char* over;
    std::string value;
    int64_t written, time, next;
  } cases[] = {{"nothing", "", 0, 0, 100},
               {"an earlier text that the cloud took", "a", 0, 50, 100},
               {"a later text that the cloud took", "a", 0, 250, 251},
               {"a text that the cloud took from a clock ahead", "a", 0, 9'000, 301},
               {"this clock's own text", "a", 80, 80, 100},
               {"this clock's own text, when it ran ahead", "a", 9'000, 9'000, 100},
               {"this clock's own text, timed after the cloud's", "a", 50, 290, 291}};
  for (const auto& [over, value, written, time, next] : cases) {
    SCOPED_TRACE(over);
    Messaging messaging;
    messaging.oTimeStamp = Stamp::At(300);
    messaging.Value = value;
    messaging.lValueWritten = written;
    messaging.lValueTime = time;
    // Where written equals time the clock's 100 stands, even after 9'000. Otherwise the new time
    // is one past the old, with the old capped at the stamp of 300: 250 gives 251, 290 gives 291
    // and 9'000 gives 301. An old time of 50 is already behind the clock, so 100 stands there too.
    EXPECT_EQ(messaging.NextTextTime(100), next);
  }
}

}  // namespace
}  // namespace resonel
