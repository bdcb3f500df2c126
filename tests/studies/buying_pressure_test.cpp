#include <gtest/gtest.h>
#include <optional>

#include "chart/volume_preparation.h"
#include "shared/rounding.h"
#include "studies/buying_pressure.h"
#include "studies/studies.h"
#include "studies/study_area.h"
#include "studies/study_table.h"
#include "study_fixture.h"

namespace kes::studies {
namespace {

namespace mark = window_mark;

// With the start size a value of 1 lies on row 300 (the lower window's top
// edge) or 236 (the upper's), a value of 0 on row 348 or 284.
struct WindowRows {
  int top, bottom;
  int Y(float value) const { return static_cast<int>(RoundEven(bottom - value * 48.0f)); }
};
constexpr WindowRows kLower{300, 348};
constexpr WindowRows kUpper{236, 284};

// The bars as the preparation leaves them: ranges, scale and data quality.
void Prepared(StudyFixture& f, const std::vector<test::Bar>& bars) {
  f.SetSeries(bars);
  chart::PrepareVolume(f.chart);
}

// n bars, each from `open` and `close` within a range of 100 to 104.
std::vector<test::Bar> Repeated(int n, std::array<float, 4> ohlc) {
  return Bars(std::vector<std::array<float, 4>>(static_cast<std::size_t>(n), ohlc));
}

// n bars alternating between a rise from the low to the high (value 1) and a
// fall from the high to the low (value 0), beginning with a rise.
std::vector<test::Bar> UpDown(int n) {
  std::vector<std::array<float, 4>> ohlc;
  for (int i = 1; i <= n; ++i) {
    ohlc.push_back(i % 2 == 1 ? std::array<float, 4>{100, 104, 100, 104} : std::array<float, 4>{104, 104, 100, 100});
  }
  return Bars(ohlc);
}

// Whether any pixel of `colour` lies strictly inside the lower window.
bool InsideLowerWindow(StudyFixture& f, uint8_t colour) {
  for (int x = 2; x < 586; ++x) {
    if (f.FirstPixel(x, kLower.top + 1, kLower.bottom - 1, colour)) return true;
  }
  return false;
}

struct PressureCase {
  const char* what;
  BuyingPressure (*compute)(const PriceSeries&);
  std::vector<test::Bar> bars;
  int first;
  float first_value, last_value;
  float short_first_value, short_last_value;  // from bar 5
  float long_first_value, long_last_value;    // from bar 10
};

// Worked by hand: a rise from the low to the high scores 1, a fall from the
// high to the low 0; open 10, high 12, low 9, close 11 scores 4 / 6; moves of
// .0038 count as .003. Over two days: bars 1 and 2 rise, bars 3 to 12 fall,
// so the pair of bars 1 and 2 scores 1 at bar 2, the pair of bars 2 and 3 .5
// at bar 3, the later ones 0, and bar 2's 1 stands in for bar 1 in the
// averages; with 11 rising bars the first pair is bars 2 and 3, bar 2 holds
// no pair, and its 0 counts twice.
TEST(BuyingPressure, ValuesAndAveragesFromTheirFirstBarToTheLast) {
  std::vector<test::Bar> flat_first = UpDown(20);
  flat_first[0] = test::Bar{920901, 11, 11, 11, 11};
  std::vector<std::array<float, 4>> rise_then_fall{{100, 104, 100, 104}, {100, 104, 100, 104}};
  for (int i = 3; i <= 12; ++i) rise_then_fall.push_back({104, 104, 100, 100});
  const auto daily = ComputeBuyingPressure;
  const auto two_day = ComputeTwoDayBuyingPressure;
  const PressureCase cases[] = {
      {"rises and falls by turns", daily, UpDown(20), 1, 1.0f, 0.0f, 0.6f, 0.4f, 0.5f, 0.5f},
      {"4 / 6 every bar", daily, Repeated(20, {10, 12, 9, 11}), 1, 4.0f / 6, 4.0f / 6, 4.0f / 6, 4.0f / 6, 4.0f / 6,
       4.0f / 6},
      {"a first bar without range keeps 0", daily, flat_first, 1, 0.0f, 0.0f, 0.4f, 0.4f, 0.4f, 0.5f},
      {"moves cut to thousandths", daily, Repeated(20, {0, .0019f, 0, .0019f}), 1, .003f / .0038f, .003f / .0038f,
       .003f / .0038f, .003f / .0038f, .003f / .0038f, .003f / .0038f},
      {"two days, even Count", two_day, Bars(rise_then_fall), 2, 1.0f, 0.0f, 0.5f, 0.0f, 0.25f, 0.05f},
      {"two days, odd Count", two_day, Repeated(11, {100, 104, 100, 104}), 3, 1.0f, 1.0f, 0.6f, 1.0f, 0.8f, 0.9f},
  };
  for (const PressureCase& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    f.SetSeries(c.bars);
    const BuyingPressure p = c.compute(f.chart.series);
    const int count = static_cast<int>(c.bars.size());
    EXPECT_EQ(p.pressure.first, c.first);
    EXPECT_EQ(p.pressure.last, count);
    EXPECT_NEAR(p.pressure[c.first], c.first_value, 1e-6);
    EXPECT_NEAR(p.pressure[count], c.last_value, 1e-6);
    EXPECT_EQ(p.short_average.first, PressureAverageLookback(5) + 1);
    EXPECT_EQ(p.long_average.first, 10);
    EXPECT_NEAR(p.short_average[5], c.short_first_value, 1e-6);
    EXPECT_NEAR(p.short_average[count], c.short_last_value, 1e-6);
    EXPECT_NEAR(p.long_average[10], c.long_first_value, 1e-6);
    EXPECT_NEAR(p.long_average[count], c.long_last_value, 1e-6);
  }
}

TEST(BuyingPressure, HighLowLastValuesOfEveryBar) {
  StudyFixture f;
  std::vector<test::Bar> bars = Repeated(20, {10, 12, 9, 11});
  bars[19] = test::Bar{920920, 11, 11, 11, 11};
  f.SetSeries(bars);
  const HighLowLastPressure p = ComputeHighLowLastPressure(f.chart.series);
  const struct {
    const char* what;
    const BarValues& values;
    float value;
  } closes[] = {
      {"at the high", p.at_high, 5.0f / 6}, {"at the low", p.at_low, 2.0f / 6}, {"actual", p.actual, 4.0f / 6}};
  for (const auto& c : closes) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.values.first, 1);
    EXPECT_EQ(c.values.last, 20);
    EXPECT_FLOAT_EQ(c.values[1], c.value);
    EXPECT_FLOAT_EQ(c.values[20], c.value) << "a bar without range keeps the value before";
  }
}

