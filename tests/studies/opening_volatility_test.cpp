#include <gtest/gtest.h>

#include <string>

#include "studies/opening_volatility.h"
#include "studies/studies.h"
#include "studies/study_table.h"
#include "study_fixture.h"

namespace kes::studies {
namespace {

// The start size: the upper window's frame runs over pixel rows 236 to 284
// with its middle at 260, the lower one's over 300 to 348 with its middle at 324.
constexpr int kUpperTop = 236, kUpperMid = 260, kUpperBottom = 284;
constexpr int kLowerTop = 300, kLowerMid = 324, kLowerBottom = 348;
constexpr int kFrameRight = 586;

constexpr const char* kShortTitle = "Price volatility from opening - short term";
constexpr const char* kLongTitle = "Price volatility from opening - long term";
constexpr const char* kTooShort = "*****   Insufficient data to plot data   ******";

// Bars opening at 100 that reach `up[i]` above and `down[i]` below it.
std::vector<test::Bar> Reaches(const std::vector<float>& up, const std::vector<float>& down) {
  std::vector<std::array<float, 4>> ohlc;
  for (std::size_t i = 0; i < up.size(); ++i) ohlc.push_back({100, 100 + up[i], 100 - down[i], 100});
  return Bars(ohlc);
}

void Draw(StudyFixture& f, const std::vector<test::Bar>& bars, int16_t short_period, int16_t long_period) {
  f.SetSeries(bars);
  f.chart.settings.OpenCloseRangeMa = short_period;
  f.chart.settings.MacdLongMa = long_period;
  DrawOpeningVolatility(f.study());
}

int LeftmostColumn(StudyFixture& f, uint8_t colour, int top, int bottom) {
  for (int x = 0; x < 640; ++x) {
    if (f.FirstPixel(x, top, bottom, colour)) return x;
  }
  return -1;
}

// Worked by hand: over two bars the up reaches 1, 1, 3, 1, 1 average 1, 2, 2
// and 1 from bar 2 on, so the ratios are 1, 1.5, .5 and 1; over three bars
// they average 5 / 3 from bar 3 on.
TEST(OpeningVolatility, RatiosFromTheFirstFullWindowToTheLastBar) {
  struct Case {
    const char* what;
    std::vector<float> up, down;
    int p;
    float up_first, up_last, up_highest, up_lowest, down_first, down_last;
  };
  const Case cases[] = {
      {"two bars", {1, 1, 3, 1, 1}, {1, 1, 1, 1, 1}, 2, 1, 1, 1.5f, 0.5f, 1, 1},
      {"three bars", {1, 1, 3, 1, 1}, {1, 1, 1, 1, 1}, 3, 1.8f, 0.6f, 1.8f, 0.6f, 1, 1},
      {"one bar", {1, 2, 0.5f}, {2, 1, 1}, 1, 1, 1, 1, 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    f.SetSeries(Reaches(c.up, c.down));
    const OpeningVolatility v = ComputeOpeningVolatility(f.chart.series, c.p);
    const int count = static_cast<int>(c.up.size());
    EXPECT_EQ(v.up.first, OpeningVolatilityLookback(c.p) + 1);
    EXPECT_EQ(v.up.first, c.p);
    EXPECT_EQ(v.up.last, count);
    EXPECT_NEAR(v.up[c.p], c.up_first, 1e-5);
    EXPECT_NEAR(v.up[count], c.up_last, 1e-5);
    EXPECT_NEAR(v.up_extremes.highest, c.up_highest, 1e-5);
    EXPECT_NEAR(v.up_extremes.lowest, c.up_lowest, 1e-5);
    EXPECT_NEAR(v.down[c.p], c.down_first, 1e-5);
    EXPECT_NEAR(v.down[count], c.down_last, 1e-5);
  }
}

// Bar 3 opens at its high: over one bar its window never reaches above the
// open, so it keeps the downward ratio of the two-bar pass, 2 / 1.5, not its
// own 1; the period 0 divides by zero.
TEST(OpeningVolatility, BarsWithoutReachKeepTheRatiosOfThePassBefore) {
  StudyFixture f;
  f.SetSeries(Reaches({0, 1, 0}, {1, 1, 2}));
  const OpeningVolatility two = ComputeOpeningVolatility(f.chart.series, 2);
  EXPECT_FLOAT_EQ(two.up[2], 2.0f);
  EXPECT_FLOAT_EQ(two.down[3], 2.0f / 1.5f);
  const OpeningVolatility one = ComputeOpeningVolatility(f.chart.series, 1, two);
  EXPECT_FLOAT_EQ(one.up[2], 1.0f);
  EXPECT_FLOAT_EQ(one.down[2], 1.0f);
  EXPECT_FLOAT_EQ(one.up[3], 0.0f);
  EXPECT_FLOAT_EQ(one.down[3], 2.0f / 1.5f);
  EXPECT_EQ(ErrorNumber([&] { ComputeOpeningVolatility(f.chart.series, 0); }), 11);
}

// The numbers from column 63 are the peaks of the two ratios over bars p to
// Count, not the ratios of the last bar.
TEST(OpeningVolatility, TitlesNameThePeriodsAndThePeaksOfBothRatios) {
  struct Case {
    const char* what;
    std::vector<float> up, down;
    const char* short_title;
    const char* long_title;
  };
  const Case cases[] = {
      // Short: bar 3 reaches 3 against an average of 2; long: 3 against 5 / 3.
      {"the peaks lie before the last bar",
       {1, 1, 3, 1, 1},
       {1, 1, 1, 1, 1},
       " 2  days  High / Low 1.5  1",
       " 3  days  High / Low  1.8  1"},
      // Bar 3 opens at its high (ratio 0), so bar 4 reaches twice the short average.
      {"a bar opening at its high",
       {1, 1, 0, 1, 1},
       {1, 1, 1, 1, 1},
       " 2  days  High / Low 2  1",
       " 3  days  High / Low  1.5  1"},
      // No bar reaches above its open: no window has an upward average, and
      // no bar gets either ratio, though the downward reaches vary.
      {"every window opened at the high",
       {0, 0, 0, 0, 0},
       {1, 2, 1, 2, 1},
       " 2  days  High / Low 0  0",
       " 3  days  High / Low  0  0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    Draw(f, Reaches(c.up, c.down), 2, 3);
    EXPECT_EQ(f.Row(29), std::string(kShortTitle) + c.short_title);
    EXPECT_EQ(f.Row(37), std::string(kLongTitle) + c.long_title);
  }
}

TEST(OpeningVolatility, TitleColours) {
  StudyFixture f;
  Draw(f, Wave(40), 5, 21);
  const std::string row = f.Row(29);
  EXPECT_EQ(f.screen().cell(29, 1).fg, 12);
  EXPECT_EQ(f.screen().cell(29, 1 + static_cast<int>(row.find("days"))).fg, 12);
  EXPECT_EQ(f.screen().cell(29, 1 + static_cast<int>(row.find("High"))).fg, 3);
  EXPECT_EQ(f.screen().cell(29, 1 + static_cast<int>(row.find("Low"))).fg, 9);
  EXPECT_EQ(f.screen().cell(29, 64).fg, 3);
  EXPECT_EQ(f.screen().cell(37, 64).fg, 3);
  EXPECT_EQ(f.run.graphics().colour(), 15);
}

// A period of more digits pushes the title past column 63; the peaks then
// start on the title's last blank and leave its "Low" whole.
TEST(OpeningVolatility, PeaksMakeRoomForLongerPeriods) {
  struct Case {
    int16_t short_period, long_period;
    int row;
    std::string title;
  };
  const Case cases[] = {
      {10, 21, 29, std::string(kShortTitle) + " 10  days  High / Low "},
      {5, 100, 37, std::string(kLongTitle) + " 100  days  High / Low "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    StudyFixture f;
    Draw(f, Wave(120), c.short_period, c.long_period);
    const std::string row = f.Row(c.row);
    EXPECT_EQ(row.substr(0, 64), c.title);
    EXPECT_NE(row.substr(64).find_first_of("0123456789."), std::string::npos) << row;
  }
}

TEST(OpeningVolatility, PeriodLongerThanTheSeriesEndsTheStudyWithAMessage) {
  struct Case {
    const char* what;
    int bars;
    int16_t short_period, long_period;
    bool short_pass_drawn;
  };
  const Case cases[] = {
      {"the start settings with 20 bars", 20, 5, 21, true},
      {"a long period of exactly Count is drawn", 21, 5, 21, true},
      {"a short period longer than the series", 4, 5, 21, false},
      {"a negative short period", 30, -1, 21, false},
      {"a negative long period", 30, 5, -4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    f.screen().FillRect(0, 296, 639, 349, 5);
    Draw(f, Wave(c.bars), c.short_period, c.long_period);
    if (c.short_pass_drawn) {
      EXPECT_EQ(f.Row(29).find(kShortTitle), 0u) << f.Row(29);
      const bool long_pass_drawn = c.bars >= c.long_period && c.long_period >= 0;
      EXPECT_EQ(f.Row(37).find(kLongTitle) == 0u, long_pass_drawn) << f.Row(37);
      EXPECT_EQ(f.Row(39) == kTooShort, !long_pass_drawn) << f.Row(39);
    } else {
      EXPECT_EQ(f.Row(29), "");
      EXPECT_EQ(f.Row(31), kTooShort);
      EXPECT_EQ(f.screen().pixel(300, 320), 5) << "the lower window is left alone";
    }
  }
}

TEST(OpeningVolatility, PeriodZeroRaisesDivisionByZero) {
  for (const auto& [short_period, long_period] : {std::pair<int16_t, int16_t>{0, 21}, {5, 0}}) {
    SCOPED_TRACE(testing::Message() << short_period << " and " << long_period);
    StudyFixture f;
    f.SetSeries(Wave(40));
    f.chart.settings.OpenCloseRangeMa = short_period;
    f.chart.settings.MacdLongMa = long_period;
    EXPECT_EQ(ErrorNumber([&] { DrawOpeningVolatility(f.study()); }), 11);
  }
}

// Each half is scaled to its ratio over bars p to Count, so the segment into
// the last bar lies inside its half; the upper window's dividing line is
// yellow, the lower one's white, and opening the lower window frames the
// upper one again in yellow.
TEST(OpeningVolatility, HalvesDividingLinesFramesAndLabels) {
  StudyFixture f;
  Draw(f, Wave(40), 5, 21);
  struct Half {
    int top, bottom;
    uint8_t colour;
  };
  for (const Half h : {Half{kUpperTop, kUpperMid, 3}, Half{kUpperMid, kUpperBottom, 9},
                       Half{kLowerTop, kLowerMid, 3}, Half{kLowerMid, kLowerBottom, 9}}) {
    EXPECT_TRUE(f.FirstPixel(f.Column(40) - 1, h.top, h.bottom, h.colour)) << h.top;
    EXPECT_TRUE(f.FirstPixel(3, h.top, h.bottom, 8)) << "the line at 1, " << h.top;
  }
  // The short pass's ratios of bars 5 to 20 stay in the series but the long
  // pass neither draws nor scans them.
  EXPECT_EQ(LeftmostColumn(f, 3, kUpperTop + 1, kUpperMid - 1), f.Column(5));
  EXPECT_EQ(LeftmostColumn(f, 3, kLowerTop + 1, kLowerMid - 1), f.Column(21));
  EXPECT_EQ(f.screen().pixel(3, kUpperMid), 14);
  EXPECT_EQ(f.screen().pixel(3, kLowerMid), 15);
  EXPECT_EQ(f.screen().pixel(kFrameRight, 250), 14);
  EXPECT_EQ(f.screen().pixel(kFrameRight, 320), 15);
  // Labels with their tops at QuarterY - 4 and ThreeQuarterY - 4.
  EXPECT_EQ(f.Row(32).substr(74), "HPVO");
  EXPECT_EQ(f.Row(35).substr(74), "LPVO");
  EXPECT_EQ(f.Row(40).substr(74), "HPVO");
  EXPECT_EQ(f.Row(43).substr(74), "LPVO");
  EXPECT_EQ(f.screen().cell(32, 75).fg, 3);
  EXPECT_EQ(f.screen().cell(43, 75).fg, 9);
}

// Bars reaching 1, 1, 3, 1, 1 both ways: the short ratios of bars 2 to 5 are
// 1, 1.5, 0.5, 1 and the long ones of bars 3 to 5 are 1.8, 0.6, 0.6. Each half
// reaches 0.05 beyond its ratio's extremes, but the long pass's lower half 0.5.
TEST(OpeningVolatility, EachHalfReachesPastTheExtremesOfItsRatio) {
  StudyFixture f;
  Draw(f, Reaches({1, 1, 3, 1, 1}, {1, 1, 3, 1, 1}), 2, 3);
  struct Vertex {
    const char* what;
    int bar;
    int from, to;  // scanned from `from` towards `to`
    uint8_t colour;
    int row;
  };
  const Vertex vertices[] = {
      {"short upward peak 1.5 on 0.45 to 1.55", 3, kUpperTop, kUpperMid, 3, 237},
      {"short upward low 0.5", 4, kUpperMid, kUpperTop, 3, 259},
      {"short downward peak", 3, kUpperMid, kUpperBottom, 9, 261},
      {"short downward low", 4, kUpperBottom, kUpperMid, 9, 283},
      {"long upward peak 1.8 on 0.55 to 1.85", 3, kLowerTop, kLowerMid, 3, 301},
      {"long upward low 0.6", 4, kLowerMid, kLowerTop, 3, 323},
      {"long downward peak 1.8 on 0.1 to 2.3", 3, kLowerMid, kLowerBottom, 9, 329},
      {"long downward low 0.6", 4, kLowerBottom, kLowerMid, 9, 343},
  };
  for (const Vertex& v : vertices) EXPECT_EQ(f.FirstPixel(f.Column(v.bar), v.from, v.to, v.colour), v.row) << v.what;
  EXPECT_EQ(f.Row(29), std::string(kShortTitle) + " 2  days  High / Low 1.5  1.5");
  EXPECT_EQ(f.Row(37), std::string(kLongTitle) + " 3  days  High / Low  1.8  1.8");
}

TEST(OpeningVolatility, KeyODrawsBothWindowsAndMarksThem) {
  StudyFixture f;
  f.SetSeries(Wave(40));
  f.Press("o");
  EXPECT_EQ(f.Row(29).find(std::string(kShortTitle) + " 5  days"), 0u) << f.Row(29);
  EXPECT_EQ(f.Row(37).find(std::string(kLongTitle) + " 21  days"), 0u) << f.Row(37);
  EXPECT_EQ(f.chart.loop.window_marks, window_mark::kBoth);
}

}  // namespace
}  // namespace kes::studies
