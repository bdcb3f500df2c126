// Price files as the line utilities see them: a record is a line, its date
// the text of its first field.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/calendar.h"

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

// The day a date field names, or nothing when it names none: "S" dates are
// written mm/dd/yy (one or two digits each) or in the other forms of
// ReadDateText ("2001-09-26", "9.26.01"), every other date format as the
// number yymmdd. Two-digit years are read by the sliding window of
// `this_year` (YearRule::SlidingWindow); any day of 1 to 31 is let through
// in any month.
std::optional<CalendarDate> DayOfDateField(std::string_view field, bool standard_dates, int32_t this_year);

// The first field of a line: in a comma-separated file the text before its
// first comma, else the first run of characters other than blanks.
std::string FirstField(std::string_view line, bool comma_separated);

}  // namespace kes::utilities
