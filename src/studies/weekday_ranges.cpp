// Weekday ranges: for each weekday Monday to Friday, how far the high rose
// above and the low fell below the close (lower window) or the open (upper
// window) in each of the past weeks, as cyan bars around the zero line in
// five groups, with the weekday's average as a red bar at the group's end.
// The groups are drawn by moving the chart's left edge; ChartLeftX and
// BarsPerPixel are put back however the study ends.
#include <algorithm>
#include <array>
#include <string_view>

#include "shared/checked_math.h"
#include "shared/rounding.h"
#include "studies/studies.h"
#include "studies/study_area.h"
#include "studies/weekdays.h"

namespace kes::studies {

namespace {

// Week slots 1 to 103 (0 holds the average). A setting above 103 weeks is
// held at 103, one below 1 week at 1: with at most 400 bars a weekday occurs
// about 80 times, so 103 slots hold every week a series can give.
constexpr int kMostWeeks = 103;
constexpr int kNoWeekYet = 200;
constexpr std::array<std::string_view, 5> kNames{"MON", "TUE", "WED", "THU", "FRI"};

enum class Basis { Close, Open };

using WeekSlots = std::array<float, kMostWeeks + 1>;

// Range(d, s, w) for weekday d 1..5 (slot 0 unused), side above and below.
struct WeekdayRange {
  WeekSlots above{};
  WeekSlots below{};
};

struct Collected {
  std::array<WeekdayRange, kFriday + 1> day{};
  int weeks = 0;
  int first_week = kNoWeekYet;
};

// Puts ChartLeftX and BarsPerPixel back when the study returns and when a
// division by zero leaves it for the error handler.
class KeptScale {
 public:
  explicit KeptScale(chart::PriceScale& scale)
      : scale_(scale), left_(scale.ChartLeftX), bars_per_pixel_(scale.BarsPerPixel) {}
  ~KeptScale() {
    scale_.ChartLeftX = left_;
    scale_.BarsPerPixel = bars_per_pixel_;
  }
  KeptScale(const KeptScale&) = delete;
  KeptScale& operator=(const KeptScale&) = delete;

