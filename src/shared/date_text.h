// Dates written as text, in the forms price files carry them: month, day and
// year ("10/30/92", "9/26/01", "09/26/2001") or year, month and day
// ("2001-09-26"), the three parts joined by "/", "-" or ".".
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kes {

struct WrittenDate {
  int year = 0;  // as written: two digits or four
  int month = 0;
  int day = 0;
  bool four_digit_year = false;
};

// The day that the whole of `text` writes: a four-digit year, then a month
// and a day of one or two digits each; or a month and a day of one or two
// digits each, then a year of two or four. The separator is the same both
// times, and nothing else may stand in the text, not even a blank. Nothing
// when the text is not such a date or the day is not on the calendar (a
// two-digit year counts as one of 2000 to 2099, so "2/29/00" is a day).
std::optional<WrittenDate> ReadDateText(std::string_view text);

// The date number yymmdd: the year's last two digits * 10000 + month * 100 +
// day.
int32_t DateNumber(const WrittenDate& date);

}  // namespace kes
