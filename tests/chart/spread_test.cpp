// The spread of two symbols on the chart screen: the value of a scale label,
// the prompt for the second symbol, the spread screen, and the loads of the
// second series with their messages. Set KES_SPREAD_PNG_DIR to a folder to
// keep pictures of the screen.
#include "chart/spread.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "chart/spread_key.h"
#include "data/dated_series.h"
#include "data/fixture_writers.h"
#include "platform/control.h"
#include "platform/frame.h"
#include "support/headless_run.h"
#include "support/temp_dir.h"

namespace kes::chart {
namespace {

using data::Ramp;
using data::SeriesOf;
using data::TradingDays;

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
  Chart chart;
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

// The file-not-found message of the chart program's handler, with the name
// of the file typed, not the chart's; the symbol prompt follows it.
TEST(SpreadSeries, AMissingTextFileIsNamedAsTyped) {
  SpreadRun s("IBM.DC");
  s.run.Type("x");
  const SecondSymbol second = LoadSecondSymbol(s.chart, "gm");
  EXPECT_EQ(second.outcome, LoadOutcome::NewSymbol);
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
}  // namespace kes::chart
