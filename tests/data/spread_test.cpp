// The spread of two symbols in the data layer: names and roots, breaks, the
// lining up from the latest bars, the spread values, and the comma mode of
// the second series' standard-date reader.
#include "data/spread_lineup.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/price_loader.h"
#include "data/spread_series.h"
#include "dated_series.h"
#include "shared/byte_source.h"
#include "text_price_load.h"

namespace kes::data {
namespace {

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

// NUL bytes after the last line end, as a file padded to a whole block ends,
// are no line, as they are no record to the loader.
TEST(SpreadSeries, PaddingAfterTheLastLineEndIsNoBar) {
  using namespace std::string_literals;
  const Settings settings = TextSettings("DC", "S", "DCHLOVI");
  const std::string text = "10/01/92 10 11 9 10.5 100 7\r\n10/02/92 12 13 11.5 12 200 8\r\n\0\0\0"s;
  MemoryBytes bytes(text);
  const SeriesLoad second = ReadSecondTextFile(bytes, TextPriceRequest{"GM.DC", "GM.DC", settings});
  ASSERT_FALSE(second.fault);
  EXPECT_EQ(second.series.Count, 2);
  EXPECT_EQ(second.series.Date[2], 921002);
}

TEST(SpreadSeries, TheCommaModeStoresVolumeAndInterest) {
  const Settings settings = TextSettings("DC", "S", "DCHLOVI");
  MemoryBytes bytes("10/01/92,10,11,9,10.5,100,7\r\n10/02/92,12,13,11,12.5,200,8\r\n\r\n");
  const SeriesLoad second = ReadSecondTextFile(bytes, TextPriceRequest{"GM.DC", "GM.DC", settings});
  ASSERT_FALSE(second.fault);
  ASSERT_EQ(second.series.Count, 2);
  EXPECT_EQ(second.series.Date[1], 921001);
  EXPECT_EQ(second.series.Volume[1], 100);
  EXPECT_EQ(second.series.OpenInterest[2], 8);
}

}  // namespace
}  // namespace kes::data
