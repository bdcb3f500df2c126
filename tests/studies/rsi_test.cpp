#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "studies/rsi.h"
#include "studies/studies.h"
#include "studies/study_area.h"
#include "studies/study_table.h"
#include "study_fixture.h"

namespace kes::studies {
namespace {

// The lower window at the start size: band rows 296 to 349, 0% on the bottom
// edge at 348, 100% on the top edge at 300, 0.48 pixels per percent.
constexpr int kBandTop = 296, kBandBottom = 349;
constexpr int kFrameRight = 586;

// Bars closing at the given closes, each 2 wide around its close.
std::vector<test::Bar> Closes(const std::vector<float>& closes) {
  std::vector<std::array<float, 4>> ohlc;
  for (const float c : closes) ohlc.push_back({c, c + 1.0f, c - 1.0f, c});
  return Bars(ohlc);
}

std::vector<float> Rising(int n) {
  std::vector<float> closes;
  for (int i = 1; i <= n; ++i) closes.push_back(100.0f + static_cast<float>(i));
  return closes;
}

int LeftmostColumnWith(StudyFixture& f, uint8_t colour) {
  for (int x = 0; x <= kFrameRight; ++x) {
    if (f.FirstPixel(x, kBandTop, kBandBottom, colour)) return x;
  }
  return -1;
}

Rsi RsiOf(const std::vector<float>& closes, float n) {
  StudyFixture f;
  f.SetSeries(Closes(closes));
  return ComputeRsi(f.chart.series, n);
}

// Worked by hand. Closes that only rise keep the index at 100, and the levels
// are those of the title test below. The zig-zag of period 3 starts at bar 4
// with 4 up of 5 moved; each bar then keeps 2/3 of both sums, ending with Up
// 3.679 and Moves 4.8395 at bar 8.
TEST(Rsi, IndexFromTheBarOfTheNthChangeToTheLastAndTheLevels) {
  struct Case {
    const char* what;
    std::vector<float> closes;
    float n;
    int first;
    float first_value, last_value, level70, level30;
  };
  const Case cases[] = {
      {"rising, n = 5", Rising(20), 5, 6, 100.0f, 100.0f, 116.0f, 120.0f - 28.0f / 3},
      {"rising, n = 10", Rising(20), 10, 11, 100.0f, 100.0f, 111.0f, 99.0f},
      {"a zig-zag, n = 3", {100, 102, 101, 103, 102, 104, 103, 105}, 3, 4, 80.0f, 76.02041f, 104.35254f, 100.05075f},
      // Bar 3 holds the second change; the decay stays 1.5 / 2.5.
      {"n = 2.5 starts at the bar of change round(2.5) = 2", {100, 102, 101, 103}, 2.5f, 3, 200.0f / 3,
       3.2f / 3.8f * 100, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Rsi rsi = RsiOf(c.closes, c.n);
    EXPECT_EQ(rsi.index.first, c.first);
    EXPECT_EQ(rsi.index.first, RsiLookback(c.n) + 1);
    EXPECT_EQ(rsi.index.last, static_cast<int>(c.closes.size()));
    EXPECT_FLOAT_EQ(rsi.index[c.first], c.first_value);
    EXPECT_NEAR(rsi.index[rsi.index.last], c.last_value, 1e-4);
    if (c.level70 != 0) {
      EXPECT_NEAR(rsi.level70, c.level70, 1e-4);
      EXPECT_NEAR(rsi.level30, c.level30, 1e-4);
    }
  }
}

TEST(Rsi, FirstValuesAtTheBarOfTheNthChangeForBothPeriods) {
  StudyFixture f;
  f.SetSeries(Wave(40));
  f.chart.settings.RsiPeriod = 5;
  DrawRsi(f.study());
  EXPECT_EQ(LeftmostColumnWith(f, 9), f.Column(6));
  EXPECT_EQ(LeftmostColumnWith(f, 11), f.Column(11));
}

// Closes that only rise: both sums grow alike, the index is 100 throughout
// (the top edge), and the rise to 70% is -Moves * Decay: 100 + 20 - 4 for
// n = 5 and 120 - 9 for n = 10; the falls to 30% are -28/3 and -21.
TEST(Rsi, TitleGivesThePeriodsAndTheNextBarsCloseForSeventyAndThirtyPercent) {
  struct Case {
    const char* what;
    std::vector<float> closes;
    int16_t period;
    const char* title;
  };
  const Case cases[] = {
      {"closes that only rise", Rising(20), 5,
       "RSI MA=  5 & 10  70% = 116  30% = 110.67      70% = 111  30% = 99"},
      {"period 0 uses 5", Rising(20), 0, "RSI MA=  5 & 10  70% = 116  30% = 110.67      70% = 111  30% = 99"},
      // Up 2, down 1, up 2 ... to a last close of 105. Period 3 ends with
      // Up = 3.679 and Moves = 4.840: 70% after a move of -0.65, 30% after
      // one of -4.95; period 6 with Up = 7 and Moves = 9.5: -0.97 and -11.53.
      {"a zig-zag", {100, 102, 101, 103, 102, 104, 103, 105}, 3,
       "RSI MA=  3 & 6   70% = 104.35  30% = 100.05   70% = 104.03  30% = 93.47"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    f.SetSeries(Closes(c.closes));
    f.chart.settings.RsiPeriod = c.period;
    DrawRsi(f.study());
    EXPECT_EQ(f.Row(37), c.title);
  }
}

TEST(Rsi, OnlyRisingClosesDrawBothCurvesOnTheTopEdge) {
  StudyFixture f;
  f.SetSeries(Closes(Rising(20)));
  DrawRsi(f.study());
  EXPECT_EQ(f.screen().pixel(f.Column(8), 300), 9);
  EXPECT_EQ(f.screen().pixel(f.Column(15), 300), 11);
}

TEST(Rsi, TitleColoursLabelsAndReferenceLines) {
  StudyFixture f;
  f.SetSeries(Wave(40));
  DrawRsi(f.study());
  const std::string row = f.Row(37);
  const auto colour_at = [&](const char* text, std::size_t from = 0) {
    return f.screen().cell(37, 1 + static_cast<int>(row.find(text, from))).fg;
  };
  EXPECT_EQ(colour_at("RSI"), 12);
  EXPECT_EQ(colour_at("5"), 9);
  EXPECT_EQ(colour_at("&"), 12);
  EXPECT_EQ(colour_at("10"), 11);
  EXPECT_EQ(row.find("70% ="), 17u);
  EXPECT_EQ(colour_at("70% ="), 9);
  EXPECT_EQ(row.find("70% =", 18), 46u);
  EXPECT_EQ(colour_at("70% =", 18), 11);
  EXPECT_EQ(f.run.graphics().colour(), 15);

  EXPECT_EQ(f.Row(39).substr(74), " 70");
  EXPECT_EQ(f.Row(40).substr(74), "RSI");
  EXPECT_EQ(f.Row(41).substr(74), " 30");
  EXPECT_EQ(f.screen().cell(40, 75).fg, 15);
  EXPECT_EQ(f.screen().pixel(2, 334), 8);  // 30%: 348 - 14.4
  EXPECT_EQ(f.screen().pixel(2, 314), 8);  // 70%: 348 - 33.6
}

TEST(Rsi, MovesOfZeroRaiseDivisionByZero) {
  struct Case {
    const char* what;
    std::vector<float> closes;
    int16_t period;
  };
  const Case cases[] = {
      {"unchanged closes in the first window", {100, 100, 100, 100, 100, 100, 101, 102}, 5},
      // Period 1 keeps nothing of the old sums, so one unchanged close leaves no moves.
      {"period 1 and one unchanged close", {100, 101, 99, 99, 102}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    f.SetSeries(Closes(c.closes));
    f.chart.settings.RsiPeriod = c.period;
    EXPECT_EQ(ErrorNumber([&] { DrawRsi(f.study()); }), 11);
  }
}

// A period whose first value would lie past the last bar leaves nothing to
// draw and is refused with the common message under the title; when only the
// doubled period is too long, its levels and curve are left out.
TEST(Rsi, PeriodsTooLongForTheSeries) {
  struct Case {
    const char* what;
    int bars;
    int16_t period;
    const char* title;
    bool refused;
  };
  const Case cases[] = {
      {"the first value would be bar 11 of 10", 10, 10, "RSI MA=  10 & 20", true},
      {"a negative period", 40, -4, "RSI MA= -4 &-8", true},
      {"the doubled period's first value would be bar 11 of 8", 8, 5, "RSI MA=  5 & 10  70% =", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    f.SetSeries(Wave(c.bars));
    f.chart.settings.RsiPeriod = c.period;
    DrawRsi(f.study());
    EXPECT_EQ(f.Row(37).find(c.title), 0u) << f.Row(37);
    EXPECT_EQ(f.Row(37).find("70% =", 20), std::string::npos) << f.Row(37);
    EXPECT_EQ(f.Row(40).find(kNeedsMoreInformation) == 4, c.refused) << f.Row(40);
    EXPECT_EQ(LeftmostColumnWith(f, 9) >= 0, !c.refused);
    EXPECT_EQ(LeftmostColumnWith(f, 11), -1);
    EXPECT_EQ(f.Row(40).substr(74), "RSI");
  }
}

TEST(Rsi, TabDrawsTheLowerWindow) {
  StudyFixture f;
  f.SetSeries(Wave(40));
  f.Press("{Tab}");
  EXPECT_EQ(f.chart.loop.window_marks, window_mark::kLower);
  EXPECT_EQ(f.Row(37).find("RSI MA=  5 & 10"), 0u);
  EXPECT_EQ(f.screen().pixel(1, 260), 14);  // the held upper window framed in yellow
}

// Wilder's RSI in double precision: the first averages are the plain means of
// the first n gains and losses, each later one (n - 1) / n of the last plus
// 1 / n of the new move; RSI = 100 - 100 / (1 + gain / loss).
struct Wilder {
  double gain = 0, loss = 0;
  double Index() const { return loss == 0 ? 100.0 : 100.0 - 100.0 / (1.0 + gain / loss); }
};

std::vector<Wilder> WilderAverages(const std::vector<double>& closes, int n) {
  std::vector<Wilder> w(closes.size() + 1);  // by bar number
  Wilder a;
  for (int i = 2; i <= static_cast<int>(closes.size()); ++i) {
    const double change = closes[i - 1] - closes[i - 2];
    const double gain = std::max(change, 0.0), loss = std::max(-change, 0.0);
    if (i <= n + 1) {
      a.gain += gain / n;
      a.loss += loss / n;
    } else {
      a.gain = (a.gain * (n - 1) + gain) / n;
      a.loss = (a.loss * (n - 1) + loss) / n;
    }
    w[i] = a;
  }
  return w;
}

struct Levels {
  double at70 = 0, at30 = 0;
};

// The title's two levels of a pass, which start at column 18 or 47.
Levels ReadLevels(StudyFixture& f, int column) {
  Levels l;
  const std::string text = f.Row(37).substr(column - 1);
  EXPECT_EQ(std::sscanf(text.c_str(), "70%% = %lf 30%% = %lf", &l.at70, &l.at30), 2) << f.Row(37);
  return l;
}

// The levels are the closes of the next bar at which the index would be 70%
// and 30%; with Up = n * gain, Moves = n * (gain + loss) and d = (n - 1) / n:
// 0.3 (L70 - close) = d (0.7 Moves - Up) and 0.3 (L30 - close) = d (0.3 Moves - Up),
// so the two levels give back the index the last bar was drawn at.
double IndexFromLevels(const Levels& l, double close, int n) {
  const double d = (n - 1.0) / n;
  const double a = 0.3 * (l.at70 - close) / d;
  const double b = 0.3 * (l.at30 - close) / d;
  const double moves = (a - b) / 0.4;
  return 100.0 * (0.3 * moves - b) / moves;
}

double LevelFrom(const Wilder& w, double close, int n, double percent) {
  const double d = (n - 1.0) / n;
  const double up = n * w.gain, moves = n * (w.gain + w.loss);
  return close + (moves * d * percent - up * d) / 0.3;
}

class RsiOfARealStock : public testing::Test {
 protected:
  void SetUp() override {
    bars_ = StockBars();
    ASSERT_EQ(bars_.size(), 253u);
  }
  std::vector<double> Closes(double unit) const {
    std::vector<double> closes;
    for (const test::Bar& b : bars_) closes.push_back(b.close * unit);
    return closes;
  }
  std::vector<test::Bar> bars_;
};

TEST_F(RsiOfARealStock, LevelsOfBothPeriodsAreWildersToTheCent) {
  StudyFixture f;
  f.SetSeries(bars_);
  DrawRsi(f.study());
  const std::vector<double> closes = Closes(1.0);
  for (const auto& [n, column] : {std::pair{5, 18}, std::pair{10, 47}}) {
    SCOPED_TRACE(testing::Message() << "n = " << n);
    const Wilder w = WilderAverages(closes, n).back();
    const Levels l = ReadLevels(f, column);
    EXPECT_NEAR(l.at70, LevelFrom(w, closes.back(), n, 0.7), 0.0101);
    EXPECT_NEAR(l.at30, LevelFrom(w, closes.back(), n, 0.3), 0.0101);
  }
}

TEST_F(RsiOfARealStock, IndexOfEveryBarIsWildersFromTheFirstBarOn) {
  StudyFixture f;
  f.SetSeries(bars_);
  const std::vector<double> closes = Closes(1.0);
  for (const int n : {5, 10, 14}) {
    SCOPED_TRACE(testing::Message() << "n = " << n);
    const Rsi rsi = ComputeRsi(f.chart.series, static_cast<float>(n));
    const std::vector<Wilder> wilder = WilderAverages(closes, n);
    EXPECT_EQ(rsi.index.first, n + 1);
    for (int k = n + 1; k <= static_cast<int>(closes.size()); ++k) {
      ASSERT_NEAR(rsi.index[k], wilder[k].Index(), 2e-3) << "bar " << k;
    }
    EXPECT_NEAR(rsi.level70, LevelFrom(wilder.back(), closes.back(), n, 0.7), 1e-3);
    EXPECT_NEAR(rsi.level30, LevelFrom(wilder.back(), closes.back(), n, 0.3), 1e-3);
  }
}

// The study drawn over every first k bars of the series gives, through its
// levels, the index of bar k. The series is taken in cents (the index does
// not change with the unit of the price), so that the levels' two decimals
// resolve the index to about 0.001.
TEST_F(RsiOfARealStock, IndexOfEveryBarIsWildersRsi) {
  const std::vector<double> closes = Closes(100.0);
  std::vector<test::Bar> cents = bars_;
  for (test::Bar& b : cents) {
    b.close *= 100.0f;
    b.high *= 100.0f;
    b.low *= 100.0f;
    b.open *= 100.0f;
  }
  for (const auto& [n, column] : {std::pair{5, 18}, std::pair{10, 47}}) {
    const std::vector<Wilder> wilder = WilderAverages(closes, n);
    double largest = 0;
    for (int k = n + 1; k <= static_cast<int>(cents.size()); ++k) {
      StudyFixture f;
      f.SetSeries(std::vector<test::Bar>(cents.begin(), cents.begin() + k));
      DrawRsi(f.study());
      const double index = IndexFromLevels(ReadLevels(f, column), closes[k - 1], n);
      largest = std::max(largest, std::fabs(index - wilder[k].Index()));
    }
    RecordProperty("largest_difference_n" + std::to_string(n), std::to_string(largest));
    EXPECT_LT(largest, 0.01) << "n = " << n;
  }
}

}  // namespace
}  // namespace kes::studies
