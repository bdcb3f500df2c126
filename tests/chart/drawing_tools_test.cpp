#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "cursor_chart.h"
#include "shared/errors.h"

namespace kes::chart {
namespace {

using test::ChartFixture;

constexpr uint8_t kMagenta = 13;

std::string Times(int n, const std::string& key) {
  std::string keys;
  for (int k = 0; k < n; ++k) keys += key;
  return keys;
}

// A pixel where a chart with a tool differs from its twin without it, and
// the colour that turns the twin's pixel into the tool chart's by exclusive or.
struct Difference {
  int x, y;
  uint8_t xor_colour;
  bool operator==(const Difference&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Difference& d) {
  return out << "(" << d.x << "," << d.y << " ^" << int{d.xor_colour} << ")";
}

// Columns after `last_x` are left out (the measure writes its texts there).
std::vector<Difference> Differences(ChartFixture& twin, ChartFixture& f, int last_x = platform::Screen::kWidth - 1) {
  std::vector<Difference> found;
  for (int y = 0; y < platform::Screen::kHeight; ++y) {
    for (int x = 0; x <= last_x; ++x) {
      const uint8_t a = twin.run.screen().pixel(x, y);
      const uint8_t b = f.run.screen().pixel(x, y);
      if (a != b) found.push_back({x, y, static_cast<uint8_t>(a ^ b)});
    }
  }
  return found;
}

// A horizontal line in row `at` or a vertical line in column `at`, from..to.
struct XorSpan {
  int at, from, to;
  uint8_t colour;
};

// The differences that the given exclusive-or lines make, in screen order.
std::vector<Difference> Expected(const std::vector<XorSpan>& rows, const std::vector<XorSpan>& columns = {}) {
  ChartFixture blank;
  ChartFixture drawn;
  const auto xor_line = [&](int x1, int y1, int x2, int y2, uint8_t colour) {
    platform::XorLine(drawn.run.screen(), x1, y1, x2, y2, platform::ColourWord(0x18, colour));
  };
  for (const XorSpan& r : rows) xor_line(r.from, r.at, r.to, r.at, r.colour);
  for (const XorSpan& c : columns) xor_line(c.at, c.from, c.at, c.to, c.colour);
  return Differences(blank, drawn);
}

// The tool's keys pressed on one chart and only the cursor keys on its twin.
struct ToolRun {
  ChartFixture f;
  ChartFixture twin;

