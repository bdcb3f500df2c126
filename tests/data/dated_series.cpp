/*
 * Generates dates and values and assembles them into a PriceSeries, whose bars go to slots 1 to
 * Count; slot 0 is not written.
 */
#include "dated_series.h"

namespace kes::data {

std::vector<float> TradingDays(int n, int days_per_month, int yy, int mm) {
  std::vector<float> dates;
  int dd = 1;
  for (int k = 0; k < n; ++k) {
    dates.push_back(static_cast<float>(yy * 10000 + mm * 100 + dd));
    if (++dd > days_per_month) {
      dd = 1;
      if (++mm > 12) {
        mm = 1;
        // The year keeps two digits: December 99 is followed by year 0, whose first date is the
        // number 101.
        yy = (yy + 1) % 100;
      }
    }
  }
  return dates;
}

PriceSeries SeriesOf(const std::vector<float>& dates, const std::vector<float>& closes) {
  PriceSeries s;
  // The date count must fit 16 bits, and `closes` needs a value for each date.
  s.Count = static_cast<int16_t>(dates.size());
  for (std::size_t k = 0; k < dates.size(); ++k) {
    const int i = static_cast<int>(k) + 1;
    s.Date[i] = dates[k];
    s.Close[i] = closes[k];
    s.High[i] = closes[k] + 1;
    s.Low[i] = closes[k] - 1;
    s.Open[i] = closes[k];
  }
  return s;
}

std::vector<float> Ramp(int n, float first, float step) {
  std::vector<float> values;
  for (int k = 0; k < n; ++k) values.push_back(first + step * static_cast<float>(k));
  return values;
}

}  // namespace kes::data
