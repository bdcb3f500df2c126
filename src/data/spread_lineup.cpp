#include "data/spread_lineup.h"

#include <algorithm>
#include <cctype>

#include "shared/checked_math.h"

namespace kes::data {

namespace {

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// Steps of yymmdd date numbers that are ordinary between two trading days.
bool IsBreak(int step) { return (step >= 6 && step < 70) || (step >= 75 && step < 8871) || step >= 8875; }

// Where the two histories end together: the series whose history goes on
// past the other's last date skips its bars until one is no later than that
// date.
void FindEndOffsets(const PriceSeries& first, const PriceSeries& second, LineUp& l) {
  const auto date1 = [&](int j) { return first.Date[l.count1 - j]; };
  const auto date2 = [&](int j) { return second.Date[l.count2 - j]; };
  int j = 0;
  while (j < l.M && date1(j) == date2(j)) ++j;
  if (j == l.M) return;
  const bool first_newer = date1(j) > date2(j);
  const float older = std::min(date1(j), date2(j));
  for (; j < l.M; ++j) {
    if ((first_newer ? date1(j) : date2(j)) <= older) {
      (first_newer ? l.off1 : l.off2) = j;
      return;
    }
  }
}

void Widen(CloseRange& range, float close) {
  range.high = std::max(range.high, close);
  range.low = std::min(range.low, close);
}

// The middle of a series' close range; a lowest close of -2 or less counts
// as 0, and a midpoint of 0 or less as 1, so that dividing by it keeps the
// closes' sign.
float Midpoint(CloseRange& range) {
  if (range.low <= -2.0f) range.low = 0.0f;
  const float midpoint = (range.high - range.low) / 2.0f + range.low;
  return midpoint <= 0.0f ? 1.0f : midpoint;
}

void DivideRange(CloseRange& range, float midpoint) {
  range.high = Divide(range.high, midpoint);
  range.low = Divide(range.low, midpoint);
}

}  // namespace

std::string NameRoot(std::string_view name) {
  std::size_t end = name.find('_');
  if (end == std::string_view::npos) end = name.find('-');
  return end == std::string_view::npos ? std::string() : std::string(name.substr(0, end + 1));
}

bool SameRoot(std::string_view name1, std::string_view name2) {
  const std::string root1 = UpperCase(NameRoot(name1));
  const std::string root2 = UpperCase(NameRoot(name2));
  return !(root1.empty() && root2.empty()) && root1 == root2;
}

int BreakPosition(const PriceSeries& series) {
  for (int i = series.Count; i >= 1; --i) {
    const float before = i == 1 ? 0.0f : series.Date[i - 1];
    if (IsBreak(static_cast<int>(series.Date[i] - before))) return i;
  }
  return 0;
}

// A break counts from the aligned position of its bar, so that a break in
// the longer series starts the drawing where that bar stands among the
// positions.
LineUp LineUpSeries(const PriceSeries& first, const PriceSeries& second) {
  LineUp l;
  l.count1 = first.Count;
  l.count2 = second.Count;
  l.M = std::min(l.count1, l.count2);
  FindEndOffsets(first, second, l);
  const int start1 = BreakPosition(first) - l.Bar1(0);
  const int start2 = BreakPosition(second) - l.Bar2(0);
  l.start = std::max({start1, start2, 1});
  return l;
}

bool Paired(const PriceSeries& first, const PriceSeries& second, const LineUp& l, int i) {
  const int i1 = l.Bar1(i);
  const int i2 = l.Bar2(i);
  return i1 >= 0 && i2 >= 0 && first.Date[i1] != 0 && second.Date[i2] != 0;
}

SpreadValues ComputeSpread(const PriceSeries& first, const PriceSeries& second, const LineUp& l,
                           bool same_root) {
  SpreadValues v;
  v.same_root = same_root;
  for (int i = l.start; i <= l.M; ++i) {
    if (!Paired(first, second, l, i)) continue;
    Widen(v.range1, first.Close[l.Bar1(i)]);
    Widen(v.range2, second.Close[l.Bar2(i)]);
  }
  const float midpoint1 = Midpoint(v.range1);
  const float midpoint2 = Midpoint(v.range2);
  if (!same_root) {
    v.midpoint1 = midpoint1;
    v.midpoint2 = midpoint2;
  }
  for (int i = l.start; i <= l.M; ++i) {
    if (!Paired(first, second, l, i)) continue;
    v.spread[i] = Divide(first.Close[l.Bar1(i)], v.midpoint1) - Divide(second.Close[l.Bar2(i)], v.midpoint2);
    Widen(v.spread_range, v.spread[i]);
  }
  DivideRange(v.range1, v.midpoint1);
  DivideRange(v.range2, v.midpoint2);
  v.combined.high = std::max(v.range1.high, v.range2.high);
  v.combined.low = std::min(v.range1.low, v.range2.low);
  return v;
}

}  // namespace kes::data
