// The weekday range studies as their table: for each weekday Monday to
// Friday, how far the high rose above and the low fell below the close or
// the open in each of the past weeks, with each weekday's average.
#pragma once

#include <array>

#include "shared/price_series.h"
#include "studies/weekdays.h"

namespace kes::studies {

enum class WeekdayBasis { Close, Open };

// Week slots 1 to 103 (0 holds the average). With at most 400 bars a weekday
// occurs about 80 times, so 103 slots hold every week a series can give.
inline constexpr int kMostWeeks = 103;
using WeekSlots = std::array<float, kMostWeeks + 1>;

struct WeekdayRange {
  WeekSlots above{};
  WeekSlots below{};
};

struct WeekdayRanges {
  std::array<WeekdayRange, kFriday + 1> day{};  // slots Monday to Friday
  int weeks = 0;         // the most recent week is slot `weeks`, older weeks lower
  int first_week = 200;  // the lowest slot any weekday filled
  int px = 0;            // pixels per week within a weekday's group
  float group_width = 0.0f;
  float largest = 0.0f;  // of every week slot of every weekday
};

// The weekday's bars from the last one back, `weeks` of them (1 to 103), a
// bar taken when its High or its basis price is not 0. Up to 4 pixels a
// week, and the five groups with their margin of 160 within 624 pixels; when
// not even 1 pixel a week fits, the oldest 10 weeks go. Weeks of 0.0001 or
// less do not count in an average's divisor, so a weekday without one larger
// value raises the division by zero.
WeekdayRanges ComputeWeekdayRanges(const PriceSeries& series, WeekdayBasis basis, int weeks);

}  // namespace kes::studies
