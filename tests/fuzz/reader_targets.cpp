/*
 * Hands damaged input straight to the readers of records, rich text, links and the configuration
 * file, without starting the app. A reader may refuse an input with its own kind of exception,
 * which counts as a proper result; another exception passes through to the caller. What a reader
 * accepts is then used further, by saving, merging, laying out or drawing it, and checked against
 * rules that must hold for any input. Most targets are wrapped so that an engine exists while they
 * run.
 */
#include <fstream>

#include "cloud/record_merge.h"
#include "core/state/game_state.h"
#include "engine/render/draw_list.h"
#include "engine/text/layout.h"
#include "engine/text/markup.h"
#include "fuzz/examples.h"
#include "fuzz/target.h"
#include "main/configuration.h"
#include "screens/navigation/deep_link_manager.h"
#include "support/driver.h"
#include "support/temporary_folder.h"

namespace resonel::fuzz {
namespace {

using platform::Json;
namespace nrbf = platform::nrbf;

// A record that was let in has to get out again, to the disk and to the cloud, and has to merge.
void Use(const PlayerData& record) {
  const std::string json = ToJson(record).Dump();
  // Clone and the JSON form have to agree on every field that the JSON holds, whatever odd values
  // the record has.
  Require(ToJson(*PlayerData::Clone(record)).Dump() == json, "a saved record reads the same");
  // What the app writes it must also be able to read, so a JsonError here is not caught in Use.
  const std::shared_ptr<PlayerData> uploaded = PlayerDataFromJson(Json::Parse(json));
  record_merge::MergeCopies(*uploaded, record, /*localIsOlder=*/true, [](const char*) {});
  record_merge::AddAnonymousRecord(*uploaded, record);
  // The results from here on are dropped; the calls are made because odd dates and numbers may
  // upset them.
  record.GetHashCode();
  record.DateTimeStamp().ToString();
  record.playerStats.EnumCurrentOnboardingState();
  record.messaging.DateTimeNextNotification();
  for (const auto& row : record.messaging.ReminderDates()) row.TimeString();
  for (const auto& [key, entry] : record.history.HistoryRecords) entry.TimeStamp().Date();
}

template <typename T>
std::optional<T> ReadBinary(const std::string& input) {
  // Only the reader's own refusal becomes an empty result.
  try {
    return nrbf::Deserialize<T>(input);
  } catch (const nrbf::FormatError&) {
    return std::nullopt;
  }
}

void Binary(const std::string& input) {
  // The same bytes are offered as both types, since a damaged input may pass for either.
  if (const auto record = ReadBinary<PlayerData>(input)) Use(*record);
  if (const auto messages = ReadBinary<GameState::Messages>(input)) nrbf::Serialize(*messages);
}

void RecordJson(const std::string& input) {
  std::shared_ptr<PlayerData> record;
  try {
    record = PlayerDataFromJson(Json::Parse(input));
  } catch (const platform::JsonError&) {
  }
  // Outside the try block, so that a JsonError thrown while the record is used is not mistaken for
  // a refusal of the input.
  if (record) Use(*record);
}

void RichText(const std::string& input) {
  const text::FormattedText parsed = text::ParseMarkup(input);
  // ValidUtf8 gives back a repaired text, so equality means that there was nothing to repair.
  Require(text::ValidUtf8(parsed.text) == parsed.text, "the text is UTF-8");
  size_t covered = 0;
  // Each span has to begin where the last one ended, and the exchange stores the new end: spans 0
  // to 3 and 3 to 5 leave covered at 5. A gap or an overlap fails.
  for (const auto& span : parsed.spans)
    Require(span.begin == std::exchange(covered, span.end), "spans adjoin");
  Require(covered == parsed.text.size(), "spans cover the text");

  // The length of the input sets the options, so that a replay sees the same ones: an odd length
  // gives a minimum size of 20, and a multiple of 5 turns wrapping off.
  const text::Layout layout(input, {.min_size = input.size() % 2 * 20.0f, .wrap = input.size() % 5 != 0},
                            {400, 300});
  // One check covers both numbers, as an infinity or a NaN in either spoils the sum.
  Require(std::isfinite(layout.size().x + layout.size().y), "the size is a number");
  layout.Links();
  layout.LinkAt({200, 150});
  // The middle of the 400 by 300 box. The index found there goes into the caret calls below, which
  // therefore get positions that the layout itself gave out.
  const size_t middle = layout.IndexAt({200, 150});
  Require(middle <= layout.plain().size(), "the caret is in the text");
  layout.CaretAt(middle);
  layout.RectsBetween(layout.PreviousIndex(middle), layout.NextIndex(middle));

  render::DrawList list({400, 300});
  layout.Draw(list, {});
}

void Link(const std::string& input) {
  DeepLinkManager::ExtractParameters(input);
  ScriptedDevice device;
  device.OpenAddress(input);
  // An address that is opened has to start with a letter, so not with the dash of an option, and
  // must hold no null character, at which a C string would end. The first character is read only
  // if something was opened.
  Require(device.opened.empty() || (std::isalpha(input[0]) && input.find('\0') == input.npos),
          "what is opened cannot pass for an option");
}

// Mixes the ways of writing TOML: basic, literal and multi-line strings, an escape, a comment, a
// dotted key and an inline table.
constexpr char kConfigurationFile[] = R"([backend]
url = "wss://resonel.example/"   # a hosted backend

[google]
client_id = '1234.apps.example'
issuer = """https://accounts.example"""

[analytics]
url = ''
production_key = "k\u00e9y"
links.support_address = "help@example.org"
store = {host = "shop.example", package_identifier = 'a.b.c'}
)";

// The configuration file, as the command line reads it.
void ConfigurationFile(const std::string& input) {
  // One folder for all inputs; the file in it is overwritten each time.
  static const TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "resonel.toml";
  // Binary mode keeps the line ends of the input as they are.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << input;
  // New for each input, so that nothing read from an earlier one remains.
  Configuration configuration;
  try {
    ReadConfigurationFile(file, configuration);
  } catch (const ConfigurationError& error) {
    const std::string_view complaint = error.what();
    Require(complaint.find('\n') == complaint.npos, "a mistake in the file is told in one line");
    // The message may name the file, whose path has any length, and add fewer than 200 characters.
    // So it cannot repeat a long input.
    Require(complaint.size() < file.string().size() + 200, "a mistake in the file is told in few words");
  }
}

// One engine serves all inputs: readers only ask it for the time.
Target InEngine(Target target) {
  struct Surroundings {
    // Comes before the engine, which is built with it.
    ManualTime time{kTestStart};
    Engine engine{time, /*seed=*/1};
  };
  // Wraps the target's own function, which is copied into the new one before being replaced.
  target.run = [run = target.run,
                engine = std::shared_ptr<Surroundings>()](const std::string& input) mutable {
    // Built at the first input, not when the targets are listed, because all are listed even if
    // one is named. A Search holds its own copy of the target, so the engine goes when that search
    // ends.
    if (!engine) engine = std::make_shared<Surroundings>();
    run(input);
  };
  return target;
}

}  // namespace

