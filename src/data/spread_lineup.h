// Lining up the chart's series with the spread's second series from their
// latest bars, and the spread of their closes at every aligned position.
#pragma once

#include <string>
#include <string_view>

#include "shared/price_series.h"

namespace kes::data {

// The root of a contract name: its text up to and including its first "_",
// else up to and including its first "-", else empty ("SP_U" has "SP_").
std::string NameRoot(std::string_view name);
// Two contracts of one market: roots that are not both empty and are equal
// ignoring case. Their spread is measured in price points, any other pair's
// in percent of each series' own price level.
bool SameRoot(std::string_view name1, std::string_view name2);

// The latest bar whose date follows its predecessor's by a break: a step
// that is neither one within a month (below 6), nor one across a month end
// (70 to 74), nor one across a year end (8871 to 8874). Bar 0 counts as
// dated 0, so bar 1 always follows a break; a series without bars has none (0).
int BreakPosition(const PriceSeries& series);

// Aligned positions 1..M, where M is the shorter series' length: position i
// is bar Bar1(i) of the first series and bar Bar2(i) of the second. The end
// offsets skip the latest bars of the series whose history goes on past the
// other's last date.
struct LineUp {
  int count1 = 0, count2 = 0;
  int M = 0;
  int off1 = 0, off2 = 0;
  // The first position drawn: the later of the two series' latest breaks,
  // each counted as an aligned position.
  int start = 1;

  int Bar1(int i) const { return i + count1 - off1 - M; }
  int Bar2(int i) const { return i + count2 - off2 - M; }
};

LineUp LineUpSeries(const PriceSeries& first, const PriceSeries& second);

// Whether both series have a bar at position i: a bar number of 0 or more
// whose date is not 0.
bool Paired(const PriceSeries& first, const PriceSeries& second, const LineUp& l, int i);

// Highest and lowest close (starting at -1000 and 99999, so that a range
// without a position keeps them).
struct CloseRange {
  float high = -1000.0f;
  float low = 99999.0f;
};

struct SpreadValues {
  bool same_root = false;
  // Each series' closes are divided by its midpoint for the comparison in
  // percent; for a same-root pair both count as 1.
  float midpoint1 = 1.0f, midpoint2 = 1.0f;
  CloseRange range1, range2;  // divided by the midpoints
  CloseRange combined;        // over both series
  Series spread{};     // by aligned position; 0 where the series are not paired
  CloseRange spread_range;
};

// The scales and the spread over the paired positions start..M.
SpreadValues ComputeSpread(const PriceSeries& first, const PriceSeries& second, const LineUp& l,
                           bool same_root);

}  // namespace kes::data
