/*
 * Turns a line of text into calls on the driver and a JSON object in reply. RunCommand takes the
 * first word and either gathers the state or looks up a handler in kCommands, which reads its
 * arguments from the same Words. Bad arguments and failed driver calls arrive as exceptions, and
 * RunCommand turns them into an answer with ok false, so the next line can still be carried out.
 * Asking for the state also empties the driver's lists of events and errors, so each entry is
 * reported once.
 */
#include "support/drive_commands.h"

#include <charconv>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/notifications/notifications.h"

namespace resonel {
namespace {

using Answer = nlohmann::ordered_json;

// The words of a command, taken from the left.
class Words {
 public:
  explicit Words(const std::string& line) : line_(line) {}

  std::string Word() {
    std::string word;
    if (!(line_ >> word)) throw DriverError("An argument is missing.");
    return word;
  }

  double Number() { return ToNumber(Word()); }
  static double ToNumber(const std::string& word) {
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be used up: "1.5x" stops at the x and is refused. Reading *end is valid
    // at the end of the word too, where a string holds its terminating zero. from_chars accepts
    // "inf" and "nan", hence the last check.
    if (error != std::errc() || *end || !std::isfinite(number)) throw DriverError(word + " is not a number.");
    return number;
  }

  double Duration() { return Duration(Number()); }
  static double Duration(double seconds) {
    // 366 days, so that a leap year fits.
    constexpr double kLongest = 366 * 24 * 3600;
    if (seconds < 0 || seconds > kLongest) throw DriverError("A duration lies between 0 and a year.");
    return seconds;
  }

  // True for `yes`, false for `no`.
  bool Choice(std::string_view yes, std::string_view no) {
    const std::string word = Word();
    if (word != yes && word != no) throw DriverError(fmt::format("Expected {} or {}.", yes, no));
    return word == yes;
  }

  std::string Rest() {
    std::string rest;
    // One space is dropped, and further ones belong to the text. With nothing after the last word
    // the result is empty, not an error.
    line_.ignore();  // the space after the last word
    std::getline(line_, rest);
    return rest;
  }

  // A control's name, which may hold spaces, followed by `numbers` numbers: the numbers are the last words.
  std::pair<std::string, std::vector<double>> NameAndNumbers(int numbers) {
    std::vector<std::string> words;
    for (std::string word; line_ >> word;) words.push_back(word);
    // At least one word must remain for the name.
    if (std::ssize(words) <= numbers) throw DriverError("An argument is missing.");
    // With one number, "Big Button 1.5" splits into the name "Big Button" and the value 1.5. With
    // none, "Level 2" is a name as a whole. Several spaces in a row within a name become one.
    const auto first_number = words.end() - numbers;
    std::string name = words.front();
    for (auto word = words.begin() + 1; word != first_number; ++word) name += ' ' + *word;
    std::vector<double> values;
    for (auto word = first_number; word != words.end(); ++word) values.push_back(ToNumber(*word));
    return {name, values};
  }

