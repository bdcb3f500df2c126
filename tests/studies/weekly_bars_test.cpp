#include <gtest/gtest.h>

#include <algorithm>

#include "calendar_days.h"
#include "studies/weekdays.h"
#include "study_fixture.h"

namespace kes::studies {
namespace {

using namespace std::chrono;

struct WeeklyBar {
  float date, open, high, low, close, volume, open_interest;
  friend bool operator==(const WeeklyBar&, const WeeklyBar&) = default;
};

std::ostream& operator<<(std::ostream& out, const WeeklyBar& w) {
  return out << "{" << w.date << " O " << w.open << " H " << w.high << " L " << w.low << " C " << w.close << " V "
             << w.volume << " I " << w.open_interest << "}";
}

// Bar k (from 0) opens at 100 + k, reaches 1 above and 2 below, closes at
// 100.5 + k, trades 10 * (k + 1) and holds open interest 1000 + k.
test::Bar Numbered(const Day&, int k) {
  const float f = static_cast<float>(k);
  return test::Bar{0, 100 + f, 101 + f, 98 + f, 100.5f + f, 10 * (f + 1), 1000 + f};
}

std::vector<WeeklyBar> Converted(const std::vector<test::Bar>& bars) {
  test::ChartFixture f;
  f.SetBars(bars);
  WeeklyBars(f.chart.series);
  const PriceSeries& s = f.chart.series;
  std::vector<WeeklyBar> weeks;
  for (int i = 1; i <= s.Count; ++i) {
    weeks.push_back({s.Date[i], s.Open[i], s.High[i], s.Low[i], s.Close[i], s.Volume[i], s.OpenInterest[i]});
  }
  return weeks;
}

// Friday 2 and Monday 5 October 1992, then the school days from Monday 12 October.
bool FridayMondayThenAWeek(const Day& d) {
  const sys_days day{d};
  const int weekday = CalendarWeekday(d);
  if (day == sys_days{Day{year{1992}, October, 2d}} || day == sys_days{Day{year{1992}, October, 5d}}) return true;
  return day >= sys_days{Day{year{1992}, October, 12d}} && weekday >= 1 && weekday <= 5;
}

// Tuesday 6 to Thursday 8 October 1992, then Tuesday 13 and Wednesday 14.
bool ThursdayThenTuesday(const Day& d) {
  const sys_days day{d};
  return day != sys_days{Day{year{1992}, October, 9d}} && CalendarWeekday(d) >= 2 && CalendarWeekday(d) <= 4;
}

bool NotSunday(const Day& d) { return CalendarWeekday(d) != 0; }

// The school days from Monday 31 August 1992 but Labor Day, Monday 7 September.
bool SchoolDayButLaborDay(const Day& d) {
  return CalendarWeekday(d) >= 1 && CalendarWeekday(d) <= 5 && sys_days{d} != sys_days{Day{year{1992}, September, 7d}};
}

TEST(WeeklyBars, DailyBarsJoinIntoTheirWeeks) {
  struct Case {
    const char* what;
    std::vector<Day> days;
    std::vector<WeeklyBar> weeks;
  };
  const Case cases[] = {
      {"two full weeks: Monday's date and open, Friday's close and open interest",
       SchoolDays(Day{year{1992}, September, 14d}, 10),
       {{920914, 100, 105, 98, 104.5f, 150, 1004}, {920921, 105, 110, 103, 109.5f, 400, 1009}}},
      {"a series starting on a Wednesday has a first week of three days",
       SchoolDays(Day{year{1992}, September, 16d}, 8),
       {{920916, 100, 103, 98, 102.5f, 60, 1002}, {920921, 103, 108, 101, 107.5f, 300, 1007}}},
      {"the step from 1999 to 2000 begins a week",
       SchoolDays(Day{year{1999}, December, 29d}, 8),
       {{991229, 100, 103, 98, 102.5f, 60, 1002}, {103, 103, 108, 101, 107.5f, 300, 1007}}},
      {"a week of only its Monday is a week of its own: the next Monday is seven days on (weekday drop 0)",
       DaysFrom(Day{year{1992}, October, 2d}, 7, FridayMondayThenAWeek),
       {{921002, 100, 101, 98, 100.5f, 10, 1000},
        {921005, 101, 102, 99, 101.5f, 20, 1001},
        {921012, 102, 107, 100, 106.5f, 250, 1006}}},
      {"a week from its Tuesday after a week ending on Thursday (weekday drop 2, five days)",
       DaysFrom(Day{year{1992}, October, 6d}, 5, ThursdayThenTuesday),
       {{921006, 100, 103, 98, 102.5f, 60, 1002}, {921013, 103, 105, 101, 104.5f, 90, 1004}}},
      {"Saturday to Monday, two days on, stays in one week", DaysFrom(Day{year{1992}, October, 9d}, 4, NotSunday),
       {{921009, 100, 104, 98, 103.5f, 100, 1003}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Converted(BarsOn(c.days, Numbered)), c.weeks);
  }
}

// Weekly bars are dated by their weeks' first days, mostly Mondays, with
// hardly a weekday drop between them: made into weekly bars again they stay
// as they are.
TEST(WeeklyBars, WeeklyBarsOfWeeklyBarsAreTheSameBars) {
  struct Case {
    const char* what;
    std::vector<test::Bar> bars;
    int weeks;
  };
  const Case cases[] = {
      {"twelve full weeks", BarsOn(SchoolDays(Day{year{1992}, September, 14d}, 60), Numbered), 12},
      {"a first week from its Wednesday", BarsOn(SchoolDays(Day{year{1992}, September, 16d}, 48), Numbered), 10},
      {"a week from its Tuesday after a holiday Monday",
       BarsOn(DaysFrom(Day{year{1992}, August, 31d}, 14, SchoolDayButLaborDay), Numbered), 3},
      {"over the step from 1999 to 2000", BarsOn(SchoolDays(Day{year{1999}, November, 29d}, 40), Numbered), 8},
      {"a real year of a stock with its holidays", StockBars(), 53},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::ChartFixture f;
    f.SetBars(c.bars);
    WeeklyBars(f.chart.series);
    PriceSeries once = f.chart.series;
    ASSERT_EQ(once.Count, c.weeks);
    WeeklyBars(f.chart.series);
    EXPECT_EQ(f.chart.series.Count, once.Count);
    for (int column = 1; column < kColumns; ++column) {
      EXPECT_EQ(f.chart.series.column(column), once.column(column)) << "column " << column;
    }
  }
}

// Prices beyond 9999 (four-digit indices, or tiny prices the preparation
// multiplied by 10000) keep their own low in the first week too.
TEST(WeeklyBars, FirstWeekTakesItsLowFromItsBars) {
  const auto high_prices = [](const Day&, int k) {
    const float f = static_cast<float>(k);
    return test::Bar{0, 12000 + f, 12010 + f, 11990 + f, 12005 + f};
  };
  const std::vector<WeeklyBar> weeks = Converted(BarsOn(SchoolDays(Day{year{2024}, January, 8d}, 10), high_prices));
  ASSERT_EQ(weeks.size(), 2u);
  EXPECT_EQ(weeks[0].low, 11990);
  EXPECT_EQ(weeks[1].low, 11995);
}

TEST(WeeklyBars, WeekWithoutAnOpenTakesTheDateAndOpenOfItsFirstBarWithOne) {
  std::vector<test::Bar> bars = BarsOn(SchoolDays(Day{year{1992}, September, 14d}, 5), Numbered);
  bars[0].open = 0;
  const std::vector<WeeklyBar> weeks = Converted(bars);
  ASSERT_EQ(weeks.size(), 1u);
  EXPECT_EQ(weeks[0].date, 920915);
  EXPECT_EQ(weeks[0].open, 101);
}

TEST(WeeklyBars, SlotsAfterTheWeeksAreCleared) {
  test::ChartFixture f;
  f.SetBars(BarsOn(SchoolDays(Day{year{1992}, September, 14d}, 10), Numbered));
  WeeklyBars(f.chart.series);
  ASSERT_EQ(f.chart.series.Count, 2);
  for (int i = 3; i <= 10; ++i) {
    EXPECT_EQ(f.chart.series.Date[i], 0) << i;
    EXPECT_EQ(f.chart.series.High[i], 0) << i;
    EXPECT_EQ(f.chart.series.Volume[i], 0) << i;
  }
}

// 20 school days from a Monday, the price chart's first bar then at x = 144.5.
std::vector<test::Bar> FourWeeks() { return BarsOn(SchoolDays(Day{year{2026}, January, 5d}, 20), Numbered); }

TEST(WeeklyChartKey, RedrawsEveryChartTypeWithWeeklyBars) {
  struct Case {
    int16_t chart_type;
    int statistics_row;
  };
  for (const Case c : {Case{chart::chart_type::kCandlebar, 27}, Case{chart::chart_type::kBar, 27},
                       Case{chart::chart_type::kFullScreenCandle, 40}, Case{chart::chart_type::kFullScreenBar, 40}}) {
    SCOPED_TRACE(c.chart_type);
    StudyFixture f;
    f.SetBars(FourWeeks());
    f.chart.ChartType = c.chart_type;
    f.Prepare();
    f.Press("w");
    ASSERT_EQ(f.chart.series.Count, 4);
    EXPECT_EQ(f.chart.series.Date[4], 260126);
    EXPECT_FLOAT_EQ(f.chart.scale.PixelsPerBar, 578.0f / 4.0f);
    EXPECT_EQ(f.Row(c.statistics_row).find("TEST.DC  C= 119.5 H= 120 L= 113"), 0u) << f.Row(c.statistics_row);
    // The first weekly bar's range line stands at x = 144.5, rounded to even.
    EXPECT_TRUE(f.FirstPixel(144, 0, f.chart.scale.PriceBottomY, f.chart.screen_file.TotalRangeColour));
  }
}

// w pressed again makes weekly bars of the weekly bars: the same four weeks.
TEST(WeeklyChartKey, PressedTwiceKeepsTheWeeklyBars) {
  StudyFixture f;
  f.SetBars(FourWeeks());
  f.Prepare();
  f.Press("w");
  const PriceSeries weekly = f.chart.series;
  f.Press("w");
  ASSERT_EQ(f.chart.series.Count, 4);
  EXPECT_EQ(f.chart.series.Date, weekly.Date);
  EXPECT_EQ(f.chart.series.Close, weekly.Close);
  EXPECT_EQ(f.Row(27).find("TEST.DC  C= 119.5 H= 120 L= 113"), 0u) << f.Row(27);
}

// Daily volumes of 100 to 500 in every week give daily boxes of five widths
// and whole weeks boxes of one width: the boxes are measured afresh. (The
// first week may be cut short by the daily chart's boxes.)
TEST(WeeklyChartKey, EquivolumeBoxesAreMeasuredForTheWeeklyBars) {
  StudyFixture f;
  f.SetBars(BarsOn(SchoolDays(Day{year{2026}, January, 5d}, 60), [](const Day& d, int k) {
    test::Bar bar = Numbered(d, k);
    bar.volume = static_cast<float>(100 * CalendarWeekday(d));
    return bar;
  }));
  f.chart.ChartType = chart::chart_type::kEquivolume;
  f.Prepare();
  f.Press("w");
  const int count = f.chart.series.Count;
  ASSERT_GT(count, 1);
  EXPECT_EQ(f.chart.series.Volume[count], 1500);
  const Series& widths = f.chart.derived.BarX;
  EXPECT_TRUE(std::all_of(&widths[2], &widths[count] + 1, [&](float w) { return w == widths[2]; }));
  EXPECT_EQ(f.chart.equivolume.ready, 1);
}

}  // namespace
}  // namespace kes::studies
