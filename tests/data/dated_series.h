// Price series of trading days for the tests of the spread: its lining up in
// the data layer and its screen in the chart program.
#pragma once

#include <vector>

#include "shared/price_series.h"

namespace kes::data {

// yymmdd dates of n trading days from 1 September 1992 on, 28 a month (1 to
// 28), so steps are 1 within a month and 73 from the 28th to the 1st, which
// is no break. `days_per_month` 20 gives month ends of 81 instead: a break.
std::vector<float> TradingDays(int n, int days_per_month = 28, int yy = 92, int mm = 9);

// The bars of `dates`, each closing at its close with a high one above and a
// low one below it and opening at the close.
PriceSeries SeriesOf(const std::vector<float>& dates, const std::vector<float>& closes);

// n values from `first` on, `step` apart.
std::vector<float> Ramp(int n, float first, float step);

}  // namespace kes::data
