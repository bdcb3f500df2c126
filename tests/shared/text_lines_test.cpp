/*
 * Checks how a text is split into lines, cut to the part its lines occupy, and joined again.
 * Tables fix the rules for line ends, padding and Ctrl+Z; random texts then hold SplitLines and
 * TextOfLines against each other, and the output of JoinLines goes back through SplitLines.
 */
#include "shared/text_lines.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace kes {
namespace {

using namespace std::string_view_literals;

struct LinesCase {
  std::string_view name;
  std::string_view text;
  std::vector<std::string_view> lines;
};

// Texts with a NUL need the sv suffix, as a plain literal turned into a view ends at its first
// NUL. Ctrl+Z is written in octal because an octal escape takes at most three digits: in "\032b"
// the b stays a character of its own, while a hexadecimal escape would swallow it.
const LinesCase kLinesCases[] = {
    {"nothing", ""sv, {}},
    {"CR LF", "a\r\nb\r\n"sv, {"a", "b"}},
    {"LF alone", "a\nb\n"sv, {"a", "b"}},
    {"CR alone", "a\rb\r"sv, {"a", "b"}},
    {"LF CR ends two lines", "a\n\rb"sv, {"a", "", "b"}},
    {"an empty line inside", "a\r\n\r\nb\r\n"sv, {"a", "", "b"}},
    {"an empty last line", "a\r\n\r\n"sv, {"a", ""}},
    {"a last line without its end", "a\r\nno end"sv, {"a", "no end"}},
    {"a last line that keeps its blanks", "a\r\n b "sv, {"a", " b "}},
    {"blanks and NULs after the last line end", "a\r\n \t\0 "sv, {"a"}},
    {"a line of blanks with its end", "a\r\n  \r\n"sv, {"a", "  "}},
    {"nothing but padding", "  \0"sv, {}},
    {"Ctrl+Z ends the text", "a\r\n\032b\r\n"sv, {"a"}},
    {"Ctrl+Z ends a last line", "a\r\nb\032"sv, {"a", "b"}},
    {"padding before Ctrl+Z", "a\r\n  \032b"sv, {"a"}},
    {"a NUL inside a line", "a\0b\r\n"sv, {"a\0b"sv}},
};

TEST(SplitLines, EveryLineEndEndsOneLineAndPaddingIsNone) {
  for (const LinesCase& c : kLinesCases) {
    SCOPED_TRACE(std::string(c.name));
    EXPECT_EQ(SplitLines(c.text), c.lines);
  }
}

// The text of the lines ends where the last line ends, its line end included.
TEST(TextOfLines, EndsWithTheLastLine) {
  const struct {
    std::string_view text;
    std::string_view lines;
  } cases[] = {
      {""sv, ""sv},
      {"a\r\nb\r\n"sv, "a\r\nb\r\n"sv},
      {"a\r\nb"sv, "a\r\nb"sv},
      {"a\r\nb \0"sv, "a\r\nb \0"sv},
      {"a\r\n \0\t"sv, "a\r\n"sv},
      {"a\r\n\032\r\n"sv, "a\r\n"sv},
      {"a\r\n \032b"sv, "a\r\n"sv},
      {"\0\0"sv, ""sv},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextOfLines(c.text), c.lines) << ::testing::PrintToString(std::string(c.text));
  }
}

// Over texts of the bytes that matter, the text of the lines holds the same
// lines and ends where the last of them ends.
TEST(TextOfLines, HoldsTheLinesOfRandomTexts) {
  static const std::string_view kParts[] = {"7", "ab", " ", "\t", "\r\n", "\n", "\r", "\0"sv, "\032"};
  std::mt19937 random(1225);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(kParts) - 1);
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    // The number of parts runs from 0 to 18, so the empty text is tried too.
    for (int k = round % 19; k > 0; --k) text += kParts[pick(random)];
    SCOPED_TRACE(::testing::PrintToString(text));
    const std::string_view lines = TextOfLines(text);
    const std::vector<std::string_view> split = SplitLines(text);
    EXPECT_EQ(SplitLines(lines), split);
    if (split.empty()) {
      EXPECT_EQ(lines, "");
    } else {
      // The pointer difference has a meaning only because the lines are views into text, not
      // copies. For "a\r\nb\r\n" the last line starts at 3, so last_end is 4 and the two bytes of
      // its line end remain.
      const std::size_t last_end = static_cast<std::size_t>(split.back().data() + split.back().size() - text.data());
      // The subtraction is unsigned, so a result cut off before the last line's end would wrap to
      // a huge number and fail here as well.
      EXPECT_LE(lines.size() - last_end, 2u);
      EXPECT_EQ(lines.substr(last_end).find_first_not_of("\r\n"), std::string_view::npos);
    }
  }
}

TEST(JoinLines, EndsEveryLineWithCrLfAndSplitsBackTheSame) {
  const std::vector<std::string> lines{"a 1", "", "  ", "b 2"};
  const std::string text = JoinLines(lines);
  EXPECT_EQ(text, "a 1\r\n\r\n  \r\nb 2\r\n");
  // The views point into text, which must outlive them. The line of two blanks comes back because
  // its line end follows; without one it would be padding.
  const std::vector<std::string_view> split = SplitLines(text);
  EXPECT_EQ(std::vector<std::string>(split.begin(), split.end()), lines);
}

}  // namespace
}  // namespace kes
