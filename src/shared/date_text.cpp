/*
 * Turns a date text into year, month and day in two steps. The text is first cut into three runs
 * of digits joined by one repeated separator, then the digit counts of the runs, not their values,
 * decide which run is the year. The calendar check comes last, and a failure at any step gives
 * nothing. DateNumber packs a date into one integer.
 */
#include "shared/date_text.h"

#include <array>
#include <charconv>
#include <chrono>

namespace kes {

namespace {

struct DigitRun {
  int value = 0;
  std::size_t digits = 0;
};

constexpr std::string_view kSeparators = "/-.";
constexpr std::size_t kMostDigits = 4;

// The run of digits at the front of `text`, taken off it; nothing when there
// is none or it is longer than a year's four digits.
std::optional<DigitRun> TakeDigits(std::string_view& text) {
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  DigitRun run;
  // Parsing stops at the first character that is not a digit, so "92/1" gives the value 92 and the
  // count 2. The count is kept because the value cannot tell "01" from "1".
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), run.value);
  run.digits = static_cast<std::size_t>(end - text.data());
  if (error != std::errc() || run.digits > kMostDigits) return std::nullopt;
  text.remove_prefix(run.digits);
  return run;
}

std::optional<std::array<DigitRun, 3>> TakeParts(std::string_view text) {
  std::array<DigitRun, 3> parts;
  char separator = 0;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    const std::optional<DigitRun> run = TakeDigits(text);
    if (!run) return std::nullopt;
    parts[k] = *run;
    if (k + 1 == parts.size()) break;
    if (text.empty() || kSeparators.find(text.front()) == std::string_view::npos) return std::nullopt;
    // The first separator sets the one the second must match, so "9/26-01" is refused.
    if (separator != 0 && text.front() != separator) return std::nullopt;
    separator = text.front();
    text.remove_prefix(1);
  }
  if (!text.empty()) return std::nullopt;
  return parts;
}

bool OneOrTwo(const DigitRun& run) { return run.digits <= 2; }

bool OnTheCalendar(const WrittenDate& date) {
  // The century is added for this check alone; the date handed back keeps its year as written.
  const int year = date.four_digit_year ? date.year : 2000 + date.year;
  const std::chrono::year_month_day day{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(date.month)),
                                        std::chrono::day(static_cast<unsigned>(date.day))};
  return day.ok();
}

}  // namespace

std::optional<WrittenDate> ReadDateText(std::string_view text) {
  const std::optional<std::array<DigitRun, 3>> parts = TakeParts(text);
  if (!parts) return std::nullopt;
  const auto& [first, second, third] = *parts;
  WrittenDate date;
  if (first.digits == 4 && OneOrTwo(second) && OneOrTwo(third)) {
    date = WrittenDate{first.value, second.value, third.value, true};
  } else if (OneOrTwo(first) && OneOrTwo(second) && (third.digits == 2 || third.digits == 4)) {
    date = WrittenDate{third.value, first.value, second.value, third.digits == 4};
  } else {
    return std::nullopt;
  }
  if (!OnTheCalendar(date)) return std::nullopt;
  return date;
}

// 2001-09-26 gives 1 * 10000 + 9 * 100 + 26 = 10926, and 10/30/92 gives 921030.
int32_t DateNumber(const WrittenDate& date) { return date.year % 100 * 10000 + date.month * 100 + date.day; }

}  // namespace kes
