/*
 * Checks dates that may name a day no calendar has, such as 31 February. YearRule turns a short
 * year into a full one, and the makers of CalendarDate differ in strictness: OnTheCalendar wants a
 * real day, WithMonthAndDay wants parts in range, and RunningOn carries any excess forward or
 * back. A date such as 31 February keeps its parts when it is written, sorted or turned into a
 * number, but weekday and day counts use the day it runs on to. Mixing up these two views is the
 * main risk when changing the class.
 */
#include "shared/calendar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace kes {
namespace {

using std::chrono::year;

// "yyyy-mm-dd", or "none".
std::string Written(const std::optional<CalendarDate>& date) {
  // A refused date gets a text that no date can produce, so one column of a table can hold both
  // dates and refusals.
  if (!date) return "none";
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date->year(), date->month(), date->day());
  return text;
}

// The fixed window runs from 1967 to 2066: 67 and up count from 1900, 0 to 66 from 2000. The
// sliding window holds the hundred years from 80 before the given year to 19 after it. For 2026
// that is 1946 to 2045, so 45 is 2045 and 46 is 1946; for 2081 it ends at 2100, which makes 00
// that year. Values of three digits skip the window and count from 1900: 101 is 2001.
TEST(YearRules, TheFixedWindowAndTheSlidingWindowSideBySide) {
  const struct {
    const char* what;
    YearRule rule;
    int32_t yy, year;
  } cases[] = {
      {"fixed: the first year of the weekday count", YearRule::FixedWindow(), 67, 1967},
      {"fixed: the last year of the 1900s", YearRule::FixedWindow(), 99, 1999},
      {"fixed: 00 is 2000", YearRule::FixedWindow(), 0, 2000},
      {"fixed: the last year of the window", YearRule::FixedWindow(), 66, 2066},
      {"fixed: the century digit", YearRule::FixedWindow(), 103, 2003},
      {"fixed: a negative yy counts from 1900", YearRule::FixedWindow(), -1, 1899},
      {"sliding in 2026: the window's last year", YearRule::SlidingWindow(2026), 45, 2045},
      {"sliding in 2026: the window's first year", YearRule::SlidingWindow(2026), 46, 1946},
      {"sliding in 2026: a year of the last century", YearRule::SlidingWindow(2026), 93, 1993},
      {"sliding in 2026: this year", YearRule::SlidingWindow(2026), 26, 2026},
      {"sliding in 1993: 12 is still to come", YearRule::SlidingWindow(1993), 12, 2012},
      {"sliding in 1993: 13 is long gone", YearRule::SlidingWindow(1993), 13, 1913},
      {"sliding in 2081: 00 is 2100", YearRule::SlidingWindow(2081), 0, 2100},
      {"sliding: three digits count from 1900", YearRule::SlidingWindow(2026), 101, 2001},
      {"sliding: four digits are the year", YearRule::SlidingWindow(2026), 2003, 2003},
  };
  for (const auto& c : cases) EXPECT_EQ(c.rule.YearOf(c.yy), c.year) << c.what;
}