std::vector<Target> ReaderTargets() {
  const GameState::Messages messages{DateTime(2026, 5, 4), {{1, "Well done"}, {0, ""}}};
  // The toml target needs no engine and is the one left unwrapped. The words are pieces of each
  // reader's syntax and its awkward cases, such as sizes of 0% and 900% or an escape cut short.
  // The short runs are long compared with those of the whole app, as a reader is quick; rich text
  // gets the fewest because it is also laid out and drawn.
  return {
      InEngine({"binary", Binary, {RecordFile(), nrbf::Serialize(messages)}, {}, 2000}),
      InEngine({"record",
                RecordJson,
                {kRecordJson, R"({"hi":{"HR":[null,{"L":1}]},"ps":{"OH":{"4":10,"0":1}}})"},
                {"\"TS\":", "\"HR\":", "\"OH\":", "\\u00e9", "'", "{", "}", "[", "]", ","},
                1000}),
      InEngine({"rich-text",
                RichText,
                {"<b>Be</b> "
                 "<i>still</i>\n<size=80%><color=#A3C97A><link='signUp'><u>now</u></link></color></size>",
                 "<align=left><indent=10%><line-height=120%><#8058A465>\u5FC3 \u0633\u0644\u0627\u0645 "
                 "\U0001F600"},
                {"<b>",
                 "</b>",
                 "<u>",
                 "<size=900%>",
                 "<size=0%>",
                 "</size>",
                 "<indent=99%>",
                 "<line-height=0%>",
                 "<link=\"a\">",
                 "</link>",
                 "<align=right>",
                 "<color=green>",
                 "nan",
                 "inf",
                 "e38",
                 "-",
                 "\n",
                 "\t",
                 " ",
                 "\r",
                 "\u2029",
                 "\u202E",
                 "\u200D",
                 "\u0301",
                 "\u00AD",
                 "\uFE0F",
                 "\u05E9"},
                200}),
      {"toml",
       ConfigurationFile,
       {kConfigurationFile, "[store]\nhost = 5\n[[a.b]]\nx = [1, {y = 2.5e3}, 1979-05-27T07:32:00Z]"},
       {"[", "]", "{", "}", ".", "=", "\"", "'", "'''", "\"\"\"", "#", "\n", "\\u", "a.b.c", ","},
       500},
      InEngine(
          {"link",
           Link,
           {"resonel://open?event=health&a=%41%2#top", "https://example.com/?q", "mailto:ana@example.com"},
           {"%", "%00", "%ff", "=", "&", "?", "#", ":", "market://"},
           2000}),
  };
}

}  // namespace resonel::fuzz
