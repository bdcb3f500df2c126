/*
 * Finds the date text at the start of a price line and turns it into a calendar day. A file's
 * first line gives the length of the date text, the separator and whether a header precedes the
 * records; those answers are then passed in for the other lines. Text that names no day yields an
 * empty optional, not an error. Nothing is kept between calls, and DateText returns a view into
 * the caller's line.
 */
#include "utilities/price_lines.h"

#include <algorithm>
#include <charconv>

#include "shared/date_text.h"
#include "shared/header_line.h"

namespace kes::utilities {

namespace {

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<long> Digits(std::string_view text) {
  long value = 0;
  // Nine digits at most keep the value within 32 bits, so the later casts to int32_t lose nothing.
  // Signs, blanks and empty text are refused too.
  if (!AllDigits(text) || text.size() > 9) return std::nullopt;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  // A character other than a blank exists here, so the search from the end cannot fail.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::optional<CalendarDate> Day(long year, long month, long day, int32_t this_year) {
  return CalendarDate::WithMonthAndDay(YearRule::SlidingWindow(this_year).YearOf(static_cast<int32_t>(year)),
                                       static_cast<int32_t>(month), static_cast<int32_t>(day));
}

std::optional<CalendarDate> StandardDay(std::string_view field, int32_t this_year) {
  const std::size_t first = field.find('/');
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t second = field.find('/', first + 1);
  // Exactly two slashes are required: "9/26/01" splits at 1 and 4 into 9, 26 and 1, while an empty
  // part, as in "9//01", fails in Digits.
  if (second == std::string_view::npos || field.find('/', second + 1) != std::string_view::npos) return std::nullopt;
  const auto month = Digits(field.substr(0, first));
  const auto day = Digits(field.substr(first + 1, second - first - 1));
  const auto year = Digits(field.substr(second + 1));
  if (!month || !day || !year || *month > 99 || *day > 99 || *year > 9999) return std::nullopt;
  return Day(*year, *month, *day, this_year);
}

// A form of date texts that mm/dd/yy with its one- or two-digit parts does
// not cover: a year first, or the parts joined by "-" or ".".
std::optional<CalendarDate> WrittenDay(std::string_view field, int32_t this_year) {
  const std::optional<WrittenDate> date = ReadDateText(field);
  if (!date) return std::nullopt;
  // A year written with four digits is taken as it stands; only a shorter one goes through the
  // sliding window.
  const int32_t year = date->four_digit_year ? date->year : YearRule::SlidingWindow(this_year).YearOf(date->year);
  return CalendarDate::WithMonthAndDay(year, date->month, date->day);
}

std::optional<CalendarDate> NumberDay(std::string_view field, int32_t this_year) {
  const auto number = Digits(field);
  if (!number) return std::nullopt;
  return CalendarDate::OfDateNumber(static_cast<int32_t>(*number), YearRule::SlidingWindow(this_year));
}

}  // namespace

int DateTextLength(std::string_view first_line) {
  const std::size_t comma = first_line.find(',');
  if (comma != std::string_view::npos) return static_cast<int>(comma);
  // Starting at index 2 passes over a blank in the first two places: " 930104 55" gives 7, leading
  // blank included. A line with no later blank gives -1.
  const std::size_t blank = first_line.find(' ', 2);
  return blank == std::string_view::npos ? -1 : static_cast<int>(blank);
}

std::size_t FirstRecord(const std::vector<std::string>& lines) {
  // The size test comes first, so front() is not called on an empty list, and a single line counts
  // as a record even if it looks like a header.
  return lines.size() > 1 && HeaderFieldOrder(lines.front()) ? 1 : 0;
}

bool IsCommaSeparated(std::string_view first_line) { return first_line.find(',') != std::string_view::npos; }

std::string_view DateText(std::string_view line, int length) {
  // A length of -1 becomes 0 before the cast; unclamped it would turn into a huge size and select
  // the whole line.
  return line.substr(0, std::min(line.size(), static_cast<std::size_t>(std::max(length, 0))));
}

std::optional<CalendarDate> DayOfDateField(std::string_view field, bool standard_dates, int32_t this_year) {
  field = Trimmed(field);
  if (!standard_dates) return NumberDay(field, this_year);
  if (std::optional<CalendarDate> day = StandardDay(field, this_year)) return day;
  return WrittenDay(field, this_year);
}

std::string FirstField(std::string_view line, bool comma_separated) {
  // Without a comma, find gives npos and min takes the whole line.
  if (comma_separated) return std::string(Trimmed(line.substr(0, std::min(line.find(','), line.size()))));
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t end = std::min(line.find(' ', first), line.size());
  return std::string(line.substr(first, end - first));
}

}  // namespace kes::utilities
