// The parabolic stop and reverse: a stop that moves each bar toward the
// trend's extreme price by a factor growing from 0.02 by 0.02 up to 0.2, and
// that reverses the trend when a bar crosses it. The stops are drawn as short
// green dashes over the price chart, tomorrow's stop on the text row beneath.
#include "studies/parabolic.h"

#include <algorithm>
#include <string>

#include "platform/graphics.h"
#include "platform/palette.h"
#include "shared/rounding.h"
#include "studies/extremes.h"
#include "studies/studies.h"
#include "studies/study_area.h"

namespace kes::studies {

namespace ega = platform::ega;

namespace {

constexpr float kNoLowYet = 8300000.0f;
constexpr float kFactorStep = 0.02f;
constexpr float kMostFactor = 0.2f;
constexpr uint8_t kStopColour = ega::kLightGreen;
constexpr int kFullScreenTextRow = 41;

enum class Trend { Undecided, Rising, Falling };

// A bar without a high or a low takes no part in the system.
bool Skipped(const PriceSeries& s, int i) { return s.High[i] == 0.0f || s.Low[i] == 0.0f; }

// The highest high and the lowest low of bars first to last, skipped bars passed over.
Extremes ExtremesOf(const PriceSeries& s, int first, int last) {
  Extremes e{.highest = 0.0f, .lowest = kNoLowYet};
  for (int i = std::max(first, 1); i <= last; ++i) {
    if (Skipped(s, i)) continue;
    e.TakeHigh(s.High[i]);
    e.TakeLow(s.Low[i]);
  }
  return e;
}

class StopSystem {
 public:
  explicit StopSystem(const PriceSeries& s)
      : s_(s), range_(ExtremesOf(s, 1, std::min<int>(kParabolicOpeningBars, s.Count))) {}

  ParabolicStops Run() {
    for (int i = ParabolicLookback() + 1; i <= s_.Count; ++i) {
      if (Skipped(s_, i)) {
        // The stop in force is carried over the bar, Factor and Extreme stay.
        out_.stop[i + 1] = out_.stop[i];
        continue;
      }
      TakeExtreme(i);
      factor_ = std::min(factor_ + kFactorStep, kMostFactor);
      out_.stop[i + 1] = (extreme_ - out_.stop[i]) * factor_ + out_.stop[i];
      ReverseOnCross(i);
    }
    return out_;
  }

 private:
  // A new high in a rising or undecided trend, else a new low in a falling or
  // undecided one; the first of them decides the trend, with the stop on the
  // other side of the opening bars.
  void TakeExtreme(int i) {
    if (s_.High[i] > range_.highest && trend_ != Trend::Falling) {
      range_.highest = s_.High[i];
      extreme_ = s_.High[i];
      if (trend_ == Trend::Undecided) Decide(i, Trend::Rising, range_.lowest);
    } else if (trend_ != Trend::Rising && s_.Low[i] < range_.lowest) {
      range_.lowest = s_.Low[i];
      extreme_ = s_.Low[i];
      if (trend_ == Trend::Undecided) Decide(i, Trend::Falling, range_.highest);
    }
  }

  void Decide(int i, Trend trend, float stop) {
    trend_ = trend;
    out_.stop[i] = stop;
    factor_ = 0.0f;
    out_.first = i;
  }

  // A bar through the stop turns the trend; the new stop stands at the far
  // side of the last four bars.
  void ReverseOnCross(int i) {
    const bool down = trend_ == Trend::Rising && s_.Low[i] < out_.stop[i];
    const bool up = !down && trend_ == Trend::Falling && s_.High[i] > out_.stop[i];
    if (!down && !up) return;
    range_ = ExtremesOf(s_, i - 3, i);
    factor_ = 0.0f;
    out_.stop[i + 1] = down ? range_.highest : range_.lowest;
    extreme_ = down ? range_.lowest : range_.highest;
    trend_ = down ? Trend::Falling : Trend::Rising;
  }

  const PriceSeries& s_;
  Extremes range_;
  float extreme_ = 0.0f;
  float factor_ = 0.0f;
  Trend trend_ = Trend::Undecided;
  ParabolicStops out_;
};

// One dash per bar from the decided trend on, limited to the price chart.
void DrawStops(const StudyContext& study, const ParabolicStops& p) {
  platform::Graphics& g = study.graphics;
  const ChartScale& sc = study.scale;
  g.SetViewport(sc.ChartLeftX, sc.PriceTopY, sc.ChartRightX + 2, sc.PriceBottomY, false);
  if (p.first == 0) return;
  for (int j = p.first; j <= study.series.Count; ++j) {
    if (Skipped(study.series, j)) continue;
    const float x = BarPosition(study, static_cast<float>(j));
    const float y = sc.PriceY(p.stop[j]);
    g.Line(x - 1.0f, y, x + 1.0f, y, kStopColour);
  }
}

// On the upper window's title row, or on row 41 under a full-screen chart.
void WriteTomorrowsStop(const StudyContext& study, float stop) {
  platform::Graphics& g = study.graphics;
  const int row = study.full_screen ? kFullScreenTextRow : study.layout.ChartBottomRow + 2;
  g.SetColour(kStopColour);
  TextLine(study, row, 1).Text(std::string(platform::Screen::kColumns, ' '));
  TextLine(study, row, 5).Text("Parabolic - stop and reverse system    Tomorrow's stop =").Number(RoundTo(stop, 2));
  if (!study.full_screen) g.NewLine();
}

}  // namespace

ParabolicStops ComputeParabolic(const PriceSeries& series) { return StopSystem(series).Run(); }

void DrawParabolicStop(const StudyContext& study) {
  const platform::GraphicsStateSaver saver(study.graphics);
  const ParabolicStops p = ComputeParabolic(study.series);
  DrawStops(study, p);
  WriteTomorrowsStop(study, p.stop[study.series.Count + 1]);
}

}  // namespace kes::studies