// Every bar of the stock against the share in double precision; the cut to
// thousandths moves a value by at most .001 over twice its range.
TEST(BuyingPressure, RealSeriesValuesAndAverages) {
  const std::vector<test::Bar> bars = StockBars();
  const int count = static_cast<int>(bars.size());
  StudyFixture f;
  f.SetSeries(bars);
  const BuyingPressure p = ComputeBuyingPressure(f.chart.series);
  std::vector<double> want(static_cast<std::size_t>(count) + 1);
  for (int i = 1; i <= count; ++i) {
    const test::Bar& b = bars[i - 1];
    const double twice_range = 2.0 * (static_cast<double>(b.high) - b.low);
    want[i] = ((static_cast<double>(b.high) - b.open) + (static_cast<double>(b.close) - b.low)) / twice_range;
    ASSERT_NEAR(p.pressure[i], want[i], 0.001 / twice_range + 1e-5) << "bar " << i;
  }
  for (const auto& [average, n] : {std::pair{&p.short_average, 5}, std::pair{&p.long_average, 10}}) {
    for (const int i : {n, n + 1, count}) {
      double sum = 0;
      for (int k = i - n + 1; k <= i; ++k) sum += p.pressure[k];
      EXPECT_NEAR((*average)[i], sum / n, 1e-5) << n << "-bar average at bar " << i;
    }
  }
}

