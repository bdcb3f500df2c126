// Weekly bars: the daily bars of each week joined into one bar with the
// week's first open and date, its high and low, its last close and open
// interest and the sum of its volumes.
#include "studies/weekdays.h"

namespace kes::studies {

namespace {

// Above every price: the first bar of a week always sets the week's low.
constexpr float kNoLowYet = 8300000.0f;

struct Week {
  float date = 0.0f;
  float open = 0.0f;
  float high = 0.0f;
  float low = kNoLowYet;
  float volume = 0.0f;
  float open_interest = 0.0f;
  float close = 0.0f;
};

// Until a bar with an open joins, each bar gives the week its open and date.
void Join(Week& week, const PriceSeries& s, int i) {
  if (week.open == 0.0f) {
    week.open = s.Open[i];
    week.date = s.Date[i];
  }
  if (s.High[i] > week.high) week.high = s.High[i];
  if (s.Low[i] < week.low) week.low = s.Low[i];
  week.volume = week.volume + s.Volume[i];
  week.open_interest = s.OpenInterest[i];
  week.close = s.Close[i];
}

void Store(PriceSeries& s, int slot, const Week& week) {
  s.Date[slot] = week.date;
  s.Open[slot] = week.open;
  s.High[slot] = week.high;
  s.Low[slot] = week.low;
  s.Close[slot] = week.close;
  s.Volume[slot] = week.volume;
  s.OpenInterest[slot] = week.open_interest;
}

void ClearSlots(PriceSeries& s, int first, int last) {
  for (int slot = first; slot <= last; ++slot) {
    for (int c = 1; c < kColumns; ++c) s.column(c)[slot] = 0.0f;
  }
}

// A bar begins a new week when its weekday is at least 3 lower than the bar
// before's and its date number more than 2 on, or when it lies in a later
// calendar week (Monday to Sunday) more than 2 days on. The weekday alone
// misses the step from a week that ended early (Tuesday, then the next
// Monday), and between weekly bars, each dated by its week's first day, it
// hardly ever drops. Saturday to Monday and Friday to Sunday stay in one week.
bool BeginsWeek(const Series& weekday, float previous_date, float date, int i) {
  const bool weekday_drops = weekday[i - 1] - weekday[i] >= 3.0f && DateGap(previous_date, date) > 2.0f;
  const bool later_week = WeeksBetween(previous_date, date) > 0 && DaysBetween(previous_date, date) > 2;
  return weekday_drops || later_week;
}

}  // namespace

// The weekly bars go to slots 1, 2, ..., which never overtake the daily bar
// being read.
void WeeklyBars(PriceSeries& series) {
  const Series weekday = FillWeekdays(series);
  const int days = series.Count;
  int weeks = 0;
  Week week;
  float previous_date = 0.0f;
  for (int i = 1; i <= days; ++i) {
    const float date = series.Date[i];
    if (i > 1 && BeginsWeek(weekday, previous_date, date, i)) {
      Store(series, ++weeks, week);
      week = Week{};
    }
    Join(week, series, i);
    previous_date = date;
  }
  if (week.date != 0.0f || week.high != 0.0f) Store(series, ++weeks, week);
  ClearSlots(series, weeks + 1, days);
  series.Count = static_cast<int16_t>(weeks);
}

}  // namespace kes::studies
