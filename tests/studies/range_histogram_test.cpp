/*
 * Checks the histogram of the last 21 high-low ranges first as the numbers ComputeRangeHistogram
 * returns, then as the text and pixels DrawRangeHistogram leaves on the fixture's screen.
 * Repeated, Joined and WithRanges build a series from a list of ranges, so the expected tallies
 * follow from that list alone. ClassRow, BarY and BarRight turn a class number into the places to
 * look at, and hold only for the start window size. The last tests cover windows too low for the
 * classes, series shorter than 21 bars and the key that starts the study.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "studies/range_histogram.h"
#include "studies/studies.h"
#include "studies/study_table.h"
#include "study_fixture.h"

namespace kes::studies {
namespace {

// The lower window at the start size: title row 37, TopY 300; class k has its
// count and limit on text row 38 + k and its bar on pixel rows 300 + 8k - 3 to
// 300 + 8k + 3, from x = 38 for 20 pixels per bar counted.
constexpr int kTitleRow = 37;
constexpr int kBarLeft = 38;

int ClassRow(int k) { return kTitleRow + 1 + k; }
int BarY(int k) { return 300 + 8 * k; }

// Bars whose high-low ranges are the given ones, each low at 100.
std::vector<test::Bar> WithRanges(const std::vector<float>& ranges) {
  std::vector<std::array<float, 4>> ohlc;
  // The order is open, high, low, close. Only the high varies, so the high-low range is r itself.
  for (const float r : ranges) ohlc.push_back({100.0f, 100.0f + r, 100.0f, 100.0f});
  return Bars(ohlc);
}

std::vector<float> Repeated(int n, float range) { return std::vector<float>(static_cast<std::size_t>(n), range); }

// The first list is taken by value and extended, so calls can be nested to chain three stretches
// of bars.
std::vector<float> Joined(std::vector<float> a, const std::vector<float>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The count as written from column 2 (with its leading blank), in the first four columns.
std::string CountText(int tally) { return ("  " + std::to_string(tally) + " ").substr(0, 4); }

// The red bar of class k ends at x = 38 + 20 * tally, one pixel wide for no bars.
int BarRight(const StudyFixture& f, int k) {
  // The scan starts on the bar's first pixel without testing it, so a tally of 0 gives 38 and a
  // tally of 19 gives 418.
  int x = kBarLeft;
  while (f.run.console.screen().pixel(x + 1, BarY(k)) == 12) ++x;
  return x;
}

TEST(RangeHistogram, ClassesOfTheLastTwentyOneRanges) {
  struct Case {
    const char* what;
    std::vector<float> ranges;
    float largest, smallest;
    std::array<float, 5> limits;
    std::array<int, 5> tallies;
  };
  // A range belongs to the first class whose limit it does not exceed: 1.5 is above 1.48 and
  // within 1.72, so the 19 bars land in class 3. The 2.21 exceeds even 2.2, which leaves the
  // tallies adding up to 20. With equal ranges the step is 0 and class 1 takes all 21.
  const Case cases[] = {
      // Step 1.21 / 5 = .242, kept to .24, so the last limit is 2.20.
      {"a largest range above the rounded last limit", Joined(Joined({1.0f}, Repeated(19, 1.5f)), {2.21f}), 2.21f,
       1.0f, {1.24f, 1.48f, 1.72f, 1.96f, 2.2f}, {1, 0, 19, 0, 0}},
      {"all ranges equal", Repeated(21, 2.0f), 2.0f, 2.0f, {2, 2, 2, 2, 2}, {21, 0, 0, 0, 0}},
      {"only the last 21 bars count", Joined(Repeated(9, 30.0f), Joined({3.0f}, Repeated(20, 1.0f))), 3.0f, 1.0f,
       {1.4f, 1.8f, 2.2f, 2.6f, 3.0f}, {20, 0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    f.SetSeries(WithRanges(c.ranges));
    const RangeClasses classes = ComputeRangeHistogram(f.chart.series);
    EXPECT_NEAR(classes.largest, c.largest, 1e-5);
    EXPECT_NEAR(classes.smallest, c.smallest, 1e-5);
    // Classes are numbered from 1 in the result, while the expected arrays start at 0.
    for (int k = 1; k <= kHistogramClasses; ++k) {
      EXPECT_NEAR(classes.limit[k], c.limits[k - 1], 1e-5) << "class " << k;
      EXPECT_EQ(classes.tally[k], c.tallies[k - 1]) << "class " << k;
    }
  }
}

TEST(RangeHistogram, ClassesCountsLimitsAndBars) {
  struct Case {
    const char* what;
    std::vector<float> ranges;
    const char* title;
    std::array<int, 5> tallies;
    std::array<const char*, 5> limits;
  };
  // The five-character cut drops digits without rounding: 100 to 217.25 gives a step of 23.45, and
  // the limits 123.45 and 217.25 show as 123.4 and 217.2.
  const Case cases[] = {
      {"a largest range above the rounded last limit counts in no class",
       Joined(Joined({1.0f}, Repeated(19, 1.5f)), {2.21f}),
       "Frequency Histogram of past 21 daily ranges    MAX  2.21  MIN  1",
       {1, 0, 19, 0, 0},
       {"1.24", "1.48", "1.72", "1.96", "2.2"}},
      {"all ranges equal: every bar in the first class",
       Repeated(21, 2.0f),
       "Frequency Histogram of past 21 daily ranges    MAX  2  MIN  2",
       {21, 0, 0, 0, 0},
       {"2", "2", "2", "2", "2"}},
      {"limits shown in five characters without the leading blank",
       Joined(Joined({0.0f}, Repeated(19, 1.2f)), {2.5f}),
       "Frequency Histogram of past 21 daily ranges    MAX  2.5  MIN  0",
       {1, 0, 19, 0, 1},
       {".5", "1", "1.5", "2", "2.5"}},
      {"limits cut to five characters",
       Joined(Repeated(20, 100.0f), {217.25f}),
       "Frequency Histogram of past 21 daily ranges    MAX  217.25  MIN  100",
       {20, 0, 0, 0, 1},
       {"123.4", "146.9", "170.3", "193.8", "217.2"}},
      {"only the last 21 bars count",
       Joined(Repeated(9, 30.0f), Joined({3.0f}, Repeated(20, 1.0f))),
       "Frequency Histogram of past 21 daily ranges    MAX  3  MIN  1",
       {20, 0, 0, 0, 1},
       {"1.4", "1.8", "2.2", "2.6", "3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    f.SetSeries(WithRanges(c.ranges));
    DrawRangeHistogram(f.study());
    EXPECT_EQ(f.Row(kTitleRow), c.title);
    EXPECT_EQ(f.screen().cell(kTitleRow, 1).fg, 12);
    // Column 48 holds the M of MAX, where the title has changed colour.
    EXPECT_EQ(f.screen().cell(kTitleRow, 48).fg, 3);
    for (int k = 1; k <= 5; ++k) {
      SCOPED_TRACE(testing::Message() << "class " << k);
      const std::string row = f.Row(ClassRow(k));
      EXPECT_EQ(row.substr(0, 4), CountText(c.tallies[k - 1]));
      // The limit starts at text column 75. A shorter row is compared whole, because substr past
      // the end would throw and hide what was drawn.
      EXPECT_EQ(row.size() >= 74 ? row.substr(74) : row, c.limits[k - 1]);
      EXPECT_EQ(BarRight(f, k), kBarLeft + 20 * c.tallies[k - 1]);
    }
  }
}

// Seven pixel rows high, centred on the text row of its count; 21 bars make
// the longest bar, 420 pixels.
TEST(RangeHistogram, BarsAreSevenPixelsHighOnTheRowsOfTheirCounts) {
  StudyFixture f;
  f.SetSeries(WithRanges(Repeated(21, 2.0f)));
  DrawRangeHistogram(f.study());
  // Checks both ends of the bar on pixel rows 305 to 311; the four checks after the loop look one
  // pixel beyond each side.
  for (int y = BarY(1) - 3; y <= BarY(1) + 3; ++y) {
    EXPECT_EQ(f.screen().pixel(kBarLeft, y), 12) << "pixel row " << y;
    EXPECT_EQ(f.screen().pixel(kBarLeft + 420, y), 12) << "pixel row " << y;
  }
  EXPECT_NE(f.screen().pixel(kBarLeft, BarY(1) - 4), 12);
  EXPECT_NE(f.screen().pixel(kBarLeft, BarY(1) + 4), 12);
  EXPECT_NE(f.screen().pixel(kBarLeft - 1, BarY(1)), 12);
  EXPECT_NE(f.screen().pixel(kBarLeft + 421, BarY(1)), 12);
  // Text rows are 8 pixels high and counted from 1, so pixel row 308 lies in text row 308 / 8 + 1
  // = 39.
  EXPECT_EQ(ClassRow(1), BarY(1) / 8 + 1);
}

// Below six rows a window has no room for five classes under the title.
TEST(RangeHistogram, SmallWindowsShowOnlyTheWarning) {
  for (const auto& [rows, warning_row] : {std::pair{5, 40}, std::pair{4, 41}}) {
    SCOPED_TRACE(testing::Message() << "IndicatorRows " << rows);
    StudyFixture f(static_cast<int16_t>(rows));
    f.SetSeries(WithRanges(Repeated(21, 2.0f)));
    DrawRangeHistogram(f.study());
    EXPECT_EQ(f.Row(warning_row), "        WARNING! Increase Indicator size to perform this Study");
    EXPECT_EQ(f.Row(f.chart.area.TopRow), "");
    // The window's top and bottom edges are left out of the scan. Column 48 would lie inside the
    // class 1 bar if one were drawn.
    for (int y = static_cast<int>(f.chart.area.TopY) + 1; y < static_cast<int>(f.chart.area.BottomY); ++y) {
      ASSERT_NE(f.screen().pixel(kBarLeft + 10, y), 12) << "pixel row " << y;
    }
  }
}

TEST(RangeHistogram, FewerThanTwentyOneBarsAreRefused) {
  // 20 is the longest series still refused, one bar short of the 21 needed.
  for (const int n : {0, 1, 20}) {
    SCOPED_TRACE(testing::Message() << n << " bars");
    StudyFixture f;
    f.SetSeries(WithRanges(Repeated(n, 2.0f)));
    DrawRangeHistogram(f.study());
    EXPECT_EQ(f.Row(40), "    Sorry  -  This study requires more information");
    EXPECT_EQ(f.Row(kTitleRow), "");
    // Tests the bar's first pixel, since even a class with no bars would mark it if the histogram
    // were drawn.
    for (int k = 1; k <= 5; ++k) EXPECT_NE(f.screen().pixel(kBarLeft, BarY(k)), 12) << "class " << k;
  }
}

TEST(RangeHistogram, ControlGDrawsTheLowerWindow) {
  StudyFixture f;
  // With 30 equal bars the class 1 bar still ends 420 pixels along, because only 21 of them count.
  f.SetSeries(WithRanges(Repeated(30, 2.0f)));
  f.Press("^G");
  EXPECT_EQ(f.Row(kTitleRow).find("Frequency Histogram of past 21 daily ranges"), 0u);
  EXPECT_EQ(f.chart.loop.window_marks, window_mark::kLower);
  EXPECT_EQ(BarRight(f, 1), kBarLeft + 420);
}

}  // namespace
}  // namespace kes::studies
