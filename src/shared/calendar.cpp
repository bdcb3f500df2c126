/*
 * Turns date numbers into dates and back, and counts days and weeks between dates. PlacesOf cuts a
 * number into its parts, YearRule names the year, and WithMonthAndDay checks month and day by
 * range alone. OnTheCalendar adds the test for a real day, while RunningOn carries excess parts
 * over instead of refusing them. Counting goes through sys_days.
 */
#include "shared/calendar.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kes {

namespace {

constexpr int32_t kFixedWindowStart = 67;  // 1967, the first year of the weekday count
constexpr int32_t kYearsSlidAhead = 19;    // the sliding window ends this many years after this year

constexpr double kLowestYy = std::numeric_limits<int32_t>::min();
// Leaves room for the 1900 that YearOf may add, so that the sum cannot overflow 32 bits.
constexpr double kHighestYy = std::numeric_limits<int32_t>::max() - 1900;

std::chrono::year HeldYear(int32_t year) {
  return std::chrono::year{std::clamp(year, static_cast<int32_t>(std::chrono::year::min()),
                                      static_cast<int32_t>(std::chrono::year::max()))};
}

std::chrono::sys_days MondayOf(std::chrono::sys_days day) {
  // Subtracting weekdays gives 0 to 6, never a negative count, so a Sunday goes back six days to
  // its own week's Monday.
  return day - (std::chrono::weekday{day} - std::chrono::Monday);
}

}  // namespace

int32_t YearRule::YearOf(int32_t yy) const {
  if (!sliding_) return yy >= 0 && yy < kFixedWindowStart ? 2000 + yy : 1900 + yy;
  if (yy >= 1000) return yy;
  if (yy >= 100) return 1900 + yy;
  const int32_t last = this_year_ + kYearsSlidAhead;
  // For 2026 last is 2045: yy 46 gives 1999 % 100 = 99 and so 1946, while yy 45 gives 2000 % 100 =
  // 0 and so 2045.
  return last - (last - yy) % 100;
}

DateNumberPlaces PlacesOf(double number) {
  const double yy = std::trunc(number / 10000.0);
  // Written as a negated range test so that a NaN, for which both comparisons are false, is turned
  // away as well.
  if (!(yy >= kLowestYy && yy <= kHighestYy)) return {};
  const double month = std::trunc((number - yy * 10000.0) / 100.0);
  const double day = std::trunc(number - yy * 10000.0 - month * 100.0);
  return {static_cast<int32_t>(yy), static_cast<int32_t>(month), static_cast<int32_t>(day)};
}

std::optional<CalendarDate> CalendarDate::OnTheCalendar(int32_t year, int32_t month, int32_t day) {
  const std::optional<CalendarDate> date = WithMonthAndDay(year, month, day);
  if (!date || !date->date_.ok()) return std::nullopt;
  return date;
}

std::optional<CalendarDate> CalendarDate::WithMonthAndDay(int32_t year, int32_t month, int32_t day) {
  if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  return CalendarDate(HeldYear(year) / month / day);
}

CalendarDate CalendarDate::RunningOn(int32_t year, int32_t month, int32_t day) {
  using namespace std::chrono;
  // Month arithmetic carries into the year and day arithmetic into the month: month 14, day 30 of
  // 2026 becomes February 2027, then 29 days after its first, 2 March 2027.
  const year_month first_month = std::chrono::year{year} / January + months{month - 1};
  return CalendarDate(year_month_day{sys_days{first_month / 1} + days{day - 1}});
}

std::optional<CalendarDate> CalendarDate::OfDateNumber(int32_t number, YearRule rule) {
  const DateNumberPlaces places = PlacesOf(number);
  return WithMonthAndDay(rule.YearOf(places.yy), places.month, places.day);
}

CalendarDate CalendarDate::OfLocalTime(const std::tm& local) {
  return CalendarDate(HeldYear(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday);
}

int32_t CalendarDate::DateNumber() const { return year() % 100 * 10000 + month() * 100 + day(); }

int32_t CalendarDate::DateValue() const { return (year() - 1900) * 10000 + month() * 100 + day(); }

int CalendarDate::Weekday() const { return static_cast<int>(std::chrono::weekday{Days()}.c_encoding()); }

int32_t CalendarDate::DaysSince(const CalendarDate& earlier) const {
  return static_cast<int32_t>((Days() - earlier.Days()).count());
}

int32_t CalendarDate::WeeksSince(const CalendarDate& earlier) const {
  // Both ends are Mondays, so the difference is whole weeks and the cast drops nothing. Sunday 4
  // January 2026 to the next day counts 1, from the Mondays 29 December and 5 January.
  const auto between = MondayOf(Days()) - MondayOf(earlier.Days());
  return static_cast<int32_t>(std::chrono::duration_cast<std::chrono::weeks>(between).count());
}

}  // namespace kes
