// The price chart's keys: the two exclusive-or overlays and the chart type
// menu with its record in screen.dis.
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

#include "chart/chart_type_menu.h"
#include "platform/control.h"
#include "shared/errors.h"
#include "support/chart/chart_fixture.h"
#include "support/temp_dir.h"

namespace kes::chart {
namespace {

using test::ChartFixture;

std::vector<uint8_t> Pixels(const ChartFixture& f) {
  const auto pixels = f.run.console.screen().pixels();
  return {pixels.begin(), pixels.end()};
}

struct OverlayCase {
  const char* key;
  int16_t chart_type;
};

class Overlay : public testing::TestWithParam<OverlayCase> {};

TEST_P(Overlay, SecondPressLeavesEveryPixelAsItWas) {
  ChartFixture f;
  f.SetZigZag(120);
  f.chart.ChartType = GetParam().chart_type;
  f.Prepare();
  const std::vector<uint8_t> before = Pixels(f);
  const float last_average = f.chart.derived.MaLine[f.chart.series.Count];
  f.Press(GetParam().key);
  EXPECT_NE(Pixels(f), before);
  f.Press(GetParam().key);
  EXPECT_EQ(Pixels(f), before);
  // The chart's own period and average are back.
  EXPECT_EQ(f.chart.MaPeriod, f.chart.settings.MovingAverage);
  EXPECT_EQ(f.chart.derived.MaLine[f.chart.series.Count], last_average);
}

INSTANTIATE_TEST_SUITE_P(Keys, Overlay,
                         testing::Values(OverlayCase{"X", chart_type::kCandlebar}, OverlayCase{"X", chart_type::kBar},
                                         OverlayCase{"X", chart_type::kEquivolume},
                                         OverlayCase{"^Y", chart_type::kCandlebar},
                                         OverlayCase{"^Y", chart_type::kEquivolume},
                                         OverlayCase{"^Y", chart_type::kFullScreenBar}));

TEST(Overlay, TripleAveragesUseTheirOwnColoursWithinThePriceChart) {
  ChartFixture f;
  f.SetZigZag(120);
  f.Prepare();
  const std::vector<uint8_t> before = Pixels(f);
  f.Press("X");
  const std::vector<uint8_t> after = Pixels(f);
  std::vector<bool> seen(16, false);
  for (std::size_t k = 0; k < after.size(); ++k) {
    if (after[k] == before[k]) continue;
    ASSERT_LE(static_cast<int>(k / platform::Screen::kWidth), f.chart.scale.PriceBottomY);
    seen[after[k] ^ before[k]] = true;
  }
  // 13, 10 and 11, and their mixtures where two averages cross.
  EXPECT_TRUE(seen[13] && seen[10] && seen[11]);
}

// Closes that never move put the three averages on one pixel row: from the
// longest period's first bar on, every pixel of that row is combined with
// all three colours (13 ^ 10 ^ 11 = 12), the pixels where one bar's segment
// meets the next included.
TEST(Overlay, TripleAveragesAreSolidLines) {
  ChartFixture f;
  f.chart.settings.MovingAverageType = "S";
  std::vector<test::Bar> bars;
  for (int i = 0; i < 40; ++i) bars.push_back({920900.0f + i, 100, 101.0f + i % 3, 99.0f - i % 2, 100});
  f.SetBars(bars);
  f.Prepare();
  const std::vector<uint8_t> before = Pixels(f);
  f.Press("X");
  const PriceScale& s = f.chart.scale;
  const int y = static_cast<int>(s.PriceY(100) + 0.5f);
  const int first = static_cast<int>(s.BarXPosition(f.chart.settings.MacdLongMa) + 0.5f);
  const int last = static_cast<int>(s.BarXPosition(40) + 0.5f);
  for (int x = first; x <= last; ++x) {
    ASSERT_EQ(f.run.screen().pixel(x, y) ^ before[y * platform::Screen::kWidth + x], 12) << x;
  }
}

// The number of the error a preparation raises, or nothing.
std::optional<int> PreparationError(ChartFixture& f) {
  try {
    f.Prepare();
  } catch (const Error& error) {
    return error.number();
  }
  return std::nullopt;
}

// Settings that bring a moving-average period below 0 to the overlays: a
// negative period, whose average divides by zero, or an average type the chart
// program does not know, which computes nothing and so raises no period. The
// overlays draw from bar 1 on, toggle off again, and leave the chart's period
// at 0, never below, for the next overlay.
TEST(Overlay, PeriodsBelowZeroDrawNothingBeforeTheFirstBar) {
  const struct {
    const char* what;
    int16_t moving_average;
    const char* type;
    int16_t long_ma;
    const char* key;
    std::optional<int> preparation_error;
    int16_t period_after;
  } cases[] = {
      {"a negative period ends the preparation with division by zero", -5, "M", 21, "^Y", 11, 0},
      {"a negative period of an unknown type", -2, "x", 21, "^Y", std::nullopt, 0},
      {"a negative long MACD period of an unknown type", 14, "x", -1, "X", std::nullopt, 14},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ChartFixture f;
    f.chart.settings.MovingAverage = c.moving_average;
    f.chart.settings.MovingAverageType = c.type;
    f.chart.settings.MacdLongMa = c.long_ma;
    f.SetZigZag(120);
    EXPECT_EQ(PreparationError(f), c.preparation_error);
    EXPECT_EQ(f.chart.MaPeriod, std::max<int16_t>(c.moving_average, 0));
    const std::vector<uint8_t> before = Pixels(f);
    f.Press(c.key);
    EXPECT_EQ(f.chart.MaPeriod, c.period_after);
    f.Press(c.key);
    EXPECT_EQ(Pixels(f), before);
  }
}

// A chart period below 0 that no average has raised yet (a preparation that
// failed before its average) draws the band overlay of period 0.
TEST(Overlay, BandOverlayOfAPeriodBelowZeroIsThatOfPeriodZero) {
  const auto overlay = [](int16_t period) {
    ChartFixture f;
    f.SetZigZag(120);
    f.Prepare();
    f.chart.MaPeriod = period;
    f.Press("^Y");
    return Pixels(f);
  };
  EXPECT_EQ(overlay(-5), overlay(0));
}

// A chart over a folder of its own, for screen.dis.
struct MenuChart {
  explicit MenuChart(int16_t type) {
    f.run.console.files() = platform::Files(dir.path(), platform::DriveMap());
    f.chart.screen_file = ScreenFile{12, 3, 15, 10, type, 1};
    f.SetZigZag(60);
    f.chart.ChartType = type;
    f.Prepare();
  }
  std::optional<Step> Choose(std::string_view keys) {
    f.run.Type(keys);
    return ChartTypeMenu(f.chart);
  }

