// Days of the calendar and the date numbers yymmdd that name them: the dates
// of the bars, the dates the utilities read and are given, the dates of files
// and today's date.
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <ctime>
#include <optional>

namespace kes {

// The two ways a date's two-digit year yy names its year.
class YearRule {
 public:
  // The fixed window of the bars' dates: 67 to 99 are 1967 to 1999 and 00 to
  // 66 are 2000 to 2066, the hundred years from 1 January 1967, where the
  // weekday count starts. A yy of 100 or more, or below 0, counts from 1900
  // (100 is 2000), as the date values of files do.
  static constexpr YearRule FixedWindow() { return YearRule(0, false); }

  // The sliding window of the dates the utilities read and are given: the
  // year with those last two digits in the hundred years that end 19 years
  // after `this_year` (in 2026, 45 is 2045 and 46 is 1946), so that the years
  // of the last century still read as such and a year to come can be told.
  // Three digits count from 1900 (101 is 2001); four are the year itself.
  static constexpr YearRule SlidingWindow(int32_t this_year) { return YearRule(this_year, true); }

  int32_t YearOf(int32_t yy) const;

 private:
  constexpr YearRule(int32_t this_year, bool sliding) : this_year_(this_year), sliding_(sliding) {}
  int32_t this_year_;
  bool sliding_;
};

// A date number yy * 10000 + month * 100 + day cut at its places, each part
// cut toward zero as the number stands: a damaged number keeps what stands
// there (921340 has month 13 and day 40; -920915 has yy -92, month -9 and
// day -15) and a fraction of a day is dropped. A number whose yy, with 1900
// added, no 32-bit year holds, or that is no number, has all three places 0.
struct DateNumberPlaces {
  int32_t yy = 0;
  int32_t month = 0;
  int32_t day = 0;
};
DateNumberPlaces PlacesOf(double number);

// A day of the calendar, or a date that names none but is let through where
// its reader allows it (31 February, which sorts after 28 February and before
// 1 March).
class CalendarDate {
 public:
  constexpr CalendarDate() = default;
  constexpr CalendarDate(std::chrono::year_month_day date) : date_(date) {}
  // A day written as literals name it (2026, 12, 22).
  constexpr CalendarDate(int32_t year, int32_t month, int32_t day)
      : date_(std::chrono::year{year} / static_cast<unsigned>(month) / static_cast<unsigned>(day)) {}

  // The day the parts name; nothing for 31 February or a 13th month.
  static std::optional<CalendarDate> OnTheCalendar(int32_t year, int32_t month, int32_t day);
  // Any month of 1 to 12 and day of 1 to 31, so 31 February too; nothing
  // otherwise. A year beyond the calendar's -32767 to 32767 is held as the
  // nearer of the two, so that it still sorts before or after every day.
  static std::optional<CalendarDate> WithMonthAndDay(int32_t year, int32_t month, int32_t day);
  // The day that even damaged parts name: a day beyond its month's length
  // runs on into the months after it and a month beyond 12 into the years
  // after it; a day or month of 0 or less steps back as far (31 September is
  // 1 October, month 0 is December of the year before).
  static CalendarDate RunningOn(int32_t year, int32_t month, int32_t day);
  // The date of a date number, its yy read by `rule`, with the month and day
  // WithMonthAndDay takes.
  static std::optional<CalendarDate> OfDateNumber(int32_t number, YearRule rule);
  static CalendarDate OfLocalTime(const std::tm& local);

  int32_t year() const { return static_cast<int>(date_.year()); }
  int32_t month() const { return static_cast<int32_t>(static_cast<unsigned>(date_.month())); }
  int32_t day() const { return static_cast<int32_t>(static_cast<unsigned>(date_.day())); }

  // yymmdd: the year's last two digits * 10000 + month * 100 + day.
  int32_t DateNumber() const;
  // The date number counted from 1900: (year - 1900) * 10000 + month * 100 +
  // day, so that 3 January 1993 is 930103 and 5 March 2001 is 1010305.
  int32_t DateValue() const;
  // 0 Sunday, 1 Monday, ..., 6 Saturday.
  int Weekday() const;
  // Days from `earlier` to this date, negative when this one comes first.
  int32_t DaysSince(const CalendarDate& earlier) const;
  // Calendar weeks (Monday to Sunday) from the week that holds `earlier` to
  // the week that holds this date.
  int32_t WeeksSince(const CalendarDate& earlier) const;

  friend constexpr auto operator<=>(const CalendarDate&, const CalendarDate&) = default;

 private:
  std::chrono::sys_days Days() const { return std::chrono::sys_days{date_}; }

  // The default: 1 January 1980, the first day DOS gives files.
  std::chrono::year_month_day date_{std::chrono::year{1980}, std::chrono::January, std::chrono::day{1}};
};

}  // namespace kes
