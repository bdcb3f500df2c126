#include <gtest/gtest.h>

#include "calendar_days.h"
#include "chart/error_handler.h"
#include "shared/errors.h"
#include "studies/studies.h"
#include "studies/study_table.h"
#include "studies/weekday_ranges.h"
#include "studies/weekdays.h"
#include "study_fixture.h"

namespace kes::studies {
namespace {

using namespace std::chrono;

// Every bar closes at 100 with its open at 99.5; the high lies d / 2 above
// and the low d below the close on weekday d (Monday 1 .. Friday 5).
test::Bar ByWeekday(const Day& day, int) {
  const auto d = static_cast<float>(CalendarWeekday(day));
  return test::Bar{0, 99.5f, 100 + d / 2, 100 - d, 100};
}

test::Bar AtOnePrice(const Day&, int) { return test::Bar{0, 100, 100, 100, 100}; }

bool IsMonday(const Day& day) { return CalendarWeekday(day) == 1; }

constexpr Day kFirstMonday{year{2024}, January, 1d};

std::vector<test::Bar> Weeks(int school_days) { return BarsOn(SchoolDays(kFirstMonday, school_days), ByWeekday); }

enum class Study { Close, Open };

void Draw(StudyFixture& f, Study study) {
  if (study == Study::Close) {
    DrawWeekdayCloseRanges(f.study());
  } else {
    DrawWeekdayOpenRanges(f.study());
  }
}

// Weekday d reaches d / 2 above and d below the close, 0.5 + d / 2 above and
// d - 0.5 below the open, every week alike, so each average is the week's
// value. Eight school days, Monday to the next Wednesday, give two weeks (slots
// 4 and 5) of which Thursday and Friday fill only the last: their slot 4
// stays 0 and their averages leave it out.
TEST(WeekdayRanges, WeeksOfEveryWeekdayWithTheirAveragesAndLayout) {
  struct Case {
    const char* what;
    int school_days;
    WeekdayBasis basis;
    int first_week, px;
    float group_width, largest;
    int last_weekday_of_first_week;
  };
  const Case cases[] = {
      {"six weeks from the close", 30, WeekdayBasis::Close, 1, 4, 53, 5, kFriday},
      {"six weeks from the open", 30, WeekdayBasis::Open, 1, 4, 53, 4.5f, kFriday},
      {"eight days", 8, WeekdayBasis::Close, 4, 4, 41, 5, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    f.SetSeries(Weeks(c.school_days));
    const WeekdayRanges r = ComputeWeekdayRanges(f.chart.series, c.basis, 5);
    EXPECT_EQ(r.weeks, 5);
    EXPECT_EQ(r.first_week, c.first_week);
    EXPECT_EQ(r.px, c.px);
    EXPECT_FLOAT_EQ(r.group_width, c.group_width);
    EXPECT_FLOAT_EQ(r.largest, c.largest);
    for (int d = kMonday; d <= kFriday; ++d) {
      SCOPED_TRACE(testing::Message() << "weekday " << d);
      const float above = c.basis == WeekdayBasis::Close ? d / 2.0f : 0.5f + d / 2.0f;
      const float below = c.basis == WeekdayBasis::Close ? static_cast<float>(d) : d - 0.5f;
      const bool in_first_week = d <= c.last_weekday_of_first_week;
      EXPECT_FLOAT_EQ(r.day[d].above[c.first_week], in_first_week ? above : 0) << "the first week";
      EXPECT_FLOAT_EQ(r.day[d].below[c.first_week], in_first_week ? below : 0) << "the first week";
      EXPECT_FLOAT_EQ(r.day[d].above[5], above) << "the last week";
      EXPECT_FLOAT_EQ(r.day[d].below[5], below) << "the last week";
      EXPECT_FLOAT_EQ(r.day[d].above[0], above) << "the average";
      EXPECT_FLOAT_EQ(r.day[d].below[0], below) << "the average";
    }
  }
}

// Five weeks at 4 pixels a week: each group is 53 pixels wide, its name two
// columns before its bars; Monday's bars at 37 to 53 and its average at 57,
// Tuesday's group 56 pixels on (its left edge at column 9).
TEST(WeekdayRanges, FiveWeeksOfFourPixelsInGroupsOfFiftyThree) {
  StudyFixture f;
  f.SetSeries(Weeks(30));
  f.chart.settings.OpenCloseRangeMa = 5;
  DrawWeekdayCloseRanges(f.study());
  EXPECT_EQ(f.Row(40), " MON    TUE    WED    THU    FRI");
  const int below_mid = 325;
  for (const int x : {37, 41, 45, 49, 53, 93, 109}) EXPECT_EQ(f.screen().pixel(x, below_mid), 3) << x;
  for (const int x : {57, 113}) EXPECT_EQ(f.screen().pixel(x, below_mid), 12) << x;
  for (const int x : {33, 36, 38, 54, 56, 58, 89}) EXPECT_EQ(f.screen().pixel(x, below_mid), 0) << x;
}

// Half the window's height (24 pixels) stands for the largest range, 5 below
// Friday's close: Monday reaches 0.5 above and 1 below the close of the zero
// line (y 324), Friday 2.5 above and 5 below. The open study measures from
// 99.5 in the upper window (zero line at y 260), where 4.5 is the largest.
TEST(WeekdayRanges, BarsReachTheirRangesOnTheScaleOfTheLargest) {
  struct Case {
    Study study;
    int x;  // a week's bar, then the weekday's average
    int top, bottom;
  };
  const Case cases[] = {
      {Study::Close, 37, 322, 329},  {Study::Close, 57, 322, 329},   // Monday: 2.4 up, 4.8 down
      {Study::Close, 261, 312, 348}, {Study::Close, 281, 312, 348},  // Friday: 12 up, 24 down
      {Study::Open, 37, 255, 263},   {Study::Open, 57, 255, 263},    // Monday: 1 and 0.5 from the open
      {Study::Open, 261, 244, 284},  {Study::Open, 281, 244, 284},   // Friday: 3 and 4.5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.study == Study::Close ? "close" : "open") << " x " << c.x);
    StudyFixture f;
    f.SetSeries(Weeks(30));
    Draw(f, c.study);
    const uint8_t colour = c.x == 57 || c.x == 281 ? 12 : 3;
    const int window_top = c.study == Study::Close ? 300 : 236;
    EXPECT_EQ(f.FirstPixel(c.x, window_top + 1, window_top + 48, colour), c.top);
    EXPECT_EQ(f.FirstPixel(c.x, window_top + 48, window_top + 1, colour), c.bottom);
  }
}

TEST(WeekdayRanges, TitleGivesTheWeeksShown) {
  struct Case {
    const char* what;
    std::vector<test::Bar> bars;
    int16_t setting;
    Study study;
    const char* title;
  };
  std::vector<test::Bar> no_wednesday_lately = Weeks(25);
  no_wednesday_lately.erase(no_wednesday_lately.end() - 3);
  const Case cases[] = {
      {"six weeks of data, five asked for", Weeks(30), 5, Study::Close,
       "Plots Weekdays Range Relative to Closing Price - stats based on past 5 weeks"},
      {"the open study", Weeks(30), 5, Study::Open,
       "Plots Weekdays Range Relative to Opening Price - stats based on past 5 weeks"},
      {"three weeks of data", Weeks(15), 5, Study::Close,
       "Plots Weekdays Range Relative to Closing Price - stats based on past 3 weeks"},
      {"a weekday short of a week: the fullest weekday counts", no_wednesday_lately, 5, Study::Close,
       "Plots Weekdays Range Relative to Closing Price - stats based on past 5 weeks"},
      {"a setting of 0 weeks is held at 1", Weeks(30), 0, Study::Close,
       "Plots Weekdays Range Relative to Closing Price - stats based on past 1 weeks"},
      {"400 bars hold 80 weeks; a setting of 400 is held at 103", Weeks(400), 400, Study::Close,
       "Plots Weekdays Range Relative to Closing Price - stats based on past 80 weeks"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StudyFixture f;
    f.SetSeries(c.bars);
    f.chart.settings.OpenCloseRangeMa = c.setting;
    Draw(f, c.study);
    EXPECT_EQ(f.Row(c.study == Study::Close ? 37 : 29), c.title);
  }
}

// 75 whole weeks and 25 weeks of a Monday only: 100 Mondays do not fit at 1
// pixel a week, so the oldest 10 weeks go and 90 weeks are shown, Monday's
// group then 120 pixels wide: Tuesday's name at column 18.
TEST(WeekdayRanges, TooManyWeeksDropTenAtATime) {
  const std::vector<Day> days = DaysFrom(kFirstMonday, 400, [](const Day& d) {
    const auto week = (sys_days{d} - sys_days{kFirstMonday}).count() / 7;
    const int weekday = CalendarWeekday(d);
    return weekday == 1 || (week >= 25 && weekday >= 2 && weekday <= 5);
  });
  StudyFixture f;
  f.SetSeries(BarsOn(days, ByWeekday));
  f.chart.settings.OpenCloseRangeMa = 103;
  DrawWeekdayCloseRanges(f.study());
  EXPECT_EQ(f.Row(37), "Plots Weekdays Range Relative to Closing Price - stats based on past 90 weeks");
  EXPECT_EQ(f.Row(40).substr(0, 20), " MON" + std::string(13, ' ') + "TUE");
}

TEST(WeekdayRanges, TheChartsLeftEdgeAndBarsPerPixelStay) {
  for (const Study study : {Study::Close, Study::Open}) {
    StudyFixture f;
    f.SetSeries(Weeks(30));
    const float bars_per_pixel = f.chart.scale.BarsPerPixel;
    Draw(f, study);
    EXPECT_EQ(f.chart.scale.ChartLeftX, 0);
    EXPECT_EQ(f.chart.scale.BarsPerPixel, bars_per_pixel);
  }
}

// A weekday without a range divides its average by zero; the close study has
// cleared its window by then, the open study has not yet opened its own.
TEST(WeekdayRanges, WeekdayWithoutRangesDividesByZeroAndPutsTheScaleBack) {
  struct Case {
    const char* what;
    std::vector<test::Bar> bars;
  };
  std::vector<test::Bar> no_wednesdays;
  for (const test::Bar& bar : Weeks(30)) {
    if (WeekdayOf(bar.date) != 3) no_wednesdays.push_back(bar);
  }
  const Case cases[] = {
      {"no Wednesdays", no_wednesdays},
      {"every bar at one price", BarsOn(SchoolDays(kFirstMonday, 30), AtOnePrice)},
      {"weekly bars: only Mondays", BarsOn(DaysFrom(kFirstMonday, 20, IsMonday), ByWeekday)},
  };
  for (const Case& c : cases) {
    for (const Study study : {Study::Close, Study::Open}) {
      SCOPED_TRACE(testing::Message() << c.what << (study == Study::Close ? ", close" : ", open"));
      StudyFixture f;
      f.SetSeries(c.bars);
      f.screen().FillRect(0, 0, 639, 349, 5);
      const float bars_per_pixel = f.chart.scale.BarsPerPixel;
      EXPECT_EQ(ErrorNumber([&] { Draw(f, study); }), 11);
      EXPECT_EQ(f.chart.scale.ChartLeftX, 0);
      EXPECT_EQ(f.chart.scale.BarsPerPixel, bars_per_pixel);
      EXPECT_EQ(f.screen().pixel(300, 320), study == Study::Close ? 0 : 5);
      EXPECT_EQ(f.screen().pixel(300, 250), 5);
    }
  }
}

// The error handler shows its message and returns to the loop, where the
// next study finds the chart's own bar positions.
TEST(WeekdayRanges, ScaleIsBackWhenTheErrorHandlerResumesTheLoop) {
  StudyFixture f;
  std::vector<test::Bar> no_fridays;
  for (const test::Bar& bar : Weeks(60)) {
    if (WeekdayOf(bar.date) != 5) no_fridays.push_back(bar);
  }
  f.SetBars(no_fridays);
  f.Prepare();
  const chart::PriceScale before = f.chart.scale;
  try {
    f.Press("f{Enter}");
    FAIL() << "no division by zero";
  } catch (const Error& e) {
    EXPECT_EQ(chart::HandleChartError(f.chart, e, true), chart::Step::Loop);
  }
  EXPECT_EQ(f.Row(29), "Division by zero Error - No study can be performed");
  EXPECT_EQ(f.chart.scale.ChartLeftX, before.ChartLeftX);
  EXPECT_EQ(f.chart.scale.BarsPerPixel, before.BarsPerPixel);
}

TEST(WeekdayRanges, KeysDrawTheStudiesAndMarkTheirWindows) {
  struct Case {
    const char* key;
    int title_row;
    const char* title;
    int16_t marks;
  };
  for (const Case c : {Case{"f", 37, "Plots Weekdays Range Relative to Closing Price", window_mark::kLower},
                       Case{"r", 29, "Plots Weekdays Range Relative to Opening Price", window_mark::kUpper}}) {
    SCOPED_TRACE(c.key);
    StudyFixture f;
    f.SetSeries(Weeks(30));
    f.Press(c.key);
    EXPECT_EQ(f.Row(c.title_row).find(c.title), 0u) << f.Row(c.title_row);
    EXPECT_EQ(f.chart.loop.window_marks, c.marks);
  }
}

}  // namespace
}  // namespace kes::studies
