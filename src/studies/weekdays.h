// The calendar of the bar dates: the day of the week of a date number yymmdd,
// the days and weeks between two dates, the weekday of every bar, and the
// weekly bars made from the daily ones (the weekly chart and the weekday
// range studies use them).
#pragma once

#include <cstdint>

#include "shared/price_series.h"

namespace kes::studies {

// Weekday numbers: 0 Sunday, 1 Monday, ..., 5 Friday, 6 Saturday.
inline constexpr int kMonday = 1;
inline constexpr int kFriday = 5;

// The year of a date number, its yy read by the fixed window of the bars'
// dates (YearRule::FixedWindow: 1967 to 2066). A date number of 100 * 10000
// or more counts from 1900 (1000301 is 1 March 2000).
int32_t CalendarYear(float date);

// The weekday of a date number yymmdd, counted from Sunday 1 January 1967.
int WeekdayOf(float date);

// later - earlier, both date numbers read as counting from 1900, so that the
// step from 991231 to 000103 is a new year's step (8872) like any other.
float DateGap(float earlier, float later);

// Calendar days from `earlier` to `later` (negative when `later` comes first),
// both date numbers read with the two-digit years of CalendarYear.
int32_t DaysBetween(float earlier, float later);

// Calendar weeks (Monday to Sunday) from the week that holds `earlier` to the
// week that holds `later`.
int32_t WeeksBetween(float earlier, float later);

// BarWeekday: the weekday of bars 1 to Count. Within a month it is counted
// back from the next bar; a bar in another month is computed afresh.
Series FillWeekdays(const PriceSeries& series);

// Replaces the daily bars by weekly bars (slots 1 onward) and sets Count to
// their number; the slots the daily bars leave are cleared.
void WeeklyBars(PriceSeries& series);

}  // namespace kes::studies
