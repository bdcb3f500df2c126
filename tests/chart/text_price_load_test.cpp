// The chart program's load of text price files: files that start the menu
// program, the message of a standard-date name without ".", a missing data
// directory, the file name the load leaves and the progress display.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart_text_load.h"
#include "data/text_price_load.h"
#include "shared/errors.h"

namespace kes::chart {
namespace {

using data::JoinLines;
using data::kLineEnds;
using data::LineEnd;
using data::NumberedLines;
using data::TextSettings;

// Files that start the menu program instead of loading.
class FilesRefused : public testing::TestWithParam<LineEnd> {};

TEST_P(FilesRefused, StartTheMenuProgram) {
  const char* line_end = GetParam().text;
  const struct {
    const char* what;
    const char* date_format;
    // No value means that the file is not written at all, which keeps the missing file apart from
    // the empty one.
    std::optional<std::string> contents;
  } cases[] = {
      {"missing file", "I", std::nullopt},
      {"empty file", "I", ""},
      {"one line", "I", std::string("921030 410 412 408 409 1 1") + line_end},
      {"one line with blanks unended after it", "S", std::string("10/30/92 410 412 408 409 1 1") + line_end + "  \t "},
  };
  // A fresh load for each case gives it a directory without the files of the case before.
  // GetParam() repeats the whole table for each kind of line end.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ChartTextLoad load;
    if (c.contents) load.Write("", "IBM.PRN", *c.contents);
    EXPECT_FALSE(load.Load(TextSettings("PRN", c.date_format, "DCHLOVI"), "", "IBM.PRN"));
  }
}

TEST_P(FilesRefused, StandardDateNameWithoutDotIsRefusedWhereTheCursorIs) {
  ChartTextLoad load;
  load.Write("", "IBM", JoinLines({"10/30/92 410 412 408 409 1 1", "10/31/92 410 412 408 409 1 1"}, GetParam().text));
  // The message has to appear at the cursor: from column 3 of row 5 it leaves the two blanks that
  // the expected row starts with. Both lines of the file are complete records, so the name is the
  // only ground for refusal.
  load.run.graphics().Locate(5, 3);
  EXPECT_FALSE(load.Load(TextSettings("TXT", "S", "DCHLOVI"), "", "IBM"));
  EXPECT_EQ(load.run.Row(5), "  error- invalid filename");
}

// The name of the line end becomes the suffix of the test name, so it may hold only characters
// that GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(LineEnds, FilesRefused, testing::ValuesIn(kLineEnds),
                         [](const testing::TestParamInfo<LineEnd>& info) { return std::string(info.param.name); });

TEST(MissingDataDirectory, IsPathNotFound) {
  ChartTextLoad load;
  try {
    load.Load(TextSettings("PRN", "I", "DCHLOVI"), "NOWHERE\\", "IBM.PRN");
    // Reached only when Load returns, with true or false: a missing directory must throw, unlike a
    // missing file, which gives false.
    FAIL() << "the load ended without an error";
  } catch (const Error& error) {
    EXPECT_EQ(error.code(), ErrorCode::PathNotFound);
  }
}

TEST(LoadedFileName, IsTheSymbolAndTheDataExtension) {
  const struct {
    const char* given;
    const char* loaded;
  } cases[] = {{"IBM.PRN", "IBM.PRN"}, {"IBM.TXT", "IBM.PRN"}, {"IBM", "IBM.PRN"}, {"A.B.C", "A.PRN"}};
  for (const auto& c : cases) {
    ChartTextLoad load;
    load.Write("", c.given, "921030 410 412 408 409 1 1\r\n921102 420 425 415 416 1 1\r\n");
    ASSERT_TRUE(load.Load(TextSettings("PRN", "I", "DCHLOVI"), "", c.given)) << c.given;
    EXPECT_EQ(load.FileName, c.loaded) << c.given;
  }
}

// The text of a screen row with `text` written from column `col` over `row`.
std::string Over(std::string row, int col, std::string_view text) {
  // Columns count from 1. A row that is too short is filled with blanks first: " 399 " at column
  // 32 over an empty row gives 31 blanks and then the text, 36 characters.
  const auto at = static_cast<std::size_t>(col - 1);
  if (row.size() < at + text.size()) row.resize(at + text.size(), ' ');
  row.replace(at, text.size(), text);
  return row;
}

// Of 1000 lines the last one ends in slot 399. In the CSV case the heading and the blank line take
// no slot, and 02/27/03 shows as 30227, because 030227 as a number loses its leading zero.
TEST(LoadProgress, ShowsTheLastStoredSlotAndItsDate) {
  const struct {
    const char* extension;
    const char* field_order;
    std::vector<std::string> lines;
    int row;
    const char* slot;
    const char* date;
  } cases[] = {
      {"PRN", "DCHLOVI", NumberedLines(1000), ChartTextLoad::kChartBottomRow + 1, " 399 ", " 1000 "},
      {"CSV", "DOHLCV", {"Date,Open,High,Low,Close,Volume", "", "02/27/03,77.9,78.59,76.75,77.28,9927900"}, 14, " 1 ", " 30227 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.extension);
    ChartTextLoad load;
    load.Write("", std::string("IBM.") + c.extension, JoinLines(c.lines, "\r\n"));
    ASSERT_TRUE(load.Load(TextSettings(c.extension, "I", c.field_order), "", std::string("IBM.") + c.extension));
    std::string expected = Over(Over("", 32, c.slot), 49, c.date);
    expected.pop_back();  // Row() drops the trailing blank
    EXPECT_EQ(load.run.Row(c.row), expected);
    // Each load uses one of the two rows for its display; the other must stay empty.
    const int other_row = c.row == 14 ? ChartTextLoad::kChartBottomRow + 1 : 14;
    EXPECT_EQ(load.run.Row(other_row), "");
  }
}

}  // namespace
}  // namespace kes::chart
