/*
 * Walks the real calendar one day at a time, keeps the days a filter accepts, and turns such a
 * list into chart bars dated yymmdd.
 */
#include "calendar_days.h"

namespace kes::studies {

float DateNumber(const Day& day) {
  const int yy = static_cast<int>(day.year()) % 100;
  // Every yymmdd value, at most 991231, is below 2^24, so the float holds it exactly; 5 March 2024
  // gives 240305.
  return static_cast<float>(yy * 10000 + static_cast<int>(static_cast<unsigned>(day.month())) * 100 +
                            static_cast<int>(static_cast<unsigned>(day.day())));
}

int CalendarWeekday(const Day& day) {
  return static_cast<int>(std::chrono::weekday{std::chrono::sys_days{day}}.c_encoding());
}

std::vector<Day> DaysFrom(const Day& first, int n, const std::function<bool(const Day&)>& keep) {
  std::vector<Day> days;
  // Only the count of accepted days ends the loop, so `keep` must accept n days sooner or later; n
  // of 0 or less gives an empty list.
  for (std::chrono::sys_days d{first}; static_cast<int>(days.size()) < n; d += std::chrono::days{1}) {
    if (keep(Day{d})) days.push_back(Day{d});
  }
  return days;
}

std::vector<Day> SchoolDays(const Day& first, int n) {
  return DaysFrom(first, n, [](const Day& d) { return CalendarWeekday(d) >= 1 && CalendarWeekday(d) <= 5; });
}

std::vector<test::Bar> BarsOn(const std::vector<Day>& days,
                              const std::function<test::Bar(const Day&, int index)>& shape) {
  std::vector<test::Bar> bars;
  for (std::size_t k = 0; k < days.size(); ++k) {
    test::Bar bar = shape(days[k], static_cast<int>(k));
    // Set after `shape` returns, so a date that `shape` filled in is overwritten.
    bar.date = DateNumber(days[k]);
    bars.push_back(bar);
  }
  return bars;
}

}  // namespace kes::studies