 private:
  std::istringstream line_;
};

Answer State(Driver& driver) {
  Answer state;
  state["running"] = driver.running();
  state["scene"] = driver.scene();
  state["texts"] = driver.Texts();
  state["controls"] = driver.Controls();
  state["links"] = driver.Links();

  // The driver and this answer use different JSON types, so the value crosses over as text.
  state["cloud"] = Answer::parse(driver.Cloud().Dump());

  state["notifications"] = Answer::array();
  for (const platform::LocalNotification& planned : driver.Notifications()) {
    const std::string time = planned.fire_time.Format("yyyy-MM-ddTHH:mm");
    state["notifications"].push_back({{"title", planned.title}, {"text", planned.text}, {"time", time}});
  }
  state["events"] = Answer::array();
  for (const auto& [name, items] : driver.TakeEvents()) {
    // The items are JSON text already; parsing them nests an object here instead of a quoted
    // string.
    state["events"].push_back({{"name", name}, {"items", Answer::parse(items)}});
  }
  state["record"] = Answer::parse(driver.RecordJson().Dump());
  state["settings"] = Answer::parse(driver.StoredSettings().Dump());
  state["errors"] = driver.TakeErrors();
  return state;
}

// Plain function pointers, so a handler can capture nothing and works through its two parameters.
// `state` is not in the table because it adds to the answer, which handlers do not see.
const std::map<std::string, void (*)(Driver&, Words&)> kCommands = {
    {"wait", [](Driver& driver, Words& words) { driver.Wait(words.Duration()); }},
    {"tap", [](Driver& driver, Words& words) { driver.Tap(words.NameAndNumbers(0).first); }},
    {"hold",
     [](Driver& driver, Words& words) {
       const auto [control, seconds] = words.NameAndNumbers(1);
       driver.Hold(control, Words::Duration(seconds[0]));
     }},
    {"drag",
     [](Driver& driver, Words& words) {
       const auto [control, numbers] = words.NameAndNumbers(3);
       // The offsets may be negative, to the left or up, but the duration may not.
       driver.Drag(control, {numbers[0], numbers[1]}, Words::Duration(numbers[2]));
     }},
    {"link", [](Driver& driver, Words& words) { driver.TapLink(words.Word()); }},
    {"type", [](Driver& driver, Words& words) { driver.Type(words.Rest()); }},
    {"back", [](Driver& driver, Words&) { driver.Back(); }},
    {"background", [](Driver& driver, Words&) { driver.Background(); }},
    {"foreground", [](Driver& driver, Words&) { driver.Foreground(); }},

    {"network", [](Driver& driver, Words& words) { driver.SetNetwork(words.Choice("on", "off")); }},
    {"latency", [](Driver& driver, Words& words) { driver.SetLatency(words.Duration()); }},
    {"reject", [](Driver& driver, Words& words) { driver.SetRejecting(words.Choice("on", "off")); }},
    {"account",
     [](Driver& driver, Words& words) {
       const std::string answer = words.Word();
       driver.SetAccount(answer == "cancel" ? std::nullopt : std::optional(answer));
     }},

    {"shot", [](Driver& driver, Words& words) { driver.Shot().SavePng(words.Rest()); }},
    {"listen",
     [](Driver& driver, Words& words) {
       // A single word, since the duration follows it. Unlike the path for `shot`, this one cannot
       // hold spaces.
       const std::string file = words.Word();
       driver.Record(file, words.Duration());
     }},

    {"permission", [](Driver& driver, Words& words) { driver.SetPermission(words.Choice("allow", "deny")); }},
    {"quit", [](Driver& driver, Words&) { driver.Quit(); }},
    {"kill",
     [](Driver&, Words&) {
       // _Exit runs no destructors and never returns to RunCommand, so the answer has to be
       // written and flushed here.
       std::puts(R"({"ok":true})");
       std::fflush(stdout);
       std::_Exit(EXIT_SUCCESS);
     }},
};

}  // namespace

std::string RunCommand(Driver& driver, const std::string& line) {
  Answer answer = {{"ok", true}};
  try {
    Words words(line);
    const std::string name = words.Word();
    if (name == "state") {
      answer.update(State(driver));
    } else if (const auto command = kCommands.find(name); command != kCommands.end()) {
      // Words that a handler leaves unread are ignored.
      command->second(driver, words);
    } else {
      throw DriverError("There is no command " + name + ".");
    }
  } catch (const std::exception& error) {
    // Replaces the whole answer, so no ok true is left in it.
    answer = {{"ok", false}, {"error", error.what()}};
  }
  // This runs outside the try block. Bytes that are not valid UTF-8 are therefore replaced, where
  // the default would throw. The indent of -1 keeps the answer on one line.
  return answer.dump(-1, ' ', /*ensure_ascii=*/false, Answer::error_handler_t::replace);
}

}  // namespace resonel
