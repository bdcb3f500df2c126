// How every text file of the system is cut into lines, whichever program
// reads it and wherever the bytes come from.
//
// CR LF, LF alone and CR alone each end a line, so "\n\r" ends two. The DOS
// end-of-text byte (Ctrl+Z) ends the text: nothing after it is read. An empty
// line inside the text is a line. A last line without a line end is a line,
// unless it holds nothing but blanks, tabs and NUL bytes: that is the padding
// some files carry after their last line end, and no line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kes {

inline constexpr char kEndOfText = 26;  // Ctrl+Z

constexpr bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
constexpr bool IsPadding(char c) { return c == ' ' || c == '\t' || c == '\0'; }

// The bytes of a text that hold its lines: up to its first Ctrl+Z, and without
// the padding after its last line end.
std::string_view TextOfLines(std::string_view bytes);

// The lines of a text, without their line ends, as views of it: what
// TextCursor::ReadLine gives one by one from a file read a window at a time.
std::vector<std::string_view> SplitLines(std::string_view bytes);

// The lines again, each ended by CR LF, as the programs write their files.
std::string JoinLines(const std::vector<std::string>& lines);

}  // namespace kes
