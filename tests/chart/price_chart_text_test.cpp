// The text around the price chart: the statistics lines in decimals and in
// 32nds, the price labels at the right edge and the total-range label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/chart/chart_fixture.h"

namespace kes::chart {
namespace {

using test::Bar;
using test::ChartFixture;

struct StatisticsCase {
  const char* name;
  std::string file_name;
  std::string extension;  // the DataExtension setting
  std::string average_type;
  int16_t chart_type;
  std::vector<Bar> bars;
  int first_row;
  std::string line1, line2;
};

// Simple average of the closes 100, 102, 104: 102 with a standard deviation
// of 2, so the bands are 106 and 98.
const std::vector<Bar> kRising{
    {920901, 100, 101, 99, 100}, {920902, 101, 103, 100, 102}, {920903, 103, 105, 101.5, 104}};
const std::vector<Bar> kFalling{
    {920901, 100, 101, 99, 104}, {920902, 101, 103, 100, 102}, {920903, 103, 105, 99.5, 100}};
// Every bar's midpoint is 100: the midpoint average is 100 with no spread.
// The last close lies 1/32 above the one before.
const std::vector<Bar> kTreasury{
    {920901, 100, 101, 99, 100}, {920902, 100, 101, 99, 100}, {920903, 100.5, 101, 99, 100.03125}};

class StatisticsLine : public testing::TestWithParam<StatisticsCase> {};

TEST_P(StatisticsLine, DescribesTheLastBarAndItsBands) {
  const StatisticsCase& c = GetParam();
  ChartFixture f;
  f.chart.settings.MovingAverageType = c.average_type;
  f.chart.settings.DataExtension = c.extension;
  f.SetBars(c.bars, c.file_name);
  f.chart.MaPeriod = 3;
  f.chart.ChartType = c.chart_type;
  f.Prepare();
  EXPECT_EQ(f.run.Row(c.first_row), c.line1);
  EXPECT_EQ(f.run.Row(c.first_row + 1), c.line2);
  EXPECT_EQ(f.run.screen().cell(c.first_row, 1).fg, 15);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, StatisticsLine,
    testing::Values(StatisticsCase{"decimal", "TEST.DC", "DC", "S", 0, kRising, 27,
                                   "TEST.DC  C= 104 H= 105 L= 101.5 chg=  2 Mid= 103.25",
                                   "std=  2 average=  102 +/- 2 std=  106 / 98"},
                    StatisticsCase{"decimal_fall", "TEST.DC", "DC", "S", 0, kFalling, 27,
                                   "TEST.DC  C= 100 H= 105 L= 99.5 chg= -2 Mid= 102.25",
                                   "std=  2 average=  102 +/- 2 std=  106 / 98"},
                    StatisticsCase{"decimal_full_screen", "TEST.DC", "DC", "S", 10, kRising, 40,
                                   "TEST.DC  C= 104 H= 105 L= 101.5 chg=  2  Mid= 103.25",
                                   "std=  2 average=  102 +/- 2 std=  106  98"},
                    StatisticsCase{"treasury_32nds", "USZ2.DC", "DC", "M", 0, kTreasury, 27,
                                   "USZ2.DC  C=  100'01 H=  101'00 L=  99'00 chg=  1 tics  Mid=  100'00",
                                   "std=  0'0 average= 100'0 +/- 2 std= 100'0  100'0 DATA#=  3"},
                    StatisticsCase{"treasury_full_screen", "TYH3.DC", "DC", "M", 11, kTreasury, 40,
                                   "TYH3.DC  C=  100'01 H=  101'00 L=  99'00 chg=  1 tics  Mid=  100'00",
                                   "std=  0'0 average= 100'0 +/- 2 std= 100'0  100'0 DATA#=  3"},
                    StatisticsCase{"treasury_of_re_files", "TRZ2.RE", "RE", "M", 0, kTreasury, 27,
                                   "TRZ2.RE  C=  100'01 H=  101'00 L=  99'00 chg=  1 tics  Mid=  100'00",
                                   "std=  0'0 average= 100'0 +/- 2 std= 100'0  100'0 DATA#=  3"},
                    StatisticsCase{"tr_outside_re_files", "TRZ2.DC", "DC", "M", 0, kTreasury, 27,
                                   "TRZ2.DC  C= 100.0312 H= 101 L= 99 chg=  .031 Mid= 100",
                                   "std=  0 average=  100 +/- 2 std=  100 / 100"}),
    [](const auto& info) { return info.param.name; });

TEST(StatisticsLine, ShowsTheSecurityNameOfMetaStockDataAndKeepsTheFileName) {
  ChartFixture f;
  f.chart.settings.DataExtension = "DOP";
  f.chart.settings.MovingAverageType = "S";
  f.SetBars(kRising, "IBM.DOP");
  f.chart.IssueName = "INTL BUSINESS MACHINES";
  f.chart.MaPeriod = 3;
  f.Prepare();
  EXPECT_EQ(f.run.Row(27).substr(0, 22), "INTL BUSINESS MA  C= 1");
  EXPECT_EQ(f.chart.FileName, "IBM.DOP");
}

struct LabelCase {
  float high, low;
  std::string top, bottom;
};

class PriceLabels : public testing::TestWithParam<LabelCase> {};

// Five levels from the padded top to the padded bottom, rounded to two
// decimals in single precision (110 * 1.0005 is 110.054996), cut to six characters and centred on their level's pixel
// row (the top one hangs from the chart's top edge): rows 1, 7, 13, 20 and 26.
TEST_P(PriceLabels, StandAtTheLabelColumnBesideTheirLevels) {
  const LabelCase& c = GetParam();
  ChartFixture f;
  f.SetBars({{920901, c.high, c.high, c.low, c.high},
             {920902, c.low, c.high, c.low, c.low},
             {920903, c.high, c.high, c.low, c.high}});
  f.chart.MaPeriod = 3;
  f.Prepare();
  ASSERT_EQ(f.chart.scale.LabelColumn, 75);
  const auto label = [&](int row) { return f.run.Row(row).substr(74); };
  EXPECT_EQ(label(1), c.top);
  EXPECT_EQ(label(26), c.bottom);
  for (int row : {7, 13, 20}) {
    EXPECT_FALSE(label(row).empty()) << row;
    EXPECT_NE(label(row)[0], ' ') << row;
  }
  for (int row : {2, 4, 5, 6, 8, 12, 14, 19, 21, 24}) EXPECT_EQ(f.run.Row(row).size(), 0u) << row;
  // Ticks of three pixels right of the frame at each level.
  const platform::Screen& screen = f.run.screen();
  for (int y : {0, 51, 102, 153, 204}) EXPECT_EQ(screen.pixel(587, y), 7) << y;
  EXPECT_EQ(screen.pixel(587, 30), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, PriceLabels,
                         testing::Values(LabelCase{110, 90, "110.05", "89.95"},
                                         LabelCase{12000, 10000, "12006", "9995"},
                                         LabelCase{1234.5, 1000, "1235.1", "999.5"}));

struct RangeLabelCase {
  const char* name;
  int deep_bar;  // the bar whose low is the chart's lowest price
  int row;
};

class TotalRangeLabel : public testing::TestWithParam<RangeLabelCase> {};

// With 9 bars 64.2 pixels apart, bars 5 to 7 stand between x = 280 and 488.
TEST_P(TotalRangeLabel, MovesToTheTopWhenAMiddleBarReachesItsRow) {
  const RangeLabelCase& c = GetParam();
  ChartFixture f;
  std::vector<Bar> bars;
  for (int i = 1; i <= 9; ++i) bars.push_back(Bar{920900.0f + i, 100, 110, i == c.deep_bar ? 90.0f : 98.0f, 101});
  f.SetBars(bars);
  f.chart.MaPeriod = 3;
  f.Prepare();
  EXPECT_EQ(f.run.Row(c.row).substr(34), "Total Chart Range= 20");
  EXPECT_EQ(f.run.screen().cell(c.row, 35).fg, 13);
  EXPECT_EQ(f.run.Row(c.row == 3 ? 25 : 3).find("Total"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Lows, TotalRangeLabel,
                         testing::Values(RangeLabelCase{"low_at_the_side", 1, 25},
                                         RangeLabelCase{"low_left_of_middle", 4, 25},
                                         RangeLabelCase{"low_in_the_middle", 5, 3},
                                         RangeLabelCase{"low_right_of_middle", 8, 25}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kes::chart