TEST(BuyingPressure, ValueOfABarSharesItsMovesOutOfTwiceItsRange) {
  struct Case {
    const char* what;
    std::vector<test::Bar> bars;
    int row_of_bar3;
  };
  std::vector<test::Bar> flat_third = Repeated(20, {10, 12, 9, 11});
  flat_third[2] = test::Bar{920903, 11, 11, 11, 11};
  const Case cases[] = {
      {"open at the low, close at the high", Repeated(20, {100, 104, 100, 104}), kLower.top},
      {"open at the high, close at the low", Repeated(20, {104, 104, 100, 100}), kLower.bottom},
      {"open 10, high 12, low 9, close 11: 4 / 6", Repeated(20, {10, 12, 9, 11}), 316},
      {"a bar without range keeps the value before", flat_third, 316},
      {"moves are cut to thousandths: .0038 counts as .003", Repeated(20, {0, .0019f, 0, .0019f}), 310},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    Prepared(f, c.bars);
    DrawBuyingPressure(f.study());
    EXPECT_EQ(f.screen().pixel(f.Column(3), c.row_of_bar3), 12);
    EXPECT_EQ(f.FirstPixel(f.Column(3), kLower.top, kLower.bottom, 12), c.row_of_bar3);
  }
}

// Values 1, 0, 1, 0, ...: the 5-bar average is .6 at odd bars and .4 at even
// ones, the 10-bar average .5 throughout.
TEST(BuyingPressure, AveragesBeginAtBarsFiveAndTenRisingFromTheFoot) {
  StudyFixture f;
  Prepared(f, UpDown(20));
  DrawBuyingPressure(f.study());
  EXPECT_EQ(f.screen().pixel(f.Column(4), kLower.bottom), 10);
  EXPECT_EQ(f.screen().pixel(f.Column(3), kLower.bottom), 15);
  EXPECT_EQ(f.screen().pixel(f.Column(5), kLower.Y(.6f)), 10);
  EXPECT_EQ(f.screen().pixel(f.Column(6), kLower.Y(.4f)), 10);
  EXPECT_EQ(f.screen().pixel(f.Column(10), kLower.Y(.5f)), 15);
  EXPECT_EQ(f.screen().pixel(f.Column(16), kLower.Y(.5f)), 15);
  // Half way from bar 9 to bar 10 the 10-bar average is at .25, half way up from the foot.
  const int x = (f.Column(9) + f.Column(10)) / 2;
  EXPECT_TRUE(f.FirstPixel(x, kLower.Y(.25f) - 1, kLower.Y(.25f) + 1, 15));
  for (int col = 3; col < f.Column(9); ++col) EXPECT_FALSE(f.FirstPixel(col, 301, 347, 15)) << col;
}

TEST(BuyingPressure, SeriesShorterThanAnAverageDrawsNoneOfIt) {
  struct Case {
    int bars;
    bool short_average, long_average;
  };
  for (const Case c : {Case{4, false, false}, Case{9, true, false}, Case{10, true, true}}) {
    SCOPED_TRACE(c.bars);
    StudyFixture f;
    Prepared(f, UpDown(c.bars));
    DrawBuyingPressure(f.study());
    EXPECT_EQ(InsideLowerWindow(f, 10), c.short_average);
    EXPECT_EQ(InsideLowerWindow(f, 15), c.long_average);
  }
}

