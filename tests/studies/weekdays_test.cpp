/*
 * Checks the conversion from date numbers (yymmdd held in a float, 920915 for 15 September 1992)
 * to weekdays, years and distances in days and weeks. Tables of dates with known answers cover the
 * edges, such as century changes, leap days and malformed numbers, while two longer runs compare
 * the results with CalendarWeekday, which works from chrono dates and not from the date number.
 * The series tests put their dates into a PriceSeries first, because FillWeekdays works on a whole
 * series at once.
 */
#include "studies/weekdays.h"

#include <gtest/gtest.h>

#include "calendar_days.h"

namespace kes::studies {
namespace {

using std::chrono::year;

// Weekdays run from 0 for Sunday to 6 for Saturday. The rows sit where a day count can slip by
// one: the first and last days of a year, and both sides of a leap day.
TEST(Weekdays, WeekdayOfDatesAgainstTheCalendar) {
  struct Case {
    // A float holds every whole number up to 16777216 exactly, so even seven-digit dates such as
    // 1000301 arrive unrounded.
    float date;
    int weekday;
    const char* what;
  };
  const Case cases[] = {
      {670101, 0, "Sunday 1 January 1967, where the count starts"},
      {671231, 0, "Sunday 31 December 1967, a common year later"},
      {920229, 6, "Saturday 29 February 1992"},
      {920301, 0, "Sunday 1 March 1992, after a leap day"},
      {920915, 2, "Tuesday 15 September 1992"},
      {991231, 5, "Friday 31 December 1999"},
      {101, 6, "Saturday 1 January 2000: yy 00 is 2000, not 1900"},
      {229, 2, "Tuesday 29 February 2000"},
      {301, 3, "Wednesday 1 March 2000: 2000 is a leap year (divisible by 400)"},
      {240229, 4, "Thursday 29 February 2024"},
      {241231, 2, "Tuesday 31 December 2024"},
      {260101, 4, "Thursday 1 January 2026"},
      {260715, 3, "Wednesday 15 July 2026"},
      {661231, 5, "Friday 31 December 2066, the last year of two digits"},
      {1000301, 3, "1 March 2000 written with the century digit"},
  };
  for (const Case& c : cases) EXPECT_EQ(WeekdayOf(c.date), c.weekday) << c.date << ": " << c.what;
}

TEST(Weekdays, EveryDayFrom1967To2066MatchesTheCalendar) {
  using namespace std::chrono;
  int checked = 0;
  // Stepping by sys_days moves over month ends and leap days without any date arithmetic here.
  for (sys_days d{Day{year{1967}, January, 1d}}; d <= sys_days{Day{year{2066}, December, 31d}}; d += days{1}) {
    const Day day{d};
    // ASSERT stops at the first wrong day; a single slip in the count would otherwise report every
    // later day too.
    ASSERT_EQ(WeekdayOf(DateNumber(day)), CalendarWeekday(day)) << DateNumber(day);
    ++checked;
  }
  // The 25 are the leap years 1968, 1972 and so on to 2064, with 2000 among them. The total shows
  // that the loop really covered the whole century.
  EXPECT_EQ(checked, 100 * 365 + 25);
}

// Damaged date numbers still get a weekday, by the count's own rule: a month
// beyond 12 is the year's end (the next January), a month below 1 is
// January, a day beyond its month runs on; a year before 1967 starts on a
// Sunday.
TEST(Weekdays, WeekdayOfDamagedDates) {
  const struct {
    float date;
    int weekday;
    const char* what;
  } cases[] = {
      {920940, 6, "day 40 of September 1992 is Saturday 10 October"},
      {921340, 2, "day 40 of month 13 is 40 days into 1993: Tuesday 9 February"},
      {929999, 5, "month 99 counts as month 13: 99 days into 1993, Friday 9 April"},
      {921500, 4, "day 0 of month 15 is Thursday 31 December 1992"},
      {920015, 3, "month 0 counts as January: Wednesday 15 January 1992"},
      {920000, 2, "day 0 of month 0 is Tuesday 31 December 1991"},
      {670100, 6, "day 0 of January 1967 is Saturday 31 December 1966"},
      {0, 5, "date 0 is day 0 of January 2000: Friday 31 December 1999"},
      {-5, 0, "-5 is 6 days before 1 January 2000: Sunday 26 December 1999"},
      {-10101, 5, "1899 lies before the count: two days before a Sunday"},
      {-920915, 5, "1808, month -9 and day -15: 16 days before a Sunday"},
      {920915.75f, 2, "a fraction of a day is dropped: Tuesday 15 September 1992"},
      {2000301, 1, "the century digits 200 are 2100, no leap year: Monday 1 March 2100"},
      {1.0e15f, 5, "no year holds its yy: read as date 0"},
  };
  for (const auto& c : cases) EXPECT_EQ(WeekdayOf(c.date), c.weekday) << c.date << ": " << c.what;
}

// Two-digit years turn over between 66 and 67: 67 to 99 belong to the 1900s and 00 to 66 to the
// 2000s. A leading century digit leads to the same year, so 1030227 and 30227 both give 2003.
TEST(Weekdays, CalendarYearOfTwoDigitYears) {
  struct Case {
    float date;
    int32_t year;
  };
  for (const Case c : {Case{670101, 1967}, Case{991231, 1999}, Case{101, 2000}, Case{30227, 2003}, Case{661231, 2066},
                       Case{1030227, 2003}}) {
    EXPECT_EQ(CalendarYear(c.date), c.year) << c.date;
  }
}

// Calendar days, and weeks from Monday to Sunday, from one date number to another.
TEST(Weekdays, DaysAndWeeksBetweenDateNumbers) {
  struct Case {
    // Both results are signed and turn negative when the later date lies before the earlier one.
    float earlier, later;
    int32_t days, weeks;
    const char* what;
  };
  // Weeks count the Mondays stepped onto, not days / 7: Sunday to Monday is 1 day but 1 week,
  // Monday to Sunday 6 days but 0 weeks. From Friday 31 December 2066 back to Sunday 1 January
  // 1967 the weeks' Mondays lie 36526 days apart, hence -5218, where -36524 / 7 would be cut to
  // -5217.
  const Case cases[] = {
      {921005, 921012, 7, 1, "Monday to Monday"},
      {921012, 921005, -7, -1, "backwards"},
      {921009, 921012, 3, 1, "Friday to Monday"},
      {921011, 921012, 1, 1, "Sunday to Monday: a week ends on its Sunday"},
      {921012, 921018, 6, 0, "Monday to Sunday"},
      {921006, 921012, 6, 1, "Tuesday to the next Monday"},
      {920228, 920301, 2, 0, "over the leap day of 1992"},
      {228, 301, 2, 0, "over the leap day of 2000"},
      {660228, 660301, 1, 1, "Sunday 28 February 2066 to Monday 1 March: 2066 is a common year"},
      {991231, 103, 3, 1, "Friday 31 December 1999 to Monday 3 January 2000"},
      {661231, 670101, -36524, -5218, "from 2066 back to 1967"},
      {1000301, 301, 0, 0, "1 March 2000 with and without the century digit"},
      {920931, 921001, 0, 0, "a 31st of September is 1 October"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DaysBetween(c.earlier, c.later), c.days) << c.what;
    EXPECT_EQ(WeeksBetween(c.earlier, c.later), c.weeks) << c.what;
  }
}

// Only Count and the dates are set, as the weekday tests need no prices.
PriceSeries SeriesOfDates(const std::vector<float>& dates) {
  PriceSeries s;
  s.Count = static_cast<int16_t>(dates.size());
  // Bars are numbered from 1, so date k goes to slot k + 1 and slot 0 holds no bar.
  for (std::size_t k = 0; k < dates.size(); ++k) s.Date[k + 1] = dates[k];
  return s;
}

TEST(Weekdays, FillWeekdaysCountsBackWithinAMonthAndAfreshAcrossMonths) {
  struct Case {
    const char* what;
    std::vector<float> dates;
    std::vector<float> weekdays;
  };
  // The difference of two date numbers equals the days between them only within one month: 920918
  // - 920914 is 4, but 921001 - 920930 is 71 for a single day. The last row steps backwards by one
  // day, where the numbers differ by -70.
  const Case cases[] = {
      {"a step of 71 from 920930 computes 921001 afresh", {920930, 921001}, {3, 4}},
      {"a week counted back from its Friday", {920914, 920915, 920916, 920917, 920918}, {1, 2, 3, 4, 5}},
      {"over a new year", {921230, 921231, 930104}, {3, 4, 1}},
      {"over the step from 1999 to 2000", {991229, 991230, 991231, 103, 104}, {3, 4, 5, 1, 2}},
      {"a date before the bar before it is computed afresh", {921101, 921031}, {0, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Series weekday = FillWeekdays(SeriesOfDates(c.dates));
    // Results are read from slot 1 on, matching the slots filled by SeriesOfDates.
    for (std::size_t k = 0; k < c.dates.size(); ++k) EXPECT_EQ(weekday[k + 1], c.weekdays[k]) << c.dates[k];
  }
}

// Every bar of a real year of school days, starting from a Thursday.
TEST(Weekdays, FillWeekdaysOverAYearOfSchoolDays) {
  using namespace std::chrono;
  // At five days a week, 260 days make 52 weeks, enough to cross every month end and the new year.
  const std::vector<Day> days = SchoolDays(Day{year{2023}, March, 2d}, 260);
  std::vector<float> dates;
  for (const Day& d : days) dates.push_back(DateNumber(d));
  const Series weekday = FillWeekdays(SeriesOfDates(dates));
  for (std::size_t k = 0; k < days.size(); ++k) ASSERT_EQ(weekday[k + 1], CalendarWeekday(days[k])) << dates[k];
}

}  // namespace
}  // namespace kes::studies