// WithMonthAndDay takes months 1 to 12 and days 1 to 31 without asking how long the month is, so
// 29 February 1900 passes there and fails on the calendar. In these rows nothing passes the strict
// check and fails the loose one.
TEST(CalendarDate, TheCalendarRefusesImpossibleDaysAndTheUtilitiesOnlyMonthsAndDaysOutOfRange) {
  const struct {
    int32_t year, month, day;
    bool on_the_calendar, with_month_and_day;
  } cases[] = {
      {2004, 2, 29, true, true},   {2000, 2, 29, true, true},    {1900, 2, 29, false, true},
      {2003, 2, 31, false, true},  {2003, 4, 31, false, true},   {2003, 12, 31, true, true},
      {2003, 13, 1, false, false}, {2003, 0, 10, false, false},  {2003, 1, 0, false, false},
      {2003, 1, 32, false, false}, {2003, -1, 10, false, false}, {2003, 1, -1, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
    EXPECT_EQ(CalendarDate::OnTheCalendar(c.year, c.month, c.day).has_value(), c.on_the_calendar);
    EXPECT_EQ(CalendarDate::WithMonthAndDay(c.year, c.month, c.day).has_value(), c.with_month_and_day);
  }
}

// 29 February is on the calendar in leap years only: divisible by 4 and not
// by 100, or divisible by 400.
TEST(CalendarDate, LeapYears) {
  const struct {
    int32_t year;
    bool leap;
  } cases[] = {{1900, false}, {1967, false}, {1992, true}, {2000, true}, {2024, true}, {2026, false}, {2100, false}};
  for (const auto& c : cases) EXPECT_EQ(CalendarDate::OnTheCalendar(c.year, 2, 29).has_value(), c.leap) << c.year;
}

TEST(CalendarDate, DatesSortByYearMonthAndDayEvenWhereTheyNameNoDay) {
  // The optional is dereferenced unchecked, so call this with months 1 to 12 and days 1 to 31.
  // OnTheCalendar would not do here, as it refuses 31 February.
  const auto day = [](int32_t y, int32_t m, int32_t d) { return *CalendarDate::WithMonthAndDay(y, m, d); };
  EXPECT_LT(day(1993, 2, 28), day(1993, 2, 31));
  // The order goes by the parts as written: 31 February counts as 3 March in DaysSince, yet sorts
  // before 1 March.
  EXPECT_LT(day(1993, 2, 31), day(1993, 3, 1));
  EXPECT_LT(day(1992, 12, 31), day(1993, 1, 1));
  EXPECT_EQ(day(1993, 2, 31), day(1993, 2, 31));
  // Years beyond the calendar's are held at its ends and still sort there.
  EXPECT_EQ(day(99999, 12, 31).year(), 32767);
  // Wrapping to 16 bits instead of holding at the end would turn 99999 into -31073 and sort it
  // before 9999.
  EXPECT_LT(day(9999, 12, 31), day(99999, 1, 1));
  EXPECT_LT(day(-40000, 1, 1), day(-9999, 1, 1));
}

// The month is carried into the year first, then the days are counted from the start of that
// month. Month 13, day 40 of 1993 is January 1994 plus 40 days: 31 fill January and 9 are left, 9
// February. Going back, month 0 is December of the year before and day 0 the last day of the
// previous month, so month -9, day -15 of 1992 starts at March 1991 and ends on 13 February.
TEST(CalendarDate, DamagedPartsRunOnToTheDayTheyName) {
  const struct {
    int32_t year, month, day;
    const char* named;
  } cases[] = {
      {1992, 10, 1, "1992-10-01"},  {1992, 9, 31, "1992-10-01"},  {1992, 2, 30, "1992-03-01"},
      {1993, 2, 29, "1993-03-01"},  {1992, 13, 1, "1993-01-01"},  {1992, 14, 1, "1993-02-01"},
      {1993, 13, 40, "1994-02-09"}, {1992, 0, 15, "1991-12-15"},  {1992, -9, -15, "1991-02-13"},
      {1992, 3, 0, "1992-02-29"},   {1992, 1, -5, "1991-12-26"},  {1992, 12, 99, "1993-03-09"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Written(CalendarDate::RunningOn(c.year, c.month, c.day)), c.named)
        << c.year << " " << c.month << " " << c.day;
  }
}

// DateNumber keeps two digits of the year and DateValue counts years from 1900. For 3 January 2000
// the first gives 0 * 10000 + 103 = 103, the second 100 * 10000 + 103 = 1000103. DateValue
// therefore still rises at the turn of the century, where DateNumber drops from 991231 to 103.
TEST(CalendarDate, DateNumbersAndDateValues) {
  const struct {
    // The rows build dates with the slash operators of std::chrono, which don't check the day, so
    // 31 February can be written this way too.
    CalendarDate date;
    int32_t number, value;
  } cases[] = {
      {year{1993} / 1 / 3, 930103, 930103},    {year{1967} / 1 / 1, 670101, 670101},
      {year{1999} / 12 / 31, 991231, 991231},  {year{2000} / 1 / 3, 103, 1000103},
      {year{2001} / 3 / 5, 10305, 1010305},    {year{2066} / 12 / 31, 661231, 1661231},
      {year{1993} / 2 / 31, 930231, 930231},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Written(c.date));
    EXPECT_EQ(c.date.DateNumber(), c.number);
    EXPECT_EQ(c.date.DateValue(), c.value);
  }
}

