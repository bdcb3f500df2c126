// The chart's moving average of the period MaPeriod and the sample standard
// deviation of the same window. Window sums are kept in double precision and
// every result is stored in single precision. The simple and the midpoint
// averages and every sum of squares are running sums (one addition and one
// subtraction per bar); the exponential and the weighted types add up each
// window's closes afresh.
#include "studies/moving_average.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "shared/checked_math.h"

namespace kes::studies {

namespace {

using chart::Series;
using Sums = std::array<double, chart::kSlots>;

enum class AverageType { Midpoint, Simple, Exponential, Weighted, None };

// The type setting in upper case, compared whole with the one-letter codes.
AverageType TypeOf(const std::string& setting) {
  std::string code = setting;
  for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (code == "M") return AverageType::Midpoint;
  if (code == "S") return AverageType::Simple;
  if (code == "E") return AverageType::Exponential;
  if (code == "W") return AverageType::Weighted;
  return AverageType::None;
}

// The period, lowered to Count (and MaPeriod with it) when there are fewer bars.
int LimitedPeriod(chart::Chart& chart) {
  const int p = chart.MaPeriod;
  if (chart.series.Count >= p) return p;
  chart.MaPeriod = chart.series.Count;
  return chart.series.Count;
}

double Square(double value) { return value * value; }

// Sum(p) := value(1) + ... + value(p); Sum(i) := value(i) + (Sum(i - 1) - value(i - p)).
void RunningSum(int p, int count, const Series& value, Sums& sum) {
  for (int i = 1; i <= p; ++i) sum[p] += value[i];
  for (int i = p + 1; i <= count; ++i) sum[i] = value[i] + (sum[i - 1] - value[i - p]);
}

// The same running sum over the squares of the values (closes, or midpoints
// in double precision).
template <typename Values>
void RunningSquares(int p, int count, const Values& value, Sums& squares) {
  for (int i = 1; i <= p; ++i) squares[p] += Square(value[i]);
  for (int i = p + 1; i <= count; ++i) squares[i] = Square(value[i]) + (squares[i - 1] - Square(value[i - p]));
}

// Sum(i) := value(i) + value(i - 1) + ... + value(i - p + 1), added afresh for every bar.
void WindowSums(int p, int count, const Series& value, Sums& sum) {
  for (int i = 1; i <= p; ++i) sum[p] += value[i];
  for (int i = p + 1; i <= count; ++i) {
    for (int k = 0; k < p; ++k) sum[i] += value[i - k];
  }
}

// MaLine(i) := Sum(i) / divisor for bars p to Count.
void StoreAverage(chart::Chart& chart, int p, const Sums& sum, double divisor) {
  for (int i = p; i <= chart.series.Count; ++i) chart.derived.MaLine[i] = static_cast<float>(Divide(sum[i], divisor));
}

// The sample standard deviation of each window from its sum and sum of
// squares; a difference made slightly negative by rounding counts as 0.
void StoreBand(chart::Chart& chart, int p, const Sums& sum, const Sums& squares) {
  for (int i = p; i <= chart.series.Count; ++i) {
    float v = static_cast<float>(p * squares[i] - sum[i] * sum[i]);
    if (v < 0.0f) v = 0.0f;
    chart.derived.MaBand[i] = std::sqrt(Divide(v, static_cast<float>((p - 1) * p)));
  }
}

void BandOfCloses(chart::Chart& chart, int p, const Sums& sum) {
  Sums squares{};
  RunningSquares(p, chart.series.Count, chart.series.Close, squares);
  StoreBand(chart, p, sum, squares);
}

// The average of the bar midpoints Low + BarRange / 2. The midpoint leaving
// the window is taken off as its low and its half range, one after the other;
// midpoints are formed in double precision, so that what leaves a window is
// exactly what entered it and the sum does not drift from the sum of squares.
void MidpointAverage(chart::Chart& chart) {
  const int p = LimitedPeriod(chart);
  const int count = chart.series.Count;
  const Series& low = chart.series.Low;
  const Series& range = chart.derived.BarRange;
  Sums mid{};
  for (int i = 1; i <= count; ++i) mid[i] = low[i] + static_cast<double>(range[i]) / 2.0;
  Sums sum{};
  for (int i = 1; i <= p; ++i) sum[p] += mid[i];
  for (int i = p + 1; i <= count; ++i) {
    sum[i] = mid[i] + (sum[i - 1] - low[i - p] - static_cast<double>(range[i - p]) / 2.0);
  }
  StoreAverage(chart, p, sum, p);
  Sums squares{};
  RunningSquares(p, count, mid, squares);
  StoreBand(chart, p, sum, squares);
}

void SimpleAverage(chart::Chart& chart) {
  const int p = LimitedPeriod(chart);
  Sums sum{};
  RunningSum(p, chart.series.Count, chart.series.Close, sum);
  StoreAverage(chart, p, sum, p);
  BandOfCloses(chart, p, sum);
}

// The smoothing factor 2 / p comes from the period asked for, before it is
// lowered to Count; the average starts at the first close.
void ExponentialAverage(chart::Chart& chart) {
  const float a = Divide(2.0f, static_cast<float>(chart.MaPeriod));
  const int p = LimitedPeriod(chart);
  const Series& close = chart.series.Close;
  float previous = close[1];
  for (int i = 1; i <= chart.series.Count; ++i) {
    chart.derived.MaLine[i] = (close[i] - previous) * a + previous;
    previous = chart.derived.MaLine[i];
  }
  Sums sum{};
  WindowSums(p, chart.series.Count, close, sum);
  BandOfCloses(chart, p, sum);
}

// Weights p for the newest close down to 1 for the oldest of the window.
void WeightedAverage(chart::Chart& chart) {
  const int p = LimitedPeriod(chart);
  const int count = chart.series.Count;
  const Series& close = chart.series.Close;
  double weights = 0.0;
  Sums weighted{};
  for (int i = 1; i <= p; ++i) {
    weights += i;
    weighted[p] += static_cast<double>(close[i]) * i;
  }
  for (int i = p + 1; i <= count; ++i) {
    for (int k = 0; k < p; ++k) weighted[i] += static_cast<double>(close[i - k]) * (p - k);
  }
  StoreAverage(chart, p, weighted, weights);
  Sums sum{};
  WindowSums(p, count, close, sum);
  BandOfCloses(chart, p, sum);
}

}  // namespace

// A MaPeriod below 0 has no window: it becomes 0 first (whose average divides
// by zero), so that what reads the average from bar MaPeriod on afterwards
// starts inside the series, after a failed computation or an unknown type too.
// An unknown type computes nothing: MaLine and MaBand stay 0 and MaPeriod
// keeps any other value, so every value read from the average or its band is 0.
void ComputeMovingAverage(chart::Chart& chart) {
  chart.MaPeriod = std::max<int16_t>(chart.MaPeriod, 0);
  chart.derived.MaLine.fill(0.0f);
  chart.derived.MaBand.fill(0.0f);
  switch (TypeOf(chart.settings.MovingAverageType)) {
    case AverageType::Midpoint: MidpointAverage(chart); break;
    case AverageType::Simple: SimpleAverage(chart); break;
    case AverageType::Exponential: ExponentialAverage(chart); break;
    case AverageType::Weighted: WeightedAverage(chart); break;
    case AverageType::None: break;
  }
}

}  // namespace kes::studies
