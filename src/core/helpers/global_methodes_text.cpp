/*
 * Formats durations and dates, numbers the weeks and wraps text. The duration functions differ
 * only in the pattern they pass to FormatDuration.
 */
#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "core/helpers/global_methodes.h"
#include "engine/base/strings.h"

namespace resonel::GlobalMethodes {
namespace {

// The pattern's arguments are the days, hours, minutes and seconds.
std::string FormatDuration(fmt::format_string<long, long, long, long> pattern, float seconds) {
  // Rounding comes before the split, so it carries over: 59.6 seconds become one minute and no
  // seconds, not 60 seconds.
  const long whole = std::lrint(seconds);
  // For example, 93784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds.
  return fmt::format(pattern, whole / 86'400, whole / 3600 % 24, whole / 60 % 60, whole % 60);
}

}  // namespace

std::string TimeInSecondsToTimeFormatStringMinimal(float seconds) {
  // The numbers in the braces choose the arguments, and 0, the days, is not used here. So 90000
  // seconds, or 25 hours, show 01 as the hour.
  return FormatDuration("{1:02} : {2:02} : {3:02}", seconds);
}

std::string TimeInSecondsToTimeFormatStringNoSeconds(float seconds) {
  return FormatDuration("{1:02}h : {2:02}m", seconds);
}

std::string TimeInSecondsToTimeFormatString(float seconds) {
  return FormatDuration("{1:02}h : {2:02}m : {3:02}s", seconds);
}

std::string TimeInSecondsToTimeFormatStringWide(float seconds, bool includeDays) {
  return includeDays ? FormatDuration("{0:02} d : {1:02} h : {2:02} min : {3:02} sec", seconds)
                     : FormatDuration("{1:02} h : {2:02} min : {3:02} sec", seconds);
}

std::string DateToStringMinimal(const DateTime& date) {
  return fmt::format("{}.00.{}.00", date.Day(), date.Month());
}

std::string DateToDateFormatStringMinimal(double chartValue) {
  return DateToStringMinimal(DateTime::FromUnixMilliseconds(std::llround(chartValue * 1000)));
}

std::string DateToStringBeautiful(const DateTime& date) { return date.Format("dddd, MMMM d, yyyy h:mm tt"); }

int GetIso8601WeekOfYear(const DateTime& date) {
  using namespace std::chrono;
  // A week belongs to the year of its Thursday.
  const DateTime thursday = date - (date.Weekday() - Monday) + (Thursday - Monday);
  // A Thursday on 8 January is 7 days after the first, so it gives 7 / 7 + 1 = week 2. When 1
  // January is a Friday, its Thursday is 31 December, and the day counts in the old year's last
  // week.
  return (thursday - DateTime(thursday.Year(), 1, 1)) / weeks(1) + 1;
}

std::string SplitStringByLineLentgh(int partLength, std::string_view sentence) {
  if (sentence.empty()) return {};
  std::string closed_lines, line;
  for (const std::string_view word : Split(sentence, ' ')) {
    // Equality already breaks the line, because joining the word also costs a space: "one two" has
    // 3 + 3 letters but needs a limit of 7.
    if (Utf16Length(line) + Utf16Length(word) >= partLength) {
      closed_lines += std::exchange(line, {}) + '\n';
    } else if (!line.empty()) {
      line += ' ';
    }
    line += word;
  }
  return closed_lines + line;
}

}  // namespace resonel::GlobalMethodes