  explicit ToolRun(const std::string& setup) {
    for (ChartFixture* c : {&f, &twin}) {
      test::SetDrawnChart(*c, chart_type::kCandlebar);
      c->Press(setup);
    }
  }
  // `keys` on the chart; on the twin the same keys without the tool's.
  void Press(const std::string& keys, char tool) {
    f.Press(keys);
    std::string cursor_keys = keys;
    std::erase(cursor_keys, tool);
    twin.Press(cursor_keys);
  }
};

int Floor(float v) { return static_cast<int>(std::floor(v)); }

// The cursors stand on bar 99 (x 572.22) and at level 100.5 (y 114) when a
// tool is first pressed; a price step is 2 pixel rows.
constexpr const char* kSetup = "{Left}{Up}";
constexpr int kX = 572;
constexpr int kY = 114;
constexpr int kRightX = 583;

TEST(Trendline, PointsOnOneLevelOrOneBarGiveAnExclusiveOrLineThatTheSamePointsRemove) {
  struct Case {
    const char* between;  // cursor moves between the two presses
    const char* back;
    std::vector<Difference> line;
  };
  const Case cases[] = {
      {"", "", Expected({{kY, 1, 582, kMagenta}})},
      {"{Up}", "{Down}", Expected({}, {{kX, 1, 203, kMagenta}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.between);
    ToolRun run(kSetup);
    run.Press(std::string("/") + c.between + "/", '/');
    EXPECT_EQ(Differences(run.twin, run.f), c.line);
    run.Press(std::string(c.back) + "/" + c.between + "/", '/');
    EXPECT_TRUE(Differences(run.twin, run.f).empty());
  }
}

TEST(Trendline, SlopedLineReachesTwentyPointDistancesEachWayCutAtTheChartEdges) {
  ChartFixture f;
  test::SetDrawnChart(f, chart_type::kCandlebar);
  f.Press(std::string(kSetup) + "/" + Times(10, "{Left}") + Times(5, "{Up}") + "/");
  const platform::Screen& s = f.run.screen();
  const int x2 = Floor(f.chart.bar_cursor.tool_x);
  ASSERT_EQ(x2, 514);  // dx -58, dy -10
  for (const auto& [x, y] : {std::pair{kX, kY}, {x2, 104}, {kX - 3 * 58, kY - 30}, {kX - 9 * 58, kY - 90}}) {
    EXPECT_EQ(s.pixel(x, y), 15) << x << "," << y;
  }
  EXPECT_FALSE(test::RowsOf(s, 0, 15).empty());
  EXPECT_FALSE(test::RowsOf(s, 583, 15).empty());
  for (int y = 0; y < platform::Screen::kHeight; ++y) {
    for (int x = 0; x < platform::Screen::kWidth; ++x) {
      if (s.pixel(x, y) == 15) {
        EXPECT_TRUE(x <= 583 && y >= 1 && y <= 203) << x << "," << y;
      }
    }
  }
}

TEST(Retracement, DrawsTheEndsAndThreeLevelsBetweenTwoPointsOnDifferentLevels) {
  struct Case {
    std::string keys;
    std::vector<Difference> lines;
  };
  // dy = -14: the levels floor 114 - 5.348, 114 - 7 and 114 - 8.652.
  const auto levels = [](int x1, int x2) {
    return Expected({{kY - 14, x1, x2, 7},
                     {kY - 9, x1, x2, 5},
                     {kY - 7, x1, x2, 5},
                     {kY - 6, x1, x2, 5},
                     {kY, x1, x2, 7}});
  };
  const Case cases[] = {
      {">>", {}},
      {'>' + Times(7, "{Up}") + ">", levels(1, 582)},
      {'>' + Times(3, "{Left}") + Times(7, "{Up}") + ">", levels(554, kX)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    ToolRun run(kSetup);
    run.Press(c.keys, '>');
    EXPECT_EQ(Differences(run.twin, run.f), c.lines);
  }
}

TEST(Measure, FirstPressOfTheNextMeasurementErasesTheLastOnesLines) {
  ToolRun run("");
  const auto measure_lines = [](std::initializer_list<int> xs) {
    std::vector<XorSpan> lines;
    for (const int x : xs) lines.push_back({x, 1, 203, kMagenta});
    return Expected({}, lines);
  };
  const int first = Floor(run.f.chart.bar_cursor.x);
  run.Press("?{Left}{Left}?", '?');
  const int second = Floor(run.f.chart.bar_cursor.x);
  EXPECT_EQ(Differences(run.twin, run.f, kRightX), measure_lines({first, second}));
  run.Press("{Left}?", '?');
  const int third = Floor(run.f.chart.bar_cursor.x);
  EXPECT_EQ(Differences(run.twin, run.f, kRightX), measure_lines({third}));
  run.Press("{Left}?", '?');
  const int fourth = Floor(run.f.chart.bar_cursor.x);
  EXPECT_EQ(Differences(run.twin, run.f, kRightX), measure_lines({third, fourth}));
}

TEST(Measure, WritesTheChangeInPointsAndInPercentOfTheFirstClose) {
  struct Case {
    float first_close, second_close;
    const char* points;   // row 5, columns 75 to 79
    const char* percent;  // row 23, columns 75 to 80
  };
  // One chart, one measurement after another, so that shorter texts must
  // cover longer ones.
  const Case cases[] = {
      {1234.5f, 2345.6f, "1111.", "90%   "},
      {3, 4, "1    ", "33.3% "},
      {0.5f, 10000, "9999.", "19999%"},
      {80, 70, "-9.9 ", "-12.4%"},  // the rounding adds 0.5 and truncates toward zero
      {100, 112.5f, "12.5 ", "12.5% "},
  };
  ChartFixture f;
  test::SetDrawnChart(f, chart_type::kCandlebar);
  int bar = test::kCursorBars;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    f.chart.series.Close[bar] = c.first_close;
    f.chart.series.Close[bar - 1] = c.second_close;
    f.Press("?{Left}?");
    const platform::Screen& s = f.run.screen();
    EXPECT_EQ(s.RowText(4).substr(74, 5), "\x7FPnts");
    EXPECT_EQ(s.RowText(5).substr(74, 5), c.points);
    EXPECT_EQ(s.RowText(23).substr(74, 6), c.percent);
    for (const int row : {4, 5, 23}) EXPECT_EQ(s.cell(row, 75).fg, 14) << row;
    EXPECT_EQ(f.run.graphics().colour(), 15);
    --bar;
  }
}

TEST(Measure, FirstCloseOfZeroIsADivisionByZero) {
  ChartFixture f;
  test::SetDrawnChart(f, chart_type::kCandlebar);
  f.chart.series.Close[test::kCursorBars] = 0;
  try {
    f.Press("?{Left}?");
    ADD_FAILURE() << "no error raised";
  } catch (const Error& e) {
    EXPECT_EQ(e.code(), ErrorCode::DivisionByZero);
  }
}

}  // namespace
}  // namespace kes::chart
