// The labels around the price chart: five price levels at the right edge
// and the total range of the chart.
#include "chart/price_labels.h"

#include <array>
#include <string>

#include "chart/chart_geometry.h"
#include "platform/palette.h"
#include "shared/number_form.h"
#include "shared/rounding.h"

namespace kes::chart {

namespace ega = platform::ega;

namespace {

constexpr uint8_t kLabelColour = ega::kWhite;
constexpr uint8_t kTickColour = ega::kLightGrey;
constexpr uint8_t kRangeColour = ega::kLightMagenta;
constexpr std::size_t kLabelLength = 6;

// The level rounded to two decimals, without the blank of a positive number.
std::string LevelText(float level) {
  std::string text = NumberText(RoundTo(level, 2));
  if (text.front() == ' ') text.erase(0, 1);
  return text.substr(0, kLabelLength);
}

// True when a bar in the middle of the chart reaches down into the row of
// the label at its usual place.
bool LowsReachLabelRow(const Chart& chart) {
  const PriceScale& s = chart.scale;
  const float lowest_free_y = 8.0f * (chart.layout.ChartBottomRow - 3) + 1.0f;
  const bool boxes = chart_type::IsEquivolume(chart.ChartType);
  const BoxStarts starts = boxes ? EquivolumeBoxStarts(chart) : BoxStarts{};
  for (int i = 1; i <= chart.series.Count; ++i) {
    const float x = boxes ? starts[i] : s.BarXPosition(static_cast<float>(i));
    if (x > 280.0f && x < 488.0f && s.PriceY(chart.series.Low[i]) >= lowest_free_y) return true;
  }
  return false;
}

}  // namespace

// The top label hangs from the chart's top edge; the others are centred on
// their level.
void DrawPriceLabels(Chart& chart) {
  platform::Graphics& g = chart.console.graphics();
  const PriceScale& s = chart.scale;
  const std::array<float, 5> levels{s.PaddedTop, s.PaddedBottom + 0.75f * s.PaddedSpan,
                                    s.PaddedBottom + 0.5f * s.PaddedSpan, s.PaddedBottom + 0.25f * s.PaddedSpan,
                                    s.PaddedBottom};
  for (std::size_t k = 0; k < levels.size(); ++k) {
    const int y = k == 0 ? 4 : ToInt16(s.PriceY(levels[k]));
    g.GraphicsTextAtY(y - 4, s.LabelColumn, LevelText(levels[k]), platform::ColourWord(ega::kBlack, kLabelColour));
  }
  for (const float level : levels) {
    const float y = s.PriceY(level);
    g.Line(s.ChartRightX + 2.0f, y, s.ChartRightX + 4.0f, y, kTickColour);
  }
}

void DrawTotalRangeLabel(Chart& chart) {
  const int row = LowsReachLabelRow(chart) ? 3 : chart.layout.ChartBottomRow - 2;
  chart.console.graphics().GraphicsTextOver(row, 35, "Total Chart Range=" + NumberText(chart.scale.PriceSpan),
                                            kRangeColour);
}

}  // namespace kes::chart
