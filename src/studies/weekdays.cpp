// Weekdays of date numbers yymmdd: whole years from Sunday 1 January 1967 move
// the weekday on by 1 (a leap year by 2), then the days of the year move it on.
#include "studies/weekdays.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

namespace kes::studies {

namespace {

constexpr int32_t kFirstYear = 1967;  // 1 January 1967 was a Sunday
constexpr int32_t kFirstYearOf1900s = 67;
constexpr std::array<int32_t, 12> kMonthLengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The smallest step between dates of different months is 70 (from day 31 to
// day 1 of the next month); steps up to 69 stay within a month.
constexpr float kLongestStepInAMonth = 69.0f;

struct DateParts {
  int32_t yy, month, day;
};

DateParts PartsOf(float date) {
  const double number = date;
  const auto yy = static_cast<int32_t>(std::trunc(number / 10000.0));
  const auto month = static_cast<int32_t>(std::trunc((number - yy * 10000.0) / 100.0));
  const auto day = static_cast<int32_t>(std::trunc(number - yy * 10000.0 - month * 100.0));
  return {yy, month, day};
}

// The date number as if its year counted from 1900: 000103 becomes 1000103.
double FromNineteenHundred(float date) {
  const int32_t yy = PartsOf(date).yy;
  return yy >= 0 && yy < kFirstYearOf1900s ? date + 1000000.0 : static_cast<double>(date);
}

// A remainder of 7 that is never negative, so that a damaged date (day 0,
// month 0) still gives a weekday number of 0 to 6.
int WeekRemainder(int32_t days) { return static_cast<int>((days % 7 + 7) % 7); }

// Whole years from 1967 to the year before `year`, a leap year counting 2.
int32_t YearShift(int32_t year) {
  int32_t shift = 0;
  for (int32_t y = kFirstYear; y < year; ++y) shift += IsLeapYear(y) ? 2 : 1;
  return shift;
}

// Days from 1 January to the date; months beyond 12 count as December's end.
int32_t DaysIntoYear(int32_t year, int32_t month, int32_t day) {
  int32_t days = 0;
  for (int32_t m = 1; m < std::min(month, 13); ++m) days += kMonthLengths[m - 1];
  if (month > 2 && IsLeapYear(year)) days += 1;
  return days + day - 1;
}

// The day of a date number on the calendar. A month beyond 12 runs on into
// the years after it and a day beyond its month's length into the months
// after it, so that a damaged date still names a day.
std::chrono::sys_days CalendarDay(float date) {
  using namespace std::chrono;
  const DateParts parts = PartsOf(date);
  const year_month month = year{CalendarYear(date)} / January + months{parts.month - 1};
  return sys_days{month / 1} + days{parts.day - 1};
}

std::chrono::sys_days MondayOf(std::chrono::sys_days day) {
  return day - (std::chrono::weekday{day} - std::chrono::Monday);
}

}  // namespace

bool IsLeapYear(int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int32_t CalendarYear(float date) {
  const int32_t yy = PartsOf(date).yy;
  return yy >= 0 && yy < kFirstYearOf1900s ? 2000 + yy : 1900 + yy;
}

int WeekdayOf(float date) {
  const DateParts parts = PartsOf(date);
  const int32_t year = CalendarYear(date);
  return WeekRemainder(WeekRemainder(YearShift(year)) + WeekRemainder(DaysIntoYear(year, parts.month, parts.day)));
}

float DateGap(float earlier, float later) {
  return static_cast<float>(FromNineteenHundred(later) - FromNineteenHundred(earlier));
}

int32_t DaysBetween(float earlier, float later) {
  return static_cast<int32_t>((CalendarDay(later) - CalendarDay(earlier)).count());
}

int32_t WeeksBetween(float earlier, float later) {
  const auto between = MondayOf(CalendarDay(later)) - MondayOf(CalendarDay(earlier));
  return static_cast<int32_t>(std::chrono::duration_cast<std::chrono::weeks>(between).count());
}

// Counted back from the bar after it while the step between the two dates is
// 0 to 69; a longer step (another month or year) or a date later than the
// next bar's gets the weekday computed afresh. The step over the new century
// counts as a new year's step.
Series FillWeekdays(const PriceSeries& series) {
  Series weekday{};
  const int count = series.Count;
  if (count < 1) return weekday;
  weekday[count] = static_cast<float>(WeekdayOf(series.Date[count]));
  for (int j = count; j >= 2; --j) {
    const float gap = DateGap(series.Date[j - 1], series.Date[j]);
    const bool same_month = gap >= 0.0f && gap <= kLongestStepInAMonth;
    weekday[j - 1] = static_cast<float>(same_month ? WeekRemainder(static_cast<int32_t>(weekday[j] - gap))
                                                   : WeekdayOf(series.Date[j - 1]));
  }
  return weekday;
}

}  // namespace kes::studies