 private:
  chart::PriceScale& scale_;
  int16_t left_;
  float bars_per_pixel_;
};

int WeeksSetting(const chart::Chart& chart) { return std::clamp<int>(chart.settings.OpenCloseRangeMa, 1, kMostWeeks); }

float BaseOf(const chart::PriceSeries& s, Basis basis, int j) { return basis == Basis::Close ? s.Close[j] : s.Open[j]; }

// The weekday's bars from the last one back, the most recent in slot Weeks;
// FirstWeek is the lowest slot any weekday filled.
void Collect(const chart::PriceSeries& s, const chart::Series& weekday, Basis basis, Collected& c) {
  for (int d = kMonday; d <= kFriday; ++d) {
    int found = 0;
    for (int j = s.Count; j >= 1 && found < c.weeks; --j) {
      const float base = BaseOf(s, basis, j);
      if (weekday[j] != static_cast<float>(d) || (s.High[j] == 0.0f && base == 0.0f)) continue;
      ++found;
      c.day[d].above[c.weeks + 1 - found] = s.High[j] - base;
      c.day[d].below[c.weeks + 1 - found] = base - s.Low[j];
    }
    c.first_week = found == c.weeks ? 1 : std::min(c.first_week, c.weeks + 1 - found);
  }
}

struct GroupLayout {
  int px = 0;  // pixels per week
  float group_width = 0.0f;
};

int GroupSpan(const Collected& c) { return (c.weeks - c.first_week) * 5 + 10; }

// Up to 4 pixels a week, and the five groups with their margin of 160 within
// 624 pixels; when not even 1 pixel a week fits, the oldest 10 weeks go.
GroupLayout FitGroups(Collected& c) {
  int px = 507 / GroupSpan(c);
  for (;;) {
    if (px > 4) px = 4;
    if (px < 1) {
      c.first_week += 10;
      px = 507 / GroupSpan(c);
      continue;
    }
    if (GroupSpan(c) * px + 160 > 624) {
      --px;
      continue;
    }
    break;
  }
  return {px, static_cast<float>((c.weeks - c.first_week + 2) * px + 29)};
}

// Weeks of 0.0001 or less do not count in the average's divisor, so a
// weekday without one larger value divides by zero.
float Average(const WeekSlots& range, int first_week, int weeks) {
  int zeros = 0;
  float sum = 0.0f;
  for (int w = first_week; w <= weeks; ++w) {
    if (range[w] <= 0.0001f) ++zeros;
    sum = sum + range[w];
  }
  return Divide(sum, static_cast<float>(weeks - zeros - first_week + 1));
}

void StoreAverages(Collected& c) {
  for (int d = kMonday; d <= kFriday; ++d) {
    c.day[d].above[0] = Average(c.day[d].above, c.first_week, c.weeks);
    c.day[d].below[0] = Average(c.day[d].below, c.first_week, c.weeks);
  }
}

// Half the window's height over the largest range of any week slot.
float VerticalScale(const chart::Chart& chart, const Collected& c) {
  float largest = 0.0f;
  for (int d = kMonday; d <= kFriday; ++d) {
    for (int w = 1; w <= c.weeks; ++w) largest = std::max({largest, c.day[d].above[w], c.day[d].below[w]});
  }
  return Divide(static_cast<float>(chart.layout.AreaHalfHeight), largest);
}

void WriteTitle(chart::Chart& chart, Basis basis, const Collected& c) {
  Title(chart)
      .Colour(12)
      .Text(basis == Basis::Close ? "Plots Weekdays Range Relative to Closing Price - stats based on past"
                                  : "Plots Weekdays Range Relative to Opening Price - stats based on past")
      .Number(static_cast<float>(c.weeks - c.first_week + 1))
      .Text("weeks")
      .Colour(15);
}

// The range above the base upward from the zero line, the range below it downward.
void DrawRangeBar(chart::Chart& chart, float x, const WeekdayRange& range, int w, float scale, uint8_t colour) {
  platform::Graphics& g = chart.console.graphics();
  const float mid = chart.area.MidY;
  g.Line(x, mid, x, mid - range.above[w] * scale, colour);
  g.Line(x, mid, x, mid + range.below[w] * scale, colour);
}

// The text column of each weekday's group and its left edge, ChartLeftX
// while the group is drawn.
struct Group {
  int column = 0;
  int16_t left = 0;
};

std::array<Group, kFriday + 1> PlaceGroups(float group_width) {
  std::array<Group, kFriday + 1> groups{};
  int left = 32;
  for (int d = kMonday; d <= kFriday; ++d) {
    groups[d].column = ToInt16(static_cast<float>(left) / 8.0f + 0.5f) - 2;
    groups[d].left = static_cast<int16_t>(groups[d].column * 8 + 17);
    left = ToInt16(static_cast<float>(groups[d].left) + group_width);
  }
  return groups;
}

void DrawGroups(chart::Chart& chart, const Collected& c, const GroupLayout& layout, float scale) {
  const auto groups = PlaceGroups(layout.group_width);
  const float px = static_cast<float>(layout.px);
  for (int d = kMonday; d <= kFriday; ++d) {
    TextLine(chart, chart.area.TopRow + 3, groups[d].column).Text(kNames[d - 1]);
    chart.scale.ChartLeftX = groups[d].left;
    for (int w = c.first_week; w <= c.weeks; ++w) {
      const float x = static_cast<float>(w - c.first_week + 1) * px + chart.scale.ChartLeftX;
      DrawRangeBar(chart, x, c.day[d], w, scale, 3);
    }
  }
  for (int d = kMonday; d <= kFriday; ++d) {
    chart.scale.ChartLeftX = groups[d].left;
    const float x = static_cast<float>(c.weeks - c.first_week + 2) * px + chart.scale.ChartLeftX;
    DrawRangeBar(chart, x, c.day[d], 0, scale, 12);
  }
}

// The close study clears its window first; the open study computes before
// it opens the upper window, so a division by zero leaves that window as it was.
void DrawWeekdayRanges(chart::Chart& chart, Basis basis) {
  const KeptScale kept(chart.scale);
  Collected c;
  c.weeks = WeeksSetting(chart);
  if (basis == Basis::Close) OpenWindow(chart, Window::Lower, true);
  Collect(chart.series, FillWeekdays(chart.series), basis, c);
  const GroupLayout layout = FitGroups(c);
  chart.scale.BarsPerPixel = 1.0f / static_cast<float>(layout.px);
  StoreAverages(c);
  const float scale = VerticalScale(chart, c);
  if (basis == Basis::Open) OpenWindow(chart, Window::Upper, true);
  WriteTitle(chart, basis, c);
  ReferenceLine(chart, chart.area.MidY);
  DrawGroups(chart, c, layout, scale);
}

}  // namespace

void DrawWeekdayCloseRanges(chart::Chart& chart) { DrawWeekdayRanges(chart, Basis::Close); }

void DrawWeekdayOpenRanges(chart::Chart& chart) { DrawWeekdayRanges(chart, Basis::Open); }

}  // namespace kes::studies
