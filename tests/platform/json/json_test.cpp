/*
 * Checks how Json reads, writes and compares values, mostly by parsing a text and comparing the
 * dumped result. Parse and TryParse accept more than the standard, such as single quotes, while
 * ParseOneWay also turns down texts that two readers could understand differently. Such a refusal
 * is a OneWayError that still carries a readable value.
 */
#include "platform/json/json.h"

#include <gmock/gmock.h>

namespace resonel::platform {
namespace {

TEST(Json, WritesBackWhatItReadInTheSameOrder) {
  // The largest 64-bit integer would be rounded if it went through a double, and 2.0 has to keep
  // its fraction instead of becoming 2.
  const std::string text =
      R"({"z":[1,-2.5,true,null,{}],"a":{"big":9223372036854775807,"whole":2.0},"text":"é\n\"\\ it's"})";
  EXPECT_EQ(Json::Parse(text).Dump(), text);
}

TEST(Json, TakesSingleQuotes) {
  const struct {
    const char *text, *standard;
  } cases[] = {
      {R"({'active':'true'})", R"({"active":"true"})"},
      {R"({'a':"it's", "b":'say "om"'})", R"({"a":"it's","b":"say \"om\""})"},
      {R"(['it\'s', 'a\\', '\"', "\\", 'b'])", R"(["it's","a\\","\"","\\","b"])"},
  };
  for (const auto& [text, standard] : cases) EXPECT_EQ(Json::Parse(text).Dump(), standard);
}

TEST(Json, RefusesWhatIsNotJson) {
  // The explicit length 3 keeps the zero byte inside the string. Without it the text would end
  // after "1", which is valid JSON.
  const std::string texts[] = {"",    "{",   "[1,]",     "{'a':'b\"}",           "'it's'",
                               "1 2", "'\\", "\"\xFF\"", std::string("1\0x", 3), std::string(100'000, '[')};
  for (const std::string& text : texts) EXPECT_THROW(Json::Parse(text), JsonError) << text.substr(0, 20);

  const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_TRUE(Json::TryParse(nested(Json::kMaxDepth)));
  EXPECT_FALSE(Json::TryParse(nested(Json::kMaxDepth + 1)));
}

TEST(Json, ReadsOneWayOnlyWhenAskedAndKeepsTheRestReadable) {
  // One level short of the limit, because the object around it in the last text takes a level too.
  // Parse therefore still accepts the whole.
  const std::string deep = std::string(Json::kMaxDepth - 1, '[') + std::string(Json::kMaxDepth - 1, ']');
  const std::string texts[] = {
      R"({"id":1,"op":"read","op":"delete_data"})",
      "\xEF\xBB\xBF{\"id\":1}",
      R"({"n":18446744073709551617,"id":1})",
      R"({"n":-9007199254740993,"id":1})",
      R"({"n":)" + deep + R"(,"id":1})",
  };
  for (const std::string& text : texts) {
    EXPECT_NO_THROW(Json::Parse(text)) << text.substr(0, 40);  // the app's own files stay readable
    try {
      Json::ParseOneWay(text);
      ADD_FAILURE() << text.substr(0, 40);
    } catch (const OneWayError& refusal) {
      EXPECT_EQ(refusal.readable["id"], 1) << text.substr(0, 40);
      // "op" has to be null exactly where the text lacks it, so a repeated key still yields one of
      // its values.
      EXPECT_EQ(refusal.readable["op"].IsNull(), text.find("op") == std::string::npos) << text.substr(0, 40);
    }
  }
  // 9007199254740992 is 2 to the 53rd. Up to there a double holds every whole number, so this
  // passes, while the text above with ...993 is refused.
  EXPECT_EQ(Json::ParseOneWay(R"({"n":[9007199254740992,-9007199254740992,1e300]})")["n"].Dump(),
            "[9007199254740992,-9007199254740992,1e+300]");
  EXPECT_THROW(Json::ParseOneWay("{'a':1}"), JsonError);
}

TEST(Json, AlwaysWritesValidJson) {
  EXPECT_EQ(Json(Json::Array{"a\xFF", std::nan("")}).Dump(), "[\"a\uFFFD\",null]");
}

TEST(Json, ComparesByValueAndChecksKinds) {
  const Json json = Json::Parse(R"({"a":1,"b":{"c":2.5}})");
  EXPECT_EQ(json, Json::Parse(R"({"b":{"c":2.5},"a":1.0})"));
  EXPECT_NE(json, Json::Parse(R"({"a":1,"b":{"c":2.5},"d":0})"));
  EXPECT_TRUE(json["missing"]["deeper"].IsNull());
  EXPECT_EQ(Json(3.0).AsInt(), 3);
  EXPECT_THROW(json["b"]["c"].AsInt(), JsonError);
  EXPECT_THROW(Json(1e30).AsInt(), JsonError);
  EXPECT_THROW(json["a"].AsString(), JsonError);
}

TEST(Json, CanBeReplacedByAPartOfItself) {
  Json json = Json::Parse(R"({"inner":{"text":"long enough to live on the heap"}})");
  // The source lives inside the target, so the assignment must take the inner value out before it
  // frees the old contents.
  json = std::move(json.AsObject()["inner"]);
  EXPECT_EQ(json["text"], "long enough to live on the heap");
}

}  // namespace
}  // namespace resonel::platform
