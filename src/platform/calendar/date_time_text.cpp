/*
 * Writes and reads dates with one small pattern language, in which a run of the same letter is a
 * field. TakeField cuts a pattern into such runs; FormatField turns each into text, and Scanner
 * reads each back from text. ParseExact follows a single pattern to the end of the text, while
 * Parse tries lists of patterns for the date and time and then looks for a fraction and a zone.
 * The DateTime constructor has the last word on whether the numbers form a date.
 */
#include <fmt/format.h>

#include <algorithm>
#include <ostream>
#include <span>

#include "engine/base/strings.h"
#include "platform/calendar/date_time.h"

namespace resonel::platform {
namespace {

using namespace std::chrono;

constexpr std::string_view kMonths[] = {"January",   "February", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};
constexpr std::string_view kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};
constexpr std::string_view kHalves[] = {"AM", "PM"};
constexpr size_t kShortName = 3;

// The first fit wins. Slashes put the month before the day and dots the day before the month, so
// "5/4/2026" is 4 May and "5.4.2026" is 5 April.
constexpr std::string_view kDatePatterns[] = {"yyyy-M-d",   "yyyy/M/d",    "M/d/yyyy",    "d.M.yyyy",
                                              "d MMM yyyy", "d MMMM yyyy", "MMM d, yyyy", "MMMM d, yyyy"};
// Longer forms stand before their own beginnings, since a pattern may fit only the start of the
// text: with " H:mm" first, " 08:00:30" would leave ":30" over and fail.
constexpr std::string_view kTimePatterns[] = {" h:mm:ss tt", " h:mm tt",  " H:mm:ss",
                                              " H:mm",       "THH:mm:ss", "THH:mm"};

// Takes the leading run of one letter off a pattern.
std::string_view TakeField(std::string_view& pattern) {
  // The pattern must not be empty. Punctuation forms runs too, so ", " gives two fields.
  const std::string_view field = pattern.substr(0, pattern.find_first_not_of(pattern[0]));
  pattern.remove_prefix(field.size());
  return field;
}

// Three letters of a pattern ask for the short name, any other count for the whole.
std::string_view NameFor(std::string_view field, std::string_view name) {
  return field.size() == kShortName ? name.substr(0, kShortName) : name;
}

std::string FormatField(const DateTime& time, std::string_view field) {
  // The number of letters is the least number of digits: 5 is "5" for M and "05" for MM.
  const auto number = [&](int value) { return fmt::format("{:0{}}", value, field.size()); };
  const bool named = field.size() >= kShortName;
  switch (field[0]) {
    case 'y':
      return number(time.Year());
    case 'M':
      return named ? std::string(NameFor(field, kMonths[time.Month() - 1])) : number(time.Month());
    case 'd':
      return named ? std::string(NameFor(field, kWeekdays[time.Weekday().c_encoding()])) : number(time.Day());
    case 'H':
      return number(time.Hour());
    case 'h':
      // Hours 0 and 12 both become 12, and 13 becomes 1.
      return number(make12(hours(time.Hour())).count());
    case 'm':
      return number(time.Minute());
    case 's':
      return number(time.Second());
    case 't':
      return std::string(kHalves[time.Hour() / 12]);
    default:
      return std::string(field);
  }
}

// Reads a text from its start. A copy is a point to go back to.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest_(text) {}

  bool AtEnd() const { return rest_.empty(); }

  // On failure the position and the fields may already have changed, so whoever wants to go on
  // needs a copy from before.
  bool Follow(std::string_view pattern) {
    while (!pattern.empty()) {
      if (!ReadField(TakeField(pattern))) return false;
    }
    return true;
  }

  // Follows the first pattern that fits, and stays where it is when none does.
  bool FollowAny(std::span<const std::string_view> patterns) {
    for (const std::string_view pattern : patterns) {
      // "5/4/2026" tried as yyyy-M-d sets the year to 5 before it fails; the copy takes that away
      // with it.
      if (Scanner attempt = *this; attempt.Follow(pattern)) {
        *this = attempt;
        return true;
      }
    }
    return false;
  }

  void ReadFraction() {
    if (rest_.size() < 2 || !IsDigit(rest_[1]) || !Skip(".")) return;
    // The first digit counts 100 ms, so ".5" adds 500 ms. After seven digits the unit is down to
    // zero, and further digits are consumed without effect.
    for (TimeSpan unit = 100ms; !AtEnd() && IsDigit(rest_[0]); unit /= 10, rest_.remove_prefix(1)) {
      fraction_ += (rest_[0] - '0') * unit;
    }
  }

