// The cursors and tools on charts drawn by the preparation step, as the
// program shows them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cursor_chart.h"

namespace kes::chart {
namespace {

using test::ChartFixture;
using test::Joined;
using test::Span;

constexpr uint8_t kGreen = 2;

// Rounds to the nearest column, where the bar cursor's line is drawn. The tests of the measure
// lines use floor for their column instead.
int CursorColumn(const ChartFixture& f) { return static_cast<int>(std::nearbyint(f.chart.bar_cursor.x)); }

// The rows of column x that changed since `before`, each by exclusive or with
// `colour`. The two text rows of the cursor readout are left out.
std::vector<int> RowsChangedBy(ChartFixture& f, const std::vector<uint8_t>& before, int x, uint8_t colour) {
  const int readout_row = chart_type::IsFullScreen(f.chart.ChartType) ? 40 : f.chart.layout.ChartBottomRow + 1;
  const platform::Screen& screen = f.run.screen();
  std::vector<int> rows;
  for (int y = 0; y < platform::Screen::kHeight; ++y) {
    // Turns a pixel row into its text row, counted from 1 and 8 pixels high: y from 216 to 223 is
    // text row 28.
    if (y / 8 + 1 == readout_row || y / 8 + 1 == readout_row + 1) continue;
    const uint8_t old = before[y * platform::Screen::kWidth + x];
    // A pixel that is neither unchanged nor exactly the old value xor `colour` fails the test
    // here, so callers need not check for stray drawing in the column. `colour` must not be 0, or
    // unchanged pixels would count as changed.
    if (screen.pixel(x, y) == (old ^ colour)) rows.push_back(y);
    else EXPECT_EQ(screen.pixel(x, y), old) << "column " << x << ", row " << y;
  }
  return rows;
}

struct PreparedCase {
  int16_t type;
  const char* key;
  int bar;
  int bells;
  std::vector<int> line;
};

// The two Left presses leave a cursor line on the screen and the second Prepare wipes it, with the
// cursor back on the last bar. The next key must then draw only its new line: erasing by exclusive
// or where no line stands would draw one at the last bar.
TEST(CursorsOnAPreparedChart, FirstBarCursorMoveAfterTheRedrawErasesNothing) {
  const std::vector<int> normal = Joined({Span(1, 202), Span(236, 284), Span(300, 347)});
  const PreparedCase cases[] = {
      {chart_type::kCandlebar, "{Right}", 1, 1, normal},
      {chart_type::kBar, "{Left}", 99, 0, normal},
      {chart_type::kFullScreenCandle, "{Left}", 99, 0, Span(1, 306)},
  };
  for (const PreparedCase& c : cases) {
    SCOPED_TRACE(c.key);
    ChartFixture f;
    f.SetZigZag(100);
    f.chart.ChartType = c.type;
    f.Prepare();
    f.Press("{Left}{Left}");
    f.Prepare();
    const int last_bar_x = CursorColumn(f);
    const std::vector<uint8_t> before = test::Pixels(f.run.screen());
    // The bells are counted from here, so that only those of the tested key are compared.
    const int bells = f.run.backend.bells();
    f.Press(c.key);
    EXPECT_EQ(f.chart.bar_cursor.bar_number, c.bar);
    EXPECT_EQ(f.run.backend.bells() - bells, c.bells);
    EXPECT_TRUE(RowsChangedBy(f, before, last_bar_x, kGreen).empty());
    EXPECT_EQ(RowsChangedBy(f, before, CursorColumn(f), kGreen), c.line);
  }
}

// Five Left presses go from bar 100 to 95. Of the 20 steps forward, five reach bar 100, the sixth
// wraps to bar 1 with the bell, and the other 14 end on bar 15.
TEST(CursorsOnAPreparedChart, TwentyStepsPassTheEndOnceAndEndOnBar15) {
  ChartFixture f;
  f.SetZigZag(100);
  f.Prepare();
  f.Press("{Left}{Left}{Left}{Left}{Left}{^Right}");
  EXPECT_EQ(f.chart.bar_cursor.bar_number, 15);
  EXPECT_EQ(f.run.backend.bells(), 1);
}

TEST(CursorsOnAPreparedChart, PriceCursorStartsAtTheLastMovingAverageValue) {
  ChartFixture f;
  f.SetZigZag(100);
  f.Prepare();
  const float average = f.chart.derived.MaLine[100];
  ASSERT_GT(average, 0);
  f.Press("{Up}");
  EXPECT_FLOAT_EQ(f.chart.price_cursor.level, average + f.chart.scale.ScaleStep);
}

// The finished measurement had its second line one bar to the left, 5.78 pixels or about 6 columns
// away. After the redraw that column must stay untouched while the new press draws a line at the
// last bar.
TEST(CursorsOnAPreparedChart, RedrawForgetsTheMeasureLinesItWiped) {
  ChartFixture f;
  f.SetZigZag(100);
  f.Prepare();
  f.Press("?{Left}?");
  f.Prepare();
  const std::vector<uint8_t> before = test::Pixels(f.run.screen());
  const int x = static_cast<int>(std::floor(f.chart.bar_cursor.x));
  f.Press("?");
  EXPECT_EQ(RowsChangedBy(f, before, x, 13), Span(1, 203));
  EXPECT_TRUE(RowsChangedBy(f, before, x - 6, 13).empty());
}

// Had the press before the redraw still counted, the next one would have completed that
// measurement, and the one after it would erase at the column `first`.
TEST(CursorsOnAPreparedChart, RedrawBetweenTheTwoPressesStartsTheMeasurementAfresh) {
  ChartFixture f;
  f.SetZigZag(100);
  f.Prepare();
  f.Press("?");
  f.Prepare();  // wipes the first line
  const int first = static_cast<int>(std::floor(f.chart.bar_cursor.x));
  f.Press("{Left}?");  // the first press of a new measurement
  const std::vector<uint8_t> before = test::Pixels(f.run.screen());
  f.Press("{Left}?");  // its second press: nothing is erased where the wiped line stood
  EXPECT_TRUE(RowsChangedBy(f, before, first, 13).empty());
}

TEST(CursorsOnAPreparedChart, EquivolumeCursorWrapsFromTheLastBoxToTheFirst) {
  ChartFixture f;
  f.SetZigZag(100);
  f.chart.ChartType = chart_type::kEquivolume;
  f.Prepare();
  ASSERT_TRUE(f.chart.equivolume.ready);
  f.Press("{Right}");
  EXPECT_EQ(f.chart.bar_cursor.bar_number, 1);
  EXPECT_EQ(f.run.backend.bells(), 1);
  // The first box begins at x = 1, so its middle is half its width plus 1.
  EXPECT_FLOAT_EQ(f.chart.bar_cursor.x, f.chart.derived.BarX[1] / 2 + 1);
  f.Press("{Left}");
  EXPECT_EQ(f.chart.bar_cursor.bar_number, f.chart.series.Count);
  EXPECT_EQ(f.run.backend.bells(), 2);
}

}  // namespace
}  // namespace kes::chart
