// The spread of two symbols: names and roots, breaks, the lining up from the
// latest bars, the spread values, the second series' readers and the spread
// screen. Set KES_SPREAD_PNG_DIR to a folder to keep pictures of the screen.
#include "data/spread.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "chart/spread_key.h"
#include "data/spread_lineup.h"
#include "fixture_writers.h"
#include "platform/control.h"
#include "platform/frame.h"
#include "support/headless_run.h"
#include "support/temp_dir.h"

namespace kes::data {
namespace {

using chart::LoadSecondSymbol;
using chart::SecondSymbol;
using chart::ShowSpread;
using chart::SpreadOutcome;

// yymmdd dates of n trading days from 1 September 1992 on, 20 a month (1 to
// 20), so steps are 1 within a month and 81 from the 20th to the 1st: a
// break. `days_per_month` 28 gives month ends of 73 instead, which is none.
std::vector<float> TradingDays(int n, int days_per_month = 28, int yy = 92, int mm = 9) {
  std::vector<float> dates;
  int dd = 1;
  for (int k = 0; k < n; ++k) {
    dates.push_back(static_cast<float>(yy * 10000 + mm * 100 + dd));
    if (++dd > days_per_month) {
      dd = 1;
      if (++mm > 12) {
        mm = 1;
        yy = (yy + 1) % 100;
      }
    }
  }
  return dates;
}

PriceSeries SeriesOf(const std::vector<float>& dates, const std::vector<float>& closes) {
  PriceSeries s;
  s.Count = static_cast<int16_t>(dates.size());
  for (std::size_t k = 0; k < dates.size(); ++k) {
    const int i = static_cast<int>(k) + 1;
    s.Date[i] = dates[k];
    s.Close[i] = closes[k];
    s.High[i] = closes[k] + 1;
    s.Low[i] = closes[k] - 1;
    s.Open[i] = closes[k];
  }
  return s;
}

std::vector<float> Ramp(int n, float first, float step) {
  std::vector<float> values;
  for (int k = 0; k < n; ++k) values.push_back(first + step * static_cast<float>(k));
  return values;
}

// ---------------------------------------------------------------------------

TEST(TruncateNumber, KeepsTheFirstCharactersOfTheShortNumberForm) {
  const struct {
    float x;
    int n;
    float expected;
  } cases[] = {
      {1234.567f, 7, 1234.5f},  // " 1234.567"
      {12.5f, 7, 12.5f},        // " 12.5" is short enough
      {-0.0123f, 4, -0.01f},    // "-.0123"
      {123456.7f, 4, 123},      // " 123456.7"
      {0.00003f, 4, 0},         // spelt " .00003", not " 3E-05" (which would read 3)
      {0.00003f, 7, 0.00003f},
      {-0.000015f, 7, -0.00001f},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(TruncateNumber(c.x, c.n), c.expected) << c.x << " to " << c.n;
  }
}

TEST(SpreadNames, SameRootContractsAreComparedInPoints) {
  const struct {
    const char* name1;
    const char* name2;
    bool same_root;
  } cases[] = {
      {"SP_U", "SP_Z", true}, {"sp_u", "SP_Z", true},  {"IBM", "SP_U", false}, {"SP_U", "SP-U", false},
      {"CL-F", "CL-G", true}, {"IBM", "AAPL", false}, {"SP_U", "SPX_U", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SameRoot(c.name1, c.name2), c.same_root) << c.name1 << " " << c.name2;
  }
  EXPECT_EQ(NameRoot("SP_U-1"), "SP_");
  EXPECT_EQ(NameRoot("SP-U"), "SP-");
  EXPECT_EQ(NameRoot("IBM"), "");
}

TEST(BreakPosition, StepsWithinAMonthAcrossAMonthEndAndAcrossAYearEndAreNoBreaks) {
  const struct {
    int step;
    bool is_break;
  } cases[] = {{1, false},    {5, false},    {6, true},     {69, true},    {70, false},  {73, false},
               {74, false},   {75, true},    {8870, true},  {8871, false}, {8874, false}, {8875, true}};
  for (const auto& c : cases) {
    const PriceSeries s = SeriesOf({920110, 920111, 920111.0f + static_cast<float>(c.step)}, {1, 1, 1});
    EXPECT_EQ(BreakPosition(s), c.is_break ? 3 : 1) << "step " << c.step;
  }
}

TEST(BreakPosition, TheLatestBreakCountsAndBarOneAlwaysFollowsOne) {
  EXPECT_EQ(BreakPosition(SeriesOf(TradingDays(60), Ramp(60, 100, 1))), 1);
  EXPECT_EQ(BreakPosition(SeriesOf(TradingDays(60, 20), Ramp(60, 100, 1))), 41);  // 1 November
  EXPECT_EQ(BreakPosition(PriceSeries{}), 0);
}

TEST(LineUp, EqualLastDatesWithoutBreaks) {
  const std::vector<float> days = TradingDays(30);
  const PriceSeries first = SeriesOf(days, Ramp(30, 100, 1));
  const PriceSeries second = SeriesOf({days.begin() + 10, days.end()}, Ramp(20, 50, 1));
  const LineUp l = LineUpSeries(first, second);
  EXPECT_EQ(l.off1, 0);
  EXPECT_EQ(l.off2, 0);
  EXPECT_EQ(l.start, 1);
  EXPECT_EQ(l.M, 20);
  EXPECT_EQ(l.Bar1(20), 30);
  EXPECT_EQ(l.Bar2(20), 20);
  EXPECT_EQ(l.Bar1(1), 11);
}

TEST(LineUp, TheSeriesThatEndsLaterSkipsItsLatestBars) {
  const std::vector<float> days = TradingDays(25);
  const struct {
    const char* name;
    int first_end, second_end;  // days used by each series
    int off1, off2;
  } cases[] = {
      {"the chart one day longer", 25, 24, 1, 0},
      {"the second one day longer", 24, 25, 0, 1},
      {"the chart three days longer", 25, 22, 3, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PriceSeries first = SeriesOf({days.begin(), days.begin() + c.first_end}, Ramp(c.first_end, 100, 1));
    const PriceSeries second = SeriesOf({days.begin(), days.begin() + c.second_end}, Ramp(c.second_end, 50, 1));
    const LineUp l = LineUpSeries(first, second);
    EXPECT_EQ(l.off1, c.off1);
    EXPECT_EQ(l.off2, c.off2);
    // The last aligned position holds the same day in both series.
    EXPECT_EQ(first.Date[l.Bar1(l.M)], second.Date[l.Bar2(l.M)]);
    EXPECT_EQ(first.Date[l.Bar1(l.M)], days[static_cast<std::size_t>(std::min(c.first_end, c.second_end)) - 1]);
  }
}

// A break in the longer series starts the drawing at its bar's aligned
// position, not at its bar number.
TEST(LineUp, ABreakCountsAsTheAlignedPositionOfItsBar) {
  std::vector<float> days = TradingDays(30);
  for (std::size_t k = 25; k < days.size(); ++k) days[k] += 10;  // bar 26 follows a step of 11
  const PriceSeries first = SeriesOf(days, Ramp(30, 100, 1));
  const PriceSeries second = SeriesOf({days.begin() + 10, days.end()}, Ramp(20, 50, 1));
  const LineUp l = LineUpSeries(first, second);
  EXPECT_EQ(BreakPosition(first), 26);
  EXPECT_EQ(BreakPosition(second), 16);
  EXPECT_EQ(l.start, 16);
  EXPECT_EQ(l.Bar1(l.start), 26);
}

TEST(SpreadValues, EqualRelativeMovesGiveASpreadOfZeroInPercent) {
  const std::vector<float> days = TradingDays(21);
  const PriceSeries first = SeriesOf(days, Ramp(21, 100, 1));     // 100..120
  const PriceSeries second = SeriesOf(days, Ramp(21, 50, 0.5f));  // 50..60, half of it
  const SpreadValues v = ComputeSpread(first, second, LineUpSeries(first, second), false);
  EXPECT_EQ(v.midpoint1, 110);
  EXPECT_EQ(v.midpoint2, 55);
  for (int i = 1; i <= 21; ++i) EXPECT_FLOAT_EQ(v.spread[i], 0) << i;
  // A close at its series' midpoint contributes 1.
  EXPECT_EQ(first.Close[11] / v.midpoint1, 1.0f);
  EXPECT_FLOAT_EQ(v.combined.high, 120.0f / 110);
  EXPECT_FLOAT_EQ(v.combined.low, 100.0f / 110);
}

TEST(SpreadValues, SameRootPairsAreComparedInPoints) {
  const std::vector<float> days = TradingDays(10);
  const PriceSeries first = SeriesOf(days, Ramp(10, 400, 2));
  const PriceSeries second = SeriesOf(days, Ramp(10, 390, 1));
  const SpreadValues v = ComputeSpread(first, second, LineUpSeries(first, second), true);
  EXPECT_EQ(v.midpoint1, 1);
  EXPECT_EQ(v.midpoint2, 1);
  EXPECT_EQ(v.spread[1], 10);
  EXPECT_EQ(v.spread[10], 19);
  EXPECT_EQ(v.spread_range.high, 19);
  EXPECT_EQ(v.spread_range.low, 10);
  EXPECT_EQ(v.combined.high, 418);
  EXPECT_EQ(v.combined.low, 390);
}

// With the chart a day longer and of the same length, position 1 falls on the
// chart's bar 0: not a bar, so it takes no part in the scales.
TEST(SpreadValues, APositionBeforeAFirstBarIsLeftOut) {
  const std::vector<float> days = TradingDays(11);
  const PriceSeries first = SeriesOf({days.begin() + 1, days.end()}, Ramp(10, 200, 1));
  const PriceSeries second = SeriesOf({days.begin(), days.end() - 1}, Ramp(10, 100, 1));
  const LineUp l = LineUpSeries(first, second);
  ASSERT_EQ(l.off1, 1);
  EXPECT_EQ(l.Bar1(1), 0);
  EXPECT_FALSE(Paired(first, second, l, 1));
  const SpreadValues v = ComputeSpread(first, second, l, true);
  EXPECT_EQ(v.combined.low, 101);  // not the 0 of slot 0
  EXPECT_EQ(v.spread[1], 0);
}

// ---------------------------------------------------------------------------
// The spread on a chart: the second symbol's files in a fresh directory.

struct SpreadRun {
  explicit SpreadRun(std::string file_name = "SP_U.DC") : run("", dir.path()), chart(run.console) {
    run.graphics().SetMode(platform::ScreenMode::Graphics);
    chart.FileName = file_name;
    chart.FullName = chart.DataDir + file_name;
    const std::vector<float> days = TradingDays(40);
    chart.series = SeriesOf(days, Ramp(40, 400, 0.5f));
  }

  // The spread with `keys` typed; nothing when it still waits for a key.
  std::optional<SpreadOutcome> Show(std::string_view keys) {
    run.Type(keys);
    try {
      return ShowSpread(chart);
    } catch (const platform::InputExhausted&) {
      return std::nullopt;
    }
  }

  void KeepPicture(const char* name) const {
    if (const char* folder = std::getenv("KES_SPREAD_PNG_DIR")) {
      platform::WritePng(run.console.screen(), std::filesystem::path(folder) / name);
    }
  }

  test::TempDir dir;
  test::HeadlessRun run;
  chart::Chart chart;
};

// Records in the field order DCHLOVI with yymmdd dates.
std::string NumberDateFile(const std::vector<float>& dates, const std::vector<float>& closes) {
  std::string text;
  for (std::size_t k = 0; k < dates.size(); ++k) {
    const float c = closes[k];
    text += std::to_string(static_cast<int>(dates[k])) + " " + std::to_string(c) + " " + std::to_string(c + 1) + " " +
            std::to_string(c - 1) + " " + std::to_string(c) + " 1000 10\r\n";
  }
  return text;
}

bool RowHas(const test::HeadlessRun& run, int row, std::string_view text) {
  return run.Row(row).find(text) != std::string::npos;
}

TEST(SpreadPrompt, NineAborts) {
  SpreadRun s;
  EXPECT_EQ(s.Show("9"), std::nullopt);
  EXPECT_EQ(s.run.Row(10), std::string(19, ' ') + "Enter ticker symbol for spread9");
  EXPECT_EQ(s.run.Row(20), std::string(19, ' ') + "To Abort This Function Enter:  9");
  EXPECT_EQ(s.run.screen().cell(20, 20).fg, 15);
  EXPECT_EQ(s.run.screen().cell(20, 20).bg, 4);
  EXPECT_EQ(s.Show("9{Enter}"), SpreadOutcome::Aborted);
  EXPECT_EQ(s.Show("99X{Enter}"), SpreadOutcome::Aborted);
}

// None of these entries is looked for: there are no files, and a load would
// raise "file not found".
TEST(SpreadPrompt, EmptyDottedAndOwnSymbolEntriesAreAskedAgain) {
  SpreadRun s;
  EXPECT_EQ(s.Show("{Enter}SP_Z.DC{Enter}sp_u{Enter}SP_U{Enter}9{Enter}"), SpreadOutcome::Aborted);
}

TEST(SpreadScreen, TwoContractsOfOneMarketInPoints) {
  SpreadRun s;
  const std::vector<float> days = TradingDays(40);
  s.dir.Write("SP_Z.DC", NumberDateFile({days.begin() + 10, days.end()}, Ramp(30, 395, 1)));
  EXPECT_EQ(s.Show("SP_Z{Enter}"), std::nullopt);  // the screen waits for a key
  s.KeepPicture("spread_points.png");
  const platform::Screen& screen = s.run.screen();
  // "SPREAD FUNCTION:  SP_U  VERSUS  SP_Z" has 36 characters: column 9 + 14.
  EXPECT_EQ(s.run.Row(2), std::string(22, ' ') + "SPREAD FUNCTION:  SP_U  VERSUS  SP_Z");
  EXPECT_EQ(screen.cell(2, 23).fg, 7);
  EXPECT_EQ(screen.cell(2, 41).fg, 12);
  EXPECT_EQ(screen.cell(2, 55).fg, 3);
  EXPECT_TRUE(RowHas(s.run, 42, "Spread measured in points"));
  EXPECT_EQ(screen.cell(42, 28).fg, 2);
  EXPECT_EQ(s.run.Row(43), std::string(27, ' ') + "Press Any Key to Continue!");
  EXPECT_FALSE(RowHas(s.run, 36, "0.0%"));
  // The series line up from their ends: the chart's last 30 bars, closes
  // 405..419.5 against 395..424; spreads from 10 down to -4.5.
  EXPECT_EQ(s.run.Row(4).substr(0, 5), " 424 ");
  EXPECT_EQ(s.run.Row(4).substr(72), " 424");
  EXPECT_EQ(s.run.Row(29).substr(72), " 395");
  EXPECT_EQ(s.run.Row(17).substr(72), " 409.5");
  EXPECT_EQ(s.run.Row(31).substr(73), " 10");
  EXPECT_EQ(s.run.Row(40).substr(73), "-4.5");
  // The first date shown is the chart's bar after the first aligned one.
  EXPECT_EQ(s.run.Row(42).substr(5, 7), " 920912");
  EXPECT_EQ(s.run.Row(42).substr(68, 7), " 921012");
  // Frames in colour 7 one pixel outside both panels; the closes in 12 and 3,
  // the spread in 2.
  EXPECT_EQ(screen.pixel(65, 22), 7);
  EXPECT_EQ(screen.pixel(574, 321), 7);
  int first_line = 0, second_line = 0, spread_line = 0;
  for (int y = 23; y <= 320; ++y) {
    for (int x = 66; x <= 573; ++x) {
      const uint8_t p = screen.pixel(x, y);
      if (y <= 232) first_line += p == 12, second_line += p == 3;
      if (y >= 240) spread_line += p == 2;
    }
  }
  EXPECT_GT(first_line, 400);
  EXPECT_GT(second_line, 400);
  EXPECT_GT(spread_line, 400);

  SpreadRun ended;
  ended.dir.Write("SP_Z.DC", NumberDateFile({days.begin() + 10, days.end()}, Ramp(30, 395, 1)));
  EXPECT_EQ(ended.Show("SP_Z{Enter}x"), SpreadOutcome::Finished);
  EXPECT_EQ(ended.run.Row(2), "");  // the screen is left cleared
}

TEST(SpreadScreen, OtherPairsInPercent) {
  const struct {
    const char* chart_file;
    const char* second;
  } cases[] = {{"IBM.DC", "SP_U"}, {"SP_U.DC", "SP-U"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.second);
    SpreadRun s(c.chart_file);
    s.dir.Write(std::string(c.second) + ".DC", NumberDateFile(TradingDays(40), Ramp(40, 200, 0.25f)));
    s.Show(std::string(c.second) + "{Enter}");
    s.KeepPicture("spread_percent.png");
    EXPECT_TRUE(RowHas(s.run, 42, "Spread measured in percent"));
    EXPECT_EQ(s.run.Row(36).substr(73), "0.0%");
    // The left labels are the chart's own prices: 400 to 419.5; the right
    // ones the common range in the second series' prices.
    EXPECT_EQ(s.run.Row(4).substr(0, 7), " 419.5 ");
    EXPECT_EQ(s.run.Row(29).substr(0, 5), " 400 ");
  }
}

TEST(SpreadScreen, EqualRelativeMovesDrawAFlatSpreadAtZero) {
  SpreadRun s("IBM.DC");
  s.dir.Write("GM.DC", NumberDateFile(TradingDays(40), Ramp(40, 200, 0.25f)));  // half the chart's closes
  s.Show("GM{Enter}");
  s.KeepPicture("spread_flat.png");
  EXPECT_EQ(s.run.Row(31).substr(73), " 0");
  EXPECT_EQ(s.run.Row(40).substr(73), " 0");
  // The zero line in 7 lies under the spread line in 2 across the lower panel.
  int spread_pixels = 0, rows_with_spread = 0;
  for (int y = 240; y <= 320; ++y) {
    int in_row = 0;
    for (int x = 66; x <= 573; ++x) in_row += s.run.screen().pixel(x, y) == 2;
    spread_pixels += in_row;
    rows_with_spread += in_row > 0;
  }
  EXPECT_EQ(rows_with_spread, 1);
  EXPECT_GT(spread_pixels, 500);
}

TEST(SpreadSeries, AStandardDateFileOf399LinesIsRefused) {
  const struct {
    int lines;
    bool loaded;
  } cases[] = {{398, true}, {399, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    SpreadRun s("IBM.DC");
    s.chart.settings.DateFormat = "S";
    std::string text;
    for (float date : TradingDays(c.lines)) {
      const int d = static_cast<int>(date);
      const int mm = d / 100 % 100, dd = d % 100;
      char line[40];
      std::snprintf(line, sizeof line, "%02d/%02d/%d 10 11 9 10 100 1\r\n", mm, dd, d / 10000);
      text += line;
    }
    s.dir.Write("GM.DC", text);
    s.run.Type("x");
    const SecondSymbol second = LoadSecondSymbol(s.chart, "GM");
    EXPECT_EQ(second.loaded, c.loaded);
    if (c.loaded) {
      EXPECT_EQ(second.series.Count, 398);
      EXPECT_EQ(second.series.Date[398], TradingDays(398).back());
    } else {
      EXPECT_EQ(s.run.Row(15), std::string(19, ' ') + "ERROR - Data File has more than 400 lines");
      EXPECT_EQ(s.run.screen().cell(15, 20).fg, 4);
      EXPECT_EQ(s.run.Row(17), " You can not graph this Ticker Symbol with its current size.");
      EXPECT_EQ(s.run.Row(21), " Press any key to continue!");
      EXPECT_EQ(s.run.backend.remaining(), 0u);  // the key was waited for
    }
  }
}

TEST(SpreadSeries, ARefusedFileEndsTheSpreadWithoutDrawing) {
  SpreadRun s("IBM.DC");
  s.chart.settings.DateFormat = "S";
  std::string text;
  for (int k = 0; k < 400; ++k) text += "10/01/92 10 11 9 10\r\n";
  s.dir.Write("GM.DC", text);
  EXPECT_EQ(s.Show("GM{Enter}x"), SpreadOutcome::Finished);
  EXPECT_EQ(s.run.Row(2), "");
  EXPECT_EQ(s.run.Row(15), "");
}

TEST(SpreadSeries, ANumberDateFileOf399RecordsEndsTheChartProgram) {
  SpreadRun s("IBM.DC");
  s.dir.Write("GM.DC", NumberDateFile(TradingDays(399), Ramp(399, 10, 0)));
  EXPECT_THROW(LoadSecondSymbol(s.chart, "GM"), platform::ProgramEnd);
  EXPECT_EQ(s.run.Row(s.chart.layout.ChartBottomRow + 2),
            "ERROR - data file has too many data points ( more than 400 )");
}

// The spread's own mm/dd/yy reading: an error line gives its slot to the next
// line, blank-separated lines store no volume, a missing open is the close
// before it beyond the bar's range, and a bar without prices repeats the
// prices before it.
TEST(SpreadSeries, TheStandardDateVariant) {
  SpreadRun s("IBM.DC");
  s.chart.settings.DateFormat = "S";
  s.dir.Write("GM.DC",
              "10/01/92 10 11 9 10.5 100 7\r\n"
              " 10/02/92 1 1 1 1 1 1\r\n"  // a leading blank: an error line
              "10/02/92 12 13 11.5 0 200 8\r\n"
              "10/05/92 0 0 0 0 300 9\r\n");
  const SecondSymbol second = LoadSecondSymbol(s.chart, "GM");
  ASSERT_TRUE(second.loaded);
  const PriceSeries& g = second.series;
  ASSERT_EQ(g.Count, 3);
  EXPECT_EQ(g.Date[2], 921002);
  EXPECT_EQ(g.Close[2], 12);
  EXPECT_EQ(g.Open[2], 10);  // below the low of 11.5, not limited
  EXPECT_EQ(g.Volume[1], 0);
  EXPECT_EQ(g.OpenInterest[1], 0);
  EXPECT_EQ(g.Date[3], 921005);
  EXPECT_EQ(g.Close[3], 12);
  EXPECT_EQ(g.High[3], 13);
  EXPECT_EQ(g.Open[3], 10);
  EXPECT_EQ(second.name, "GM");
}

TEST(SpreadSeries, TheCommaModeStoresVolumeAndInterest) {
  SpreadRun s("IBM.DC");
  s.chart.settings.DateFormat = "S";
  s.dir.Write("GM.DC", "10/01/92,10,11,9,10.5,100,7\r\n10/02/92,12,13,11,12.5,200,8\r\n\r\n");
  const SecondSymbol second = LoadSecondSymbol(s.chart, "GM");
  ASSERT_EQ(second.series.Count, 2);
  EXPECT_EQ(second.series.Date[1], 921001);
  EXPECT_EQ(second.series.Volume[1], 100);
  EXPECT_EQ(second.series.OpenInterest[2], 8);
}

// The file-not-found message of the chart program's handler, with the name
// of the file typed, not the chart's; the symbol prompt follows it.
TEST(SpreadSeries, AMissingTextFileIsNamedAsTyped) {
  SpreadRun s("IBM.DC");
  s.run.Type("x");
  const SecondSymbol second = LoadSecondSymbol(s.chart, "gm");
  EXPECT_EQ(second.outcome, chart::LoadOutcome::NewSymbol);
  EXPECT_FALSE(second.loaded);
  EXPECT_EQ(s.run.backend.remaining(), 0u);  // the key was waited for
  bool named = false;
  for (int row = 1; row <= 43; ++row) named = named || RowHas(s.run, row, "No Such filename-  GM.DC Try Again");
  EXPECT_TRUE(named);
}

// The MetaStock reader looks in the chart's data directory, not in DataPath,
// and the second name is the security's.
TEST(SpreadSeries, MetaStockFromTheDataDirectoryWithItsSecurityName) {
  SpreadRun s("IBM.DOP");
  s.chart.settings.DataExtension = "DOP";
  s.chart.settings.DataPath = "ELSEWHERE";
  s.chart.DataDir = "MS\\";
  s.chart.IssueName = "INTL BUS MACH   ";
  test::MetaStockSecurity gm;
  gm.entry.file_number = 3;
  gm.entry.symbol = "GM";
  gm.entry.issue_name = "GENERAL MOTORS";
  for (int k = 0; k < 40; ++k) {
    const float c = 40 + 0.1f * static_cast<float>(k);
    gm.records.push_back({TradingDays(40)[static_cast<std::size_t>(k)], c, c + 1, c - 1, c, 1000});
  }
  for (const auto& [name, contents] : test::MetaStockDirectory({gm})) s.dir.Write("MS/" + name, contents);
  EXPECT_EQ(s.Show("gm{Enter}{Enter}"), std::nullopt);  // the lookup shows the entry and waits for a key
  EXPECT_EQ(s.run.Row(2), std::string(13, ' ') + "SPREAD FUNCTION:  INTL BUS MACH  VERSUS  GENERAL MOTORS");
}

// The CSI reader: the entry addressed by number gives its key as the name.
TEST(SpreadSeries, CsiWithTheKeyOfTheEntryFound) {
  SpreadRun s("IBM.DTA");
  s.chart.settings.DataExtension = "DTA";
  test::QMasterEntry first, second;
  first.kind = second.kind = 'S';
  first.stock = "AAA";
  second.stock = "XYZ";
  s.dir.Write("QMASTER", test::QMasterFile({first, second, test::EndOfList()}));
  std::vector<test::CsiRecord> records;
  for (float date : TradingDays(41)) records.push_back({date, 0, 100, 101, 99, 100, 10, 10, 0, 0});
  s.dir.Write(test::CsiDataFileName(2), test::CsiDataFile(records));
  const SecondSymbol loaded = LoadSecondSymbol(s.chart, "F002");
  ASSERT_TRUE(loaded.loaded);
  EXPECT_EQ(loaded.name, "XYZ");
  EXPECT_EQ(loaded.series.Count, 40);
  EXPECT_EQ(s.chart.DataDir, "");
}

}  // namespace
}  // namespace kes::data
