// Weekday ranges: for each weekday Monday to Friday, how far the high rose
// above and the low fell below the close (lower window) or the open (upper
// window) in each of the past weeks, as cyan bars around the zero line in
// five groups, with the weekday's average as a red bar at the group's end.
// The groups are drawn by moving the left edge of the study's own copy of
// the chart's scale, so the chart's scale stays as it was however the study
// ends.
#include "studies/weekday_ranges.h"

#include <algorithm>
#include <string_view>

#include "platform/palette.h"
#include "shared/checked_math.h"
#include "shared/rounding.h"
#include "studies/studies.h"
#include "studies/study_area.h"

namespace kes::studies {

namespace ega = platform::ega;

namespace {

constexpr std::array<std::string_view, 5> kNames{"MON", "TUE", "WED", "THU", "FRI"};

// A setting above 103 weeks is held at 103, one below 1 week at 1.
int WeeksSetting(const StudyContext& study) { return std::clamp<int>(study.settings.OpenCloseRangeMa, 1, kMostWeeks); }

float BaseOf(const PriceSeries& s, WeekdayBasis basis, int j) {
  return basis == WeekdayBasis::Close ? s.Close[j] : s.Open[j];
}

void Collect(const PriceSeries& s, const Series& weekday, WeekdayBasis basis, WeekdayRanges& c) {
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

int GroupSpan(const WeekdayRanges& c) { return (c.weeks - c.first_week) * 5 + 10; }

void FitGroups(WeekdayRanges& c) {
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
  c.px = px;
  c.group_width = static_cast<float>((c.weeks - c.first_week + 2) * px + 29);
}

float Average(const WeekSlots& range, int first_week, int weeks) {
  int zeros = 0;
  float sum = 0.0f;
  for (int w = first_week; w <= weeks; ++w) {
    if (range[w] <= 0.0001f) ++zeros;
    sum = sum + range[w];
  }
  return Divide(sum, static_cast<float>(weeks - zeros - first_week + 1));
}

void StoreAverages(WeekdayRanges& c) {
  for (int d = kMonday; d <= kFriday; ++d) {
    c.day[d].above[0] = Average(c.day[d].above, c.first_week, c.weeks);
    c.day[d].below[0] = Average(c.day[d].below, c.first_week, c.weeks);
  }
}

void FindLargest(WeekdayRanges& c) {
  for (int d = kMonday; d <= kFriday; ++d) {
    for (int w = 1; w <= c.weeks; ++w) c.largest = std::max({c.largest, c.day[d].above[w], c.day[d].below[w]});
  }
}

void WriteTitle(const StudyContext& study, WeekdayBasis basis, const WeekdayRanges& c) {
  Title(study)
      .Colour(ega::kLightRed)
      .Text(basis == WeekdayBasis::Close ? "Plots Weekdays Range Relative to Closing Price - stats based on past"
                                         : "Plots Weekdays Range Relative to Opening Price - stats based on past")
      .Number(static_cast<float>(c.weeks - c.first_week + 1))
      .Text("weeks")
      .Colour(ega::kWhite);
}

// The range above the base upward from the zero line, the range below it downward.
void DrawRangeBar(const StudyContext& study, float x, const WeekdayRange& range, int w, float scale, uint8_t colour) {
  platform::Graphics& g = study.graphics;
  const float mid = study.area.MidY;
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

void DrawGroups(StudyContext& study, const WeekdayRanges& c, float scale) {
  const auto groups = PlaceGroups(c.group_width);
  const float px = static_cast<float>(c.px);
  for (int d = kMonday; d <= kFriday; ++d) {
    TextLine(study, study.area.TopRow + 3, groups[d].column).Text(kNames[d - 1]);
    study.scale.ChartLeftX = groups[d].left;
    for (int w = c.first_week; w <= c.weeks; ++w) {
      const float x = static_cast<float>(w - c.first_week + 1) * px + study.scale.ChartLeftX;
      DrawRangeBar(study, x, c.day[d], w, scale, ega::kCyan);
    }
  }
  for (int d = kMonday; d <= kFriday; ++d) {
    study.scale.ChartLeftX = groups[d].left;
    const float x = static_cast<float>(c.weeks - c.first_week + 2) * px + study.scale.ChartLeftX;
    DrawRangeBar(study, x, c.day[d], 0, scale, ega::kLightRed);
  }
}

// Half the window's height over the largest range of any week slot. The
// close study clears its window first; the open study computes before it
// opens the upper window, so a division by zero leaves that window as it was.
void DrawWeekdayRanges(const StudyContext& given, WeekdayBasis basis) {
  StudyContext study = given;
  if (basis == WeekdayBasis::Close) OpenWindow(study, Window::Lower, true);
  const WeekdayRanges c = ComputeWeekdayRanges(study.series, basis, WeeksSetting(study));
  study.scale.BarsPerPixel = 1.0f / static_cast<float>(c.px);
  const float scale = Divide(static_cast<float>(study.layout.AreaHalfHeight), c.largest);
  if (basis == WeekdayBasis::Open) OpenWindow(study, Window::Upper, true);
  WriteTitle(study, basis, c);
  ReferenceLine(study, study.area.MidY);
  DrawGroups(study, c, scale);
}

}  // namespace

WeekdayRanges ComputeWeekdayRanges(const PriceSeries& series, WeekdayBasis basis, int weeks) {
  WeekdayRanges c;
  c.weeks = weeks;
  Collect(series, FillWeekdays(series), basis, c);
  FitGroups(c);
  StoreAverages(c);
  FindLargest(c);
  return c;
}

void DrawWeekdayCloseRanges(const StudyContext& study) { DrawWeekdayRanges(study, WeekdayBasis::Close); }

void DrawWeekdayOpenRanges(const StudyContext& study) { DrawWeekdayRanges(study, WeekdayBasis::Open); }

}  // namespace kes::studies