// The number loses the leading zeros of its year: 30227 is yy 3, month 2, day 27. Zero is refused
// because its month and day are 0, while 930231 passes, as in WithMonthAndDay.
TEST(CalendarDate, OfDateNumberReadsTheYearByTheRuleAndRefusesMonthsAndDaysOutOfRange) {
  const struct {
    int32_t number;
    YearRule rule;
    const char* date;
  } cases[] = {
      {930104, YearRule::SlidingWindow(2026), "1993-01-04"},
      {30227, YearRule::SlidingWindow(2026), "2003-02-27"},
      {130227, YearRule::SlidingWindow(1993), "1913-02-27"},
      {450101, YearRule::SlidingWindow(2026), "2045-01-01"},
      {450101, YearRule::FixedWindow(), "2045-01-01"},
      {670101, YearRule::FixedWindow(), "1967-01-01"},
      {1000106, YearRule::SlidingWindow(2026), "2000-01-06"},
      {930231, YearRule::SlidingWindow(2026), "1993-02-31"},
      {931340, YearRule::SlidingWindow(2026), "none"},
      {930100, YearRule::SlidingWindow(2026), "none"},
      {0, YearRule::SlidingWindow(2026), "none"},
  };
  for (const auto& c : cases) EXPECT_EQ(Written(CalendarDate::OfDateNumber(c.number, c.rule)), c.date) << c.number;
}

// Nothing is judged here, so month 13 and day 40 come out as they stand. The fraction is dropped,
// and for a negative number each place carries the sign: -920915 gives -92, -9 and -15. The year
// place must fit 32 bits: 2.0e13 / 10000 is 2000000000 and fits, 2.2e13 gives 2200000000 and does
// not.
TEST(DateNumberPlaces, EachPlaceAsTheNumberStands) {
  const struct {
    double number;
    int32_t yy, month, day;
  } cases[] = {
      {920915, 92, 9, 15},
      {921340, 92, 13, 40},
      {920915.75, 92, 9, 15},
      {1000301, 100, 3, 1},
      {101, 0, 1, 1},
      {-920915, -92, -9, -15},
      {-5, 0, 0, -5},
      {2.0e13, 2000000000, 0, 0},
      // No 32-bit year holds these yy: no places.
      {2.2e13, 0, 0, 0},
      {-2.2e13, 0, 0, 0},
      {1e30, 0, 0, 0},
      {std::nan(""), 0, 0, 0},
      {HUGE_VAL, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // Converting a NaN or a value too large for the integer type is undefined in C++, so PlacesOf
    // has to settle these cases before it converts.
    const DateNumberPlaces places = PlacesOf(c.number);
    EXPECT_EQ(places.yy, c.yy) << c.number;
    EXPECT_EQ(places.month, c.month) << c.number;
    EXPECT_EQ(places.day, c.day) << c.number;
  }
}

// Weekdays count from Sunday as 0, but weeks begin on Monday. WeeksSince counts the week starts
// crossed, not days divided by seven: Friday to Monday is 3 days and 1 week, Monday to the next
// Sunday is 6 days and 0 weeks.
TEST(CalendarDate, WeekdaysDaysAndWeeks) {
  const struct {
    CalendarDate earlier, later;
    int weekday;  // of `later`
    int32_t days, weeks;
    const char* what;
  } cases[] = {
      {year{1967} / 1 / 1, year{1967} / 1 / 1, 0, 0, 0, "Sunday 1 January 1967"},
      {year{1992} / 2 / 28, year{1992} / 3 / 1, 0, 2, 0, "over the leap day to a Sunday"},
      {year{1999} / 12 / 31, year{2000} / 1 / 3, 1, 3, 1, "Friday to the Monday of a new week and century"},
      {year{1992} / 10 / 11, year{1992} / 10 / 12, 1, 1, 1, "Sunday ends its week"},
      {year{1992} / 10 / 12, year{1992} / 10 / 18, 0, 6, 0, "Monday to Sunday"},
      {year{1992} / 10 / 12, year{1992} / 10 / 5, 1, -7, -1, "backwards"},
      {year{1993} / 2 / 28, year{1993} / 2 / 31, 3, 3, 1, "31 February is Wednesday 3 March"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.later.Weekday(), c.weekday);
    EXPECT_EQ(c.later.DaysSince(c.earlier), c.days);
    EXPECT_EQ(c.later.WeeksSince(c.earlier), c.weeks);
  }
}

TEST(CalendarDate, OfLocalTime) {
  std::tm local{};
  // std::tm counts years from 1900 and months from 0 but days from 1, so 123, 2 and 14 are 14
  // March 2023.
  local.tm_year = 123;
  local.tm_mon = 2;
  local.tm_mday = 14;
  EXPECT_EQ(Written(CalendarDate::OfLocalTime(local)), "2023-03-14");
}

}  // namespace
}  // namespace kes
