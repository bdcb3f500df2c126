// Date numbers yymmdd taken from the real calendar (std::chrono), for the
// tests of the weekday arithmetic, the weekly bars and the weekday studies.
#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "support/chart/chart_fixture.h"

namespace kes::studies {

using Day = std::chrono::year_month_day;

// (year mod 100) * 10000 + month * 100 + day.
float DateNumber(const Day& day);
// 0 Sunday .. 6 Saturday, by the calendar.
int CalendarWeekday(const Day& day);

// The first n days from `first` on (itself included) that `keep` accepts.
std::vector<Day> DaysFrom(const Day& first, int n, const std::function<bool(const Day&)>& keep);
// Monday to Friday only.
std::vector<Day> SchoolDays(const Day& first, int n);

// One bar per day: open, high, low and close as `shape` gives them for the day.
std::vector<test::Bar> BarsOn(const std::vector<Day>& days,
                              const std::function<test::Bar(const Day&, int index)>& shape);

}  // namespace kes::studies
