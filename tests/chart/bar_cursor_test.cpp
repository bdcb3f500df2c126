/*
 * Checks the chart's vertical bar cursor: the bar it lands on, the bells it rings and the pixel
 * rows of its line. The tests draw a chart in a fresh fixture, move the cursor, mostly by typed
 * keys, and read the screen at the column the cursor's x rounds to. The line is XORed in green
 * over the picture, so erasing it means drawing it again, and an erase where no line stands would
 * leave one behind.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "chart/bar_cursor.h"
#include "cursor_chart.h"
#include "studies/study_table.h"

namespace kes::chart {
namespace {

using test::ChartFixture;
using test::Joined;
using test::RowsOf;
using test::Span;

constexpr uint8_t kGreen = 2;

// The cursor line of a normal chart: the price chart, the upper and the lower window.
const std::vector<int> kNormalLine = Joined({Span(1, 202), Span(236, 284), Span(300, 347)});

// In the default rounding mode a half goes to the even neighbour, as in the columns the box cases
// below expect: 14.5 gives 14 and 433.5 gives 434.
int CursorColumn(const ChartFixture& f) { return static_cast<int>(std::nearbyint(f.chart.bar_cursor.x)); }

std::string Times(int n, const std::string& key) {
  std::string keys;
  for (int k = 0; k < n; ++k) keys += key;
  return keys;
}

struct FirstMoveCase {
  const char* key;
  int bar;
  int bells;
};

TEST(BarCursor, FirstMoveAfterADrawingWrapsOrStepsAndErasesNothing) {
  // The cursor starts on the last bar, so a step right wraps to bar 1 and rings, while a step left
  // goes to the bar before without a bell.
  for (const FirstMoveCase& c : {FirstMoveCase{"{Right}", 1, 1}, FirstMoveCase{"{Left}", test::kCursorBars - 1, 0}}) {
    SCOPED_TRACE(c.key);
    ChartFixture f;
    test::SetDrawnChart(f, chart_type::kCandlebar);
    const int last_bar_x = CursorColumn(f);
    f.Press(c.key);
    EXPECT_EQ(f.chart.bar_cursor.bar_number, c.bar);
    EXPECT_EQ(f.run.backend.bells(), c.bells);
    // No line stood on the last bar before this first move. Had the move erased one there, the XOR
    // would have left green in this column.
    EXPECT_TRUE(RowsOf(f.run.screen(), last_bar_x, kGreen).empty());
    EXPECT_EQ(RowsOf(f.run.screen(), CursorColumn(f), kGreen), kNormalLine);
    EXPECT_FLOAT_EQ(f.chart.bar_cursor.tool_x, f.chart.bar_cursor.x);
  }
}

TEST(BarCursor, EveryMoveAsksForTheReadout) {
  ChartFixture f;
  test::SetDrawnChart(f, chart_type::kCandlebar);
  // The move is called directly, so the request is read just as the move leaves it.
  MoveBarCursor(f.chart, -1, 1);
  EXPECT_TRUE(f.chart.loop.readout_request);
}

struct LargeStepCase {
  std::string to_start;  // keys that bring the cursor to its starting bar
  const char* key;
  int bar;
  int bells;  // during the large step
};

TEST(BarCursor, TwentyStepsTestEveryStepForTheWrap) {
  // With N bars, the first case starts at N - 5: five steps reach N, the sixth wraps to 1 and the
  // other fourteen end at 15. The second starts at bar 5: four steps reach 1, the fifth wraps to N
  // and fifteen more end at N - 15. The other two do not cross an end: 1 + 20 = 21, and N - 30 -
  // 20 = N - 50.
  const LargeStepCase cases[] = {
      {Times(5, "{Left}"), "{^Right}", 15, 1},
      {"{Right}" + Times(4, "{Right}"), "{^Left}", test::kCursorBars - 15, 1},
      {"{Right}", "{^Right}", 21, 0},
      {Times(30, "{Left}"), "{^Left}", test::kCursorBars - 50, 0},
  };
  for (const LargeStepCase& c : cases) {
    SCOPED_TRACE(c.to_start + c.key);
    ChartFixture f;
    test::SetDrawnChart(f, chart_type::kCandlebar);
    f.Press(c.to_start);
    // The keys that lead to the starting bar may ring too, as {Right} from the last bar does, so
    // only the bells after this count.
    const int bells = f.run.backend.bells();
    f.Press(c.key);
    EXPECT_EQ(f.chart.bar_cursor.bar_number, c.bar);
    EXPECT_EQ(f.run.backend.bells() - bells, c.bells);
    EXPECT_EQ(RowsOf(f.run.screen(), CursorColumn(f), kGreen), kNormalLine);
  }
}

struct StudyCase {
  const char* keys;
  int16_t marks;
};

// A study clears its window, wiping the cursor line there, and draws over it;
// the next move erases the line only where it still stands.
TEST(BarCursor, MoveLeavesTheLineAloneInWindowsAStudyHasDrawnInto) {
  const StudyCase cases[] = {
      {"^S", studies::window_mark::kLower},
      {"^C", studies::window_mark::kUpper},
      {"^S^C", studies::window_mark::kBoth},
  };
  const std::vector<int> price_rows = Span(1, 202);
  const std::vector<int> upper_rows = Span(236, 284);
  const std::vector<int> lower_rows = Span(300, 347);
  for (const StudyCase& c : cases) {
    SCOPED_TRACE(c.keys);
    ChartFixture f;
    test::SetDrawnChart(f, chart_type::kCandlebar);
    f.Press("{Left}");
    f.Press(c.keys);
    EXPECT_EQ(f.chart.loop.window_marks, c.marks);
    const int old_x = CursorColumn(f);
    const platform::Screen& s = f.run.screen();
    // The picture is kept after the study has drawn and before the cursor moves; both expected
    // columns are worked out from it.
    const std::vector<uint8_t> before = test::Pixels(s);
    const auto column_before = [&](int x) {
      std::vector<uint8_t> column;
      for (int y = 0; y < platform::Screen::kHeight; ++y) column.push_back(before[y * platform::Screen::kWidth + x]);
      return column;
    };
    // XOR with green is its own inverse, so one helper stands for erasing the old line and for
    // drawing the new one.
    const auto xor_green = [](std::vector<uint8_t>& column, const std::vector<int>& rows) {
      for (const int y : rows) column[y] ^= kGreen;
    };
    // The price chart's part of the line is always erased, a study window's part only when that
    // window has no mark. After ^S the mark is kLower: rows 1..202 and 236..284 are erased, and
    // 300..347 must stay as the study left them.
    std::vector<uint8_t> old_column = column_before(old_x);
    xor_green(old_column, price_rows);
    if (!(c.marks & studies::window_mark::kUpper)) xor_green(old_column, upper_rows);
    if (!(c.marks & studies::window_mark::kLower)) xor_green(old_column, lower_rows);
    f.Press("{Left}");
    const int new_x = CursorColumn(f);
    std::vector<uint8_t> new_column = column_before(new_x);
    // The new line crosses all three areas, over a study's drawing as well.
    xor_green(new_column, kNormalLine);
    for (int y = 0; y < platform::Screen::kHeight; ++y) {
      EXPECT_EQ(s.pixel(old_x, y), old_column[y]) << "old line, row " << y;
      EXPECT_EQ(s.pixel(new_x, y), new_column[y]) << "new line, row " << y;
    }
    // The move uses the marks up: the line now stands in both windows again, and the next move has
    // to erase all of it.
    EXPECT_EQ(f.chart.loop.window_marks, 0);
  }
}

struct ChartTypeCase {
  int16_t type;
  std::vector<int> line;
};

TEST(BarCursor, FullScreenChartsHaveTheLineInThePriceChartOnly) {
  // A full-screen line is one unbroken run down to row 306. On a normal chart rows 203..235 and
  // 285..299, between the areas, stay without it.
  const ChartTypeCase cases[] = {
      {chart_type::kCandlebar, kNormalLine},
      {chart_type::kBar, kNormalLine},
      {chart_type::kFullScreenCandle, Span(1, 306)},
      {chart_type::kFullScreenBar, Span(1, 306)},
  };
  for (const ChartTypeCase& c : cases) {
    SCOPED_TRACE(c.type);
    ChartFixture f;
    test::SetDrawnChart(f, c.type);
    f.Press("{Left}{Left}");
    EXPECT_EQ(RowsOf(f.run.screen(), CursorColumn(f), kGreen), c.line);
  }
}

// Boxes of widths 4, 6, 3 and 8 stand at x 1..4, 6..11, 13..15 and 17..24,
// the next would start at 26; the cursor starts at 26 - 4 - 1 = 21 on the
// last box, and at 578 (4 bars of 144.5 pixels) in the study windows.
struct BoxCase {
  const char* keys;
  int box;
  int price_x;   // the price chart line
  int window_x;  // the study window lines
  int bells;
};

TEST(BarCursor, EquivolumeChartsStepFromBoxCentreToBoxCentre) {
  // The last case wraps both ways, to box 1 and back to box 4. It rings twice and must come back
  // to exactly the starting columns, 21 and 578.
  const BoxCase cases[] = {
      {"{Left}", 3, 14, 434, 0},         // 21 - 4 - 1.5 - 1 = 14.5 and 433.5 round to even
      {"{Right}", 1, 3, 144, 1},         // 4 / 2 + 1; 144.5 rounds to even
      {"{Right}{Right}", 2, 9, 289, 1},  // 3 + 2 + 3 + 1
      {"{Right}{Left}", 4, 21, 578, 2},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.keys);
    ChartFixture f;
    test::SetDrawnEquivolume(f, {4, 6, 3, 8});
    f.Press(c.keys);
    EXPECT_EQ(f.chart.bar_cursor.bar_number, c.box);
    EXPECT_EQ(f.run.backend.bells(), c.bells);
    // The two parts of the line stand in different columns: the price chart's follows the box
    // widths, the windows' follows the box number times 144.5.
    EXPECT_EQ(RowsOf(f.run.screen(), c.price_x, kGreen), Span(1, 202));
    EXPECT_EQ(RowsOf(f.run.screen(), c.window_x, kGreen), Joined({Span(236, 284), Span(300, 347)}));
  }
}

}  // namespace
}  // namespace kes::chart
