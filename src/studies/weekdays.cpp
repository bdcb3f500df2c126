// Weekdays of date numbers yymmdd, counted on the calendar from Sunday 1
// January 1967, and the days and weeks between them.
#include "studies/weekdays.h"

#include <algorithm>

#include "shared/calendar.h"

namespace kes::studies {

namespace {

constexpr int32_t kFirstYear = 1967;  // 1 January 1967 was a Sunday

// The smallest step between dates of different months is 70 (from day 31 to
// day 1 of the next month); steps up to 69 stay within a month.
constexpr float kLongestStepInAMonth = 69.0f;

// The year of 2000 to 2399 whose days fall on the same weekdays: 400 years
// of the calendar are 146097 days, whole weeks.
int32_t YearOfTheSameCycle(int32_t year) {
  return static_cast<int32_t>(2000 + ((int64_t{year} - 2000) % 400 + 400) % 400);
}

// The date number as if its year counted from 1900: 000103 becomes 1000103.
double FromNineteenHundred(float date) {
  const int32_t yy = PlacesOf(date).yy;
  return date + (YearRule::FixedWindow().YearOf(yy) - 1900 - yy) * 10000.0;
}

// A remainder of 7 that is never negative, so that a damaged date (day 0,
// month 0) still gives a weekday number of 0 to 6.
int WeekRemainder(int32_t days) { return static_cast<int>((days % 7 + 7) % 7); }

// The day of a date number on the calendar; a damaged one still names a day
// (CalendarDate::RunningOn).
CalendarDate DayOf(float date) {
  const DateNumberPlaces places = PlacesOf(date);
  return CalendarDate::RunningOn(CalendarYear(date), places.month, places.day);
}

}  // namespace

int32_t CalendarYear(float date) { return YearRule::FixedWindow().YearOf(PlacesOf(date).yy); }

// The days of the year count on from 1 January; a month beyond 12 counts as
// the year's end (the next January), a month below 1 as January, and a day
// beyond its month's length runs on into the months after it. A year before
// 1967 lies before the count, which then starts the year on a Sunday.
int WeekdayOf(float date) {
  const DateNumberPlaces places = PlacesOf(date);
  const int32_t year = CalendarYear(date);
  const int32_t cycle_year = YearOfTheSameCycle(year);
  const CalendarDate day = CalendarDate::RunningOn(cycle_year, std::clamp(places.month, 1, 13), places.day);
  if (year >= kFirstYear) return day.Weekday();
  return WeekRemainder(day.DaysSince(CalendarDate::RunningOn(cycle_year, 1, 1)));
}

float DateGap(float earlier, float later) {
  return static_cast<float>(FromNineteenHundred(later) - FromNineteenHundred(earlier));
}

int32_t DaysBetween(float earlier, float later) { return DayOf(later).DaysSince(DayOf(earlier)); }

int32_t WeeksBetween(float earlier, float later) { return DayOf(later).WeeksSince(DayOf(earlier)); }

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
