// Price files as the line utilities see them: a record is a line, its date
// the text of its first field.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kes::utilities {

// The length N of the date text, taken from a file's first line: the
// characters before its first ","; without a comma, those before the first
// blank at or after the third character. 0 or less when there is no date.
int DateTextLength(std::string_view first_line);
bool IsCommaSeparated(std::string_view first_line);
// The line of the first record: the second when the first is a header line
// that names the columns (as files exported by finance sites begin), else
// the first.
std::size_t FirstRecord(const std::vector<std::string>& lines);
// The first `length` characters of a line (the whole line when shorter).
std::string_view DateText(std::string_view line, int length);

struct CalendarDay {
  int year = 0;  // four digits
  int month = 0;
  int day = 0;
  friend auto operator<=>(const CalendarDay&, const CalendarDay&) = default;
};

// The four-digit year of a two-digit one: the year with those last two
// digits that lies in the hundred years ending 19 years after `this_year`.
// Three-digit years count from 1900 (101 is 2001).
int FullYear(int year, int this_year);

// The day a date field names, or nothing when it names none: "S" dates are
// written mm/dd/yy (one or two digits each) or in the other forms of
// ReadDateText ("2001-09-26", "9.26.01"), every other date format as the
// number yymmdd.
std::optional<CalendarDay> DayOfDateField(std::string_view field, bool standard_dates, int this_year);

// The first field of a line: in a comma-separated file the text before its
// first comma, else the first run of characters other than blanks.
std::string FirstField(std::string_view line, bool comma_separated);

}  // namespace kes::utilities
