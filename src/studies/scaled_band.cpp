#include "studies/scaled_band.h"

#include "shared/rounding.h"

namespace kes::studies {

void OpenScaledBand(chart::Chart& chart, float top, float bottom, float low, float high) {
  platform::Graphics& g = chart.console.graphics();
  const int right = chart.scale.ChartRightX + 3;
  g.SetViewport(1, ToInt16(top), right, ToInt16(bottom), false);
  g.SetWorld(1.0f, low, static_cast<float>(right), high);
}

void LabelAtPixelRow(chart::Chart& chart, float y, std::string_view text, uint8_t colour) {
  chart.console.graphics().GraphicsTextAtY(ToInt16(y), chart.scale.LabelColumn, text, platform::ColourWord(0, colour));
}

}  // namespace kes::studies