  // Takes "Z", "GMT" or "UTC" alone, or a signed offset with or without such a name: "+05",
  // "+0530" and "+05:30". Minutes may be missing only if no colon announces them. The sign covers
  // both parts, so "-05:30" is -330 minutes.
  std::optional<minutes> ReadZone() {
    Skip(" ");
    const bool utc = Skip("Z") || Skip("GMT") || Skip("UTC");
    if (utc && AtEnd()) return 0min;
    const int sign = Skip("+") ? 1 : Skip("-") ? -1 : 0;
    int hour = 0, minute = 0;
    if (sign == 0 || !ReadNumber(2, 2, hour)) return std::nullopt;
    if ((Skip(":") || !AtEnd()) && !ReadNumber(2, 2, minute)) return std::nullopt;
    if (hour > 14 || minute > 59) return std::nullopt;
    return sign * (hours(hour) + minutes(minute));
  }

  std::optional<DateTime> Result() const {
    if (half_ && hour_ > 12) return std::nullopt;
    try {
      // On the 12-hour clock 12 counts as 0: 12 AM gives 0, 12 PM gives 12 and 8 PM gives 20.
      return DateTime(year_, month_, day_, half_ ? hour_ % 12 + 12 * *half_ : hour_, minute_, second_) +
             fraction_;
    } catch (const std::out_of_range&) {
      return std::nullopt;
    }
  }

 private:
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  // Moves only on a match, so alternatives can be tried one after another.
  bool Skip(std::string_view word) {
    if (!EqualIgnoringCase(rest_.substr(0, word.size()), word)) return false;
    rest_.remove_prefix(word.size());
    return true;
  }

  // Takes digits greedily up to the limit and leaves the rest for the next field. Limits of 2 and
  // 4 digits keep the number far from overflow.
  bool ReadNumber(size_t fewest_digits, size_t most_digits, int& number) {
    size_t digits = 0;
    for (number = 0; digits < most_digits && !AtEnd() && IsDigit(rest_[0]);
         ++digits, rest_.remove_prefix(1)) {
      number = number * 10 + (rest_[0] - '0');
    }
    return digits >= fewest_digits;
  }

  std::optional<int> ReadName(std::string_view field, std::span<const std::string_view> names) {
    for (size_t i = 0; i < names.size(); ++i) {
      if (Skip(NameFor(field, names[i]))) return i;
    }
    return std::nullopt;
  }

  bool ReadField(std::string_view field) {
    const bool named = field.size() >= kShortName;
    switch (field[0]) {
      case 'y':
        return ReadNumber(4, 4, year_);
      case 'M':
        if (!named) return ReadNumber(field.size(), 2, month_);
        // An unknown name gives -1 + 1 = 0, which is no month; January, at index 0, gives 1.
        month_ = ReadName(field, kMonths).value_or(-1) + 1;
        return month_ > 0;
      case 'd':
        // A weekday has to be a name from the list, but it is not compared with the date.
        return named ? ReadName(field, kWeekdays).has_value() : ReadNumber(field.size(), 2, day_);
      case 'H':
      case 'h':
        // Both letters fill the same hour; only a half of the day read by tt makes Result treat it
        // as a 12-hour one.
        return ReadNumber(field.size(), 2, hour_);
      case 'm':
        return ReadNumber(field.size(), 2, minute_);
      case 's':
        return ReadNumber(field.size(), 2, second_);
      case 't':
        half_ = ReadName(field, kHalves);
        return half_.has_value();
      default:
        return Skip(field);
    }
  }

  std::string_view rest_;
  int year_ = 1, month_ = 1, day_ = 1, hour_ = 0, minute_ = 0, second_ = 0;
  std::optional<int> half_;  // 0 before noon, 1 after
  TimeSpan fraction_{};
};

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  constexpr std::string_view kWeekdayPatterns[] = {"ddd, ", "dddd, "};
  Scanner scanner(Trim(text));
  // The weekday and the time are optional, so their results are ignored; without a time the
  // reading is midnight.
  scanner.FollowAny(kWeekdayPatterns);
  if (!scanner.FollowAny(kDatePatterns)) return std::nullopt;
  scanner.FollowAny(kTimePatterns);
  scanner.ReadFraction();
  const std::optional<DateTime> reading = scanner.Result();
  // A text without a zone keeps the kind Unspecified, and its reading is not converted.
  if (!reading || scanner.AtEnd()) return reading;

  const std::optional<minutes> offset = scanner.ReadZone();
  if (!offset || !scanner.AtEnd()) return std::nullopt;
  // "08:00+02:00" becomes 06:00, which ToLocal takes as UTC because its kind is Unspecified.
  return (*reading - *offset).ToLocal();
}

// Unlike Parse, this trims nothing and accepts no zone or fraction beyond the pattern.
std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
  Scanner scanner(text);
  return scanner.Follow(pattern) && scanner.AtEnd() ? scanner.Result() : std::nullopt;
}

std::string DateTime::Format(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) text += FormatField(*this, TakeField(pattern));
  return text;
}

std::ostream& operator<<(std::ostream& stream, const DateTime& time) {
  return stream << time.Format("yyyy-MM-dd HH:mm:ss");
}

}  // namespace resonel::platform