TEST(BuyingPressure, TitlesLabelsAndReferenceLines) {
  struct Case {
    const char* what;
    StudyFunction draw;
    int title_row;
    const char* title;
    int legend_column;  // where the green part of the title begins
    int white_column;   // where the white part begins, 0 for none
  };
  const Case cases[] = {
      {"daily", DrawBuyingPressure, 37, "Percent Buying Pressure  (daily RSI)  (5 day avg) (10 day avg)", 38, 50},
      {"high, low, last", DrawHighLowLastBuyingPressure, 37,
       "Percent Buying Pressure  (daily RSI: High, Low, Last)  (daily midpoint)", 54, 0},
      {"two days", DrawTwoDayBuyingPressure, 29, "Percent Buying Pressure  (2 day RSI)  (5 day avg) (10 day avg)", 38,
       50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    Prepared(f, UpDown(20));
    c.draw(f.study());
    EXPECT_EQ(f.Row(c.title_row), c.title);
    EXPECT_EQ(f.screen().cell(c.title_row, 1).fg, 12);
    EXPECT_EQ(f.screen().cell(c.title_row, c.legend_column - 1).fg, 12);
    EXPECT_EQ(f.screen().cell(c.title_row, c.legend_column + 1).fg, 10);
    if (c.white_column != 0) {
      EXPECT_EQ(f.screen().cell(c.title_row, c.white_column + 1).fg, 15);
    }
    EXPECT_EQ(f.run.graphics().colour(), 15);
  }
}

TEST(BuyingPressure, LowerWindowLabelsAndQuarterLines) {
  for (auto draw : {DrawBuyingPressure, DrawHighLowLastBuyingPressure}) {
    StudyFixture f;
    Prepared(f, UpDown(20));
    draw(f.study());
    EXPECT_EQ(f.Row(39).substr(74), " 100");
    EXPECT_EQ(f.Row(42).substr(74), " 50");
    EXPECT_EQ(f.Row(43).substr(74), "  0");
    for (const int y : {312, 324, 336}) {
      EXPECT_EQ(f.screen().pixel(3, y), 8) << y;
      EXPECT_EQ(f.screen().pixel(584, y), 8) << y;
      EXPECT_EQ(f.screen().pixel(585, y), 0) << y;
    }
  }
}

// The two-day labels stand at fixed rows below the title; the middle and
// three-quarter lines reach one pixel further right than the quarter line.
TEST(BuyingPressure, TwoDayLabelsAndReferenceLines) {
  StudyFixture f;
  Prepared(f, UpDown(20));
  DrawTwoDayBuyingPressure(f.study());
  EXPECT_EQ(f.Row(30).substr(74), " 100");
  EXPECT_EQ(f.Row(31).substr(74), " 50");
  EXPECT_EQ(f.Row(33).substr(74), "  0");
  EXPECT_EQ(f.screen().pixel(3, 248), 8);
  EXPECT_EQ(f.screen().pixel(584, 248), 8);
  EXPECT_EQ(f.screen().pixel(585, 248), 0);
  for (const int y : {260, 272}) {
    EXPECT_EQ(f.screen().pixel(3, y), 8) << y;
    EXPECT_EQ(f.screen().pixel(585, y), 8) << y;
  }
}

// Every bar rises from its low to its high, so every pair scores 1; the first
// pair's value stands at its second bar.
TEST(BuyingPressure, TwoDayFirstPairDependsOnWhetherCountIsEven) {
  struct Case {
    int bars;
    int first_valued_bar;
  };
  for (const Case c : {Case{10, 2}, Case{9, 3}}) {
    SCOPED_TRACE(c.bars);
    StudyFixture f;
    Prepared(f, Repeated(c.bars, {100, 104, 100, 104}));
    DrawTwoDayBuyingPressure(f.study());
    for (int i = 1; i < c.first_valued_bar; ++i) EXPECT_EQ(f.screen().pixel(f.Column(i), kUpper.bottom), 12) << i;
    EXPECT_EQ(f.FirstPixel(f.Column(c.first_valued_bar), kUpper.top, kUpper.bottom, 12), kUpper.top);
  }
}

// Pairs: bars 1 and 2 rise (1), bars 2 and 3 half (.5), the later ones fall
// (0). Bar 2's value counts twice in the first windows, in place of bar 1's.
TEST(BuyingPressure, TwoDayAveragesCountTheFirstPairTwice) {
  std::vector<std::array<float, 4>> ohlc{{100, 104, 100, 104}, {100, 104, 100, 104}};
  for (int i = 3; i <= 12; ++i) ohlc.push_back({104, 104, 100, 100});
  StudyFixture f;
  Prepared(f, Bars(ohlc));
  DrawTwoDayBuyingPressure(f.study());
  EXPECT_EQ(f.screen().pixel(f.Column(5), kUpper.Y(.5f)), 10);    // (1 + 1 + .5 + 0 + 0) / 5
  EXPECT_EQ(f.screen().pixel(f.Column(6), kUpper.Y(.3f)), 10);    // (1 + .5 + 0 + 0 + 0) / 5
  EXPECT_EQ(f.screen().pixel(f.Column(10), kUpper.Y(.25f)), 15);  // (1 + 1 + .5) / 10
  EXPECT_EQ(f.screen().pixel(f.Column(11), kUpper.Y(.15f)), 15);  // (1 + .5) / 10
}

// Bar 2's high lies below its low: with bar 1's range the two ranges cancel.
TEST(BuyingPressure, TwoDayPairWhoseRangesCancelRaisesDivisionByZero) {
  StudyFixture f;
  Prepared(f, Bars({{100, 101, 100, 101}, {100.5f, 100, 101, 100.5f}, {100, 102, 99, 101}, {100, 102, 99, 101}}));
  ASSERT_FALSE(f.chart.quality.ScarceRangeData);
  EXPECT_EQ(ErrorNumber([&] { DrawTwoDayBuyingPressure(f.study()); }), 11);
}

// Open 10, high 12, low 9, close 11: a close at the high scores 5 / 6, one at
// the low 2 / 6, the actual close 4 / 6, the span's midpoint 3.5 / 6.
TEST(BuyingPressure, HighLowLastSpanDotAndMidpointLine) {
  StudyFixture f;
  Prepared(f, Repeated(20, {10, 12, 9, 11}));
  DrawHighLowLastBuyingPressure(f.study());
  const int x3 = f.Column(3);
  EXPECT_EQ(f.FirstPixel(x3, kLower.top, kLower.bottom, 12), 308);
  EXPECT_EQ(f.FirstPixel(x3, kLower.bottom, kLower.top, 12), 332);
  EXPECT_EQ(f.screen().pixel(x3, 316), 15);
  EXPECT_EQ(f.screen().pixel(x3, 320), 12);
  EXPECT_EQ(f.screen().pixel(f.Column(4), 320), 10);  // the midpoint line runs from bar 4 on
  EXPECT_EQ(f.screen().pixel(f.Column(4) - 1, 320), 0);
  EXPECT_EQ(f.screen().pixel(f.Column(12), 320), 10);
}

TEST(BuyingPressure, ScarceRangesShowTheTitleAndTheMessageOnly) {
  struct Case {
    const char* what;
    StudyFunction draw;
    int title_row, message_row;
  };
  const Case cases[] = {
      {"daily", DrawBuyingPressure, 37, 40},
      {"high, low, last", DrawHighLowLastBuyingPressure, 37, 40},
      {"two days", DrawTwoDayBuyingPressure, 29, 31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    std::vector<test::Bar> bars = UpDown(20);
    for (int i = 0; i < 11; ++i) bars[static_cast<std::size_t>(i)] = test::Bar{920901, 100, 100, 100, 100};
    Prepared(f, bars);
    ASSERT_TRUE(f.chart.quality.ScarceRangeData);
    c.draw(f.study());
    EXPECT_EQ(f.Row(c.title_row).find("Percent Buying Pressure"), 0u);
    EXPECT_EQ(f.Row(c.message_row), "    " + std::string(kNeedsMoreInformation));
    for (int row = c.title_row + 1; row <= c.title_row + 6; ++row) {
      if (row != c.message_row) {
        EXPECT_EQ(f.Row(row), "") << row;
      }
    }
    const int top = c.title_row == 37 ? kLower.top : kUpper.top;
    for (int x = 2; x < 586; ++x) {
      EXPECT_FALSE(f.FirstPixel(x, top + 1, top + 47, 12)) << x;
      EXPECT_FALSE(f.FirstPixel(x, top + 1, top + 47, 10)) << x;
    }
  }
}

TEST(BuyingPressure, KeysDrawTheirStudiesAndMarkTheirWindows) {
  struct Case {
    const char* keys;
    int title_row;
    const char* title;
    int16_t marks;
  };
  for (const Case c : {Case{"^B", 37, "Percent Buying Pressure  (daily RSI) ", mark::kLower},
                       Case{"^J", 37, "Percent Buying Pressure  (daily RSI: High", mark::kLower},
                       Case{"^Z", 29, "Percent Buying Pressure  (2 day RSI) ", mark::kUpper}}) {
    SCOPED_TRACE(c.keys);
    StudyFixture f;
    Prepared(f, UpDown(40));
    f.Press(c.keys);
    EXPECT_EQ(f.Row(c.title_row).find(c.title), 0u) << f.Row(c.title_row);
    EXPECT_EQ(f.chart.loop.window_marks, c.marks);
  }
}

}  // namespace
}  // namespace kes::studies