  test::TempDir dir;
  ChartFixture f;
};

struct MenuCase {
  int16_t from;
  const char* keys;
  int16_t chosen;
  Step next = Step::Prepare;  // an equivolume chart is reloaded
};

class ChartTypeChoice : public testing::TestWithParam<MenuCase> {};

TEST_P(ChartTypeChoice, MovesRoundTheSixTypesAndRecordsTheChoice) {
  const MenuCase& c = GetParam();
  MenuChart m(c.from);
  EXPECT_EQ(m.Choose(c.keys), c.next);
  EXPECT_EQ(m.f.chart.ChartType, c.chosen);
  EXPECT_EQ(m.dir.Read("screen.dis"), FormatScreenFile(ScreenFile{12, 3, 15, 10, c.chosen, 1}));
}

INSTANTIATE_TEST_SUITE_P(Keys, ChartTypeChoice,
                         testing::Values(MenuCase{0, "{Enter}", 0}, MenuCase{0, "{Down}{Enter}", 1},
                                         MenuCase{0, "{Up}{Enter}", 12}, MenuCase{12, "{Down}{Enter}", 0, Step::Load},
                                         MenuCase{1, "{Down}{Down}{Enter}", 10}, MenuCase{11, "{Up}{Up}{Up}{Enter}", 1},
                                         MenuCase{0, "a{Left}{Down}{Enter}", 1}));

TEST(ChartTypeMenu, EnterWritesTheSixValuesAsOneLine) {
  MenuChart m(chart_type::kCandlebar);
  m.Choose("{Down}{Down}{Down}{Enter}");
  EXPECT_EQ(m.dir.Read("screen.dis"), " 12            3             15            10            10            1 \r\n");
}

TEST(ChartTypeMenu, ShowsTheTypesWithTheCurrentOneInverted) {
  MenuChart m(chart_type::kFullScreenBar);
  EXPECT_THROW(m.Choose("{Down}"), platform::InputExhausted);
  const platform::Screen& screen = m.f.run.screen();
  EXPECT_EQ(m.f.run.Row(2).substr(3, 10), "CHART TYPE");
  const char* items[] = {"Candlebar", "Bar", "Equivolume", "FSCandle", "FSBar", "FSEquiv"};
  for (int k = 0; k < 6; ++k) {
    const std::string text = items[k];
    EXPECT_EQ(m.f.run.Row(3 + k).substr(1, text.size()), text);
    const bool current = k == 5;
    EXPECT_EQ(screen.cell(3 + k, 2).bg, current ? 14 : 0) << text;
    EXPECT_EQ(screen.cell(3 + k, 2).fg, current ? 0 : 14) << text;
  }
  EXPECT_EQ(screen.pixel(2, 30), 15);
  EXPECT_EQ(screen.pixel(128, 30), 15);
}

TEST(ChartTypeMenu, EscapeLeavesTheChartAndTheFileAlone) {
  MenuChart m(chart_type::kBar);
  const std::vector<uint8_t> before = Pixels(m.f);
  EXPECT_EQ(m.Choose("{Down}{Down}{Esc}"), std::nullopt);
  EXPECT_EQ(m.f.chart.ChartType, chart_type::kBar);
  EXPECT_EQ(Pixels(m.f), before);
  EXPECT_FALSE(std::filesystem::exists(m.dir.path() / "screen.dis"));
}

struct RedrawCase {
  int16_t from;
  const char* keys;
  int message_row;
};

class ChartTypeRedraw : public testing::TestWithParam<RedrawCase> {};

TEST_P(ChartTypeRedraw, ClearsBelowTheChartAndSaysSo) {
  const RedrawCase& c = GetParam();
  MenuChart m(c.from);
  m.f.chart.FileName = "SP_U.DC";
  m.Choose(c.keys);
  EXPECT_EQ(m.f.run.Row(c.message_row), "    ******  CALCULATING / GRAPHING DATA  for  Symbol: SP_U  ******");
  EXPECT_EQ(m.f.run.screen().cell(c.message_row, 5).fg, 10);
  EXPECT_EQ(m.f.run.Row(27), "");
  // The menu's area shows the chart again.
  EXPECT_EQ(m.f.run.Row(3).substr(0, 20).find("Bar"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Types, ChartTypeRedraw,
                         testing::Values(RedrawCase{0, "{Down}{Enter}", 30}, RedrawCase{10, "{Up}{Enter}", 41}));

// The equivolume chart cut the series to its boxes: the next type is drawn
// from the file read again.
TEST(ChartTypeMenu, ReloadsAfterAnEquivolumeChart) {
  MenuChart m(chart_type::kCandlebar);
  m.f.SetZigZag(300);
  m.f.chart.ChartType = chart_type::kEquivolume;
  m.f.Prepare();
  ASSERT_LT(m.f.chart.series.Count, 300);
  ASSERT_TRUE(m.f.chart.equivolume.ready);
  EXPECT_EQ(m.Choose("{Up}{Up}{Enter}"), Step::Load);
  EXPECT_EQ(m.f.chart.ChartType, chart_type::kCandlebar);
  EXPECT_FALSE(m.f.chart.equivolume.ready);
  // Without the cut a change of type only redraws.
  EXPECT_EQ(m.Choose("{Down}{Down}{Enter}"), Step::Prepare);
}

}  // namespace
}  // namespace kes::chart
