// The chart's moving average and the sample standard deviation of the same
// window. Window sums are kept in double precision and every result is stored
// in single precision. The simple and the midpoint averages and every sum of
// squares are running sums (one addition and one subtraction per bar); the
// exponential and the weighted types add up each window's closes afresh.
#include "studies/moving_average.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

namespace kes::studies {

namespace {

using Sums = std::array<double, kSlots>;

double Square(double value) { return value * value; }

// Sum(p) := value(1) + ... + value(p); Sum(i) := value(i) + (Sum(i - 1) - value(i - p)).
void RunningSum(int p, int count, const Series& value, Sums& sum) {
  for (int i = 1; i <= p; ++i) sum[p] += value[i];
  for (int i = p + 1; i <= count; ++i) sum[i] = value[i] + (sum[i - 1] - value[i - p]);
}

// The same running sum over the squares of the closes.
void RunningSquares(int p, int count, const Series& value, Sums& squares) {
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

// Values of bars first to count; the slots before keep 0.
BarValues ValuesFrom(int first, int count) {
  BarValues v;
  v.first = first;
  v.last = count;
  return v;
}

// Line(i) := Sum(i) / divisor for bars p to Count.
BarValues Average(int p, int count, const Sums& sum, double divisor) {
  BarValues line = ValuesFrom(MovingAverageLookback(p) + 1, count);
  for (int i = p; i <= count; ++i) line[i] = static_cast<float>(sum[i] / divisor);
  return line;
}

// The sample standard deviation of a window from its sum and sum of squares;
// a difference made slightly negative by rounding counts as 0.
float BandOf(int p, double sum, double squares) {
  float v = static_cast<float>(p * squares - sum * sum);
  if (v < 0.0f) v = 0.0f;
  return std::sqrt(v / static_cast<float>((p - 1) * p));
}

// The band of every window; a period of 1 has none.
BarValues Band(int p, int count, const Sums& sum, const Sums& squares) {
  if (p < 2) return BarValues{};
  BarValues band = ValuesFrom(MovingAverageLookback(p) + 1, count);
  for (int i = p; i <= count; ++i) band[i] = BandOf(p, sum[i], squares[i]);
  return band;
}

BarValues BandOfCloses(const PriceSeries& s, int p, const Sums& sum) {
  Sums squares{};
  RunningSquares(p, s.Count, s.Close, squares);
  return Band(p, s.Count, sum, squares);
}

// The average of the bar midpoints Low + BarRange / 2. The midpoint leaving
// the window is taken off as its low and its half range, one after the other;
// midpoints are formed in double precision, so that what leaves a window is
// exactly what entered it and the sum does not drift from the sum of squares.
// The running sum, the running sum of squares, the line and the band are
// taken in one pass, so that the two sums' chains of additions overlap.
void MidpointAverage(const PriceSeries& s, const Series& range, MovingAverage& a) {
  const int p = a.period;
  const int count = s.Count;
  const Series& low = s.Low;
  Sums mid{};
  for (int i = 1; i <= count; ++i) mid[i] = low[i] + static_cast<double>(range[i]) / 2.0;
  double sum = 0.0;
  double squares = 0.0;
  for (int i = 1; i <= p; ++i) {
    sum += mid[i];
    squares += Square(mid[i]);
  }
  a.line = ValuesFrom(MovingAverageLookback(p) + 1, count);
  if (p >= 2) a.band = ValuesFrom(MovingAverageLookback(p) + 1, count);
  for (int i = p; i <= count; ++i) {
    if (i > p) {
      sum = mid[i] + (sum - low[i - p] - static_cast<double>(range[i - p]) / 2.0);
      squares = Square(mid[i]) + (squares - Square(mid[i - p]));
    }
    a.line[i] = static_cast<float>(sum / p);
    if (p >= 2) a.band[i] = BandOf(p, sum, squares);
  }
}

void SimpleAverage(const PriceSeries& s, MovingAverage& a) {
  Sums sum{};
  RunningSum(a.period, s.Count, s.Close, sum);
  a.line = Average(a.period, s.Count, sum, a.period);
  a.band = BandOfCloses(s, a.period, sum);
}

// The smoothing factor 2 / p comes from the period asked for, before it is
// lowered to Count; the average starts at the first close.
void ExponentialAverage(const PriceSeries& s, int asked, MovingAverage& a) {
  const float factor = 2.0f / static_cast<float>(asked);
  a.line = ValuesFrom(1, s.Count);
  float previous = s.Close[1];
  for (int i = 1; i <= s.Count; ++i) {
    a.line[i] = (s.Close[i] - previous) * factor + previous;
    previous = a.line[i];
  }
  Sums sum{};
  WindowSums(a.period, s.Count, s.Close, sum);
  a.band = BandOfCloses(s, a.period, sum);
}

// Weights p for the newest close down to 1 for the oldest of the window.
void WeightedAverage(const PriceSeries& s, MovingAverage& a) {
  const int p = a.period;
  const int count = s.Count;
  double weights = 0.0;
  Sums weighted{};
  for (int i = 1; i <= p; ++i) {
    weights += i;
    weighted[p] += static_cast<double>(s.Close[i]) * i;
  }
  for (int i = p + 1; i <= count; ++i) {
    for (int k = 0; k < p; ++k) weighted[i] += static_cast<double>(s.Close[i - k]) * (p - k);
  }
  a.line = Average(p, count, weighted, weights);
  Sums sum{};
  WindowSums(p, count, s.Close, sum);
  a.band = BandOfCloses(s, p, sum);
}

}  // namespace

AverageType AverageTypeOf(std::string_view setting) {
  std::string code(setting);
  for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (code == "M") return AverageType::Midpoint;
  if (code == "S") return AverageType::Simple;
  if (code == "E") return AverageType::Exponential;
  if (code == "W") return AverageType::Weighted;
  return AverageType::None;
}

// A period below 0 has no window: it becomes 0 (whose average divides by
// zero), so that what reads the average from bar MaPeriod on afterwards
// starts inside the series, after a failed computation or an unknown type too.
MovingAverage ComputeMovingAverage(const PriceSeries& series, const Series& bar_range, AverageType type,
                                   int period) {
  MovingAverage a;
  const int asked = std::max(period, 0);
  a.period = asked;
  if (type == AverageType::None) return a;
  a.period = std::min<int>(asked, series.Count);
  a.divides_by_zero = a.period < 2;
  if (a.period < 1) return a;
  switch (type) {
    case AverageType::Midpoint: MidpointAverage(series, bar_range, a); break;
    case AverageType::Simple: SimpleAverage(series, a); break;
    case AverageType::Exponential: ExponentialAverage(series, asked, a); break;
    case AverageType::Weighted: WeightedAverage(series, a); break;
    case AverageType::None: break;
  }
  return a;
}

}  // namespace kes::studies
