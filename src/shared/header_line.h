// The line that files exported by finance sites begin with, naming their
// columns: "Date,Open,High,Low,Close,Adj Close,Volume".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kes {

// The field order that `line` names, one letter per column, when it is such
// a line: its first column is named Date and none holds a number. Columns are
// split at commas when the line holds one, else at runs of blanks, where
// "Adj Close" and "Open Interest" are one column each. The names, in any case
// and with a byte order mark before the first one passed over: Date D, Open O,
// High H, Low L, Close C, Volume V, Open Interest and OI I. Adj Close is the
// close where no column is named Close, and beside one it is skipped (Z),
// since the open, high and low beside it are not adjusted. Any other name is
// skipped (Z).
std::optional<std::string> HeaderFieldOrder(std::string_view line);

// Whether `text` begins with a number, after blanks and a double quote: a
// digit, or a sign or a point before one.
bool BeginsWithNumber(std::string_view text);

}  // namespace kes
