/*
 * Maps a pixel rectangle to a value scale for curves, and places their labels by pixel row.
 */
#include "studies/scaled_band.h"

#include "platform/palette.h"
#include "shared/rounding.h"

namespace kes::studies {

namespace ega = platform::ega;

void OpenScaledBand(const StudyContext& study, float top, float bottom, float low, float high) {
  platform::Graphics& g = study.graphics;
  // The right edge of the frame that OpenStudyArea draws.
  const int right = study.scale.ChartRightX + 3;
  g.SetViewport(1, ToInt16(top), right, ToInt16(bottom), false);
  // Repeating the viewport's 1 and right keeps x in pixels, so BarPosition results need no
  // conversion.
  g.SetWorld(1.0f, low, static_cast<float>(right), high);
}

void LabelAtPixelRow(const StudyContext& study, float y, std::string_view text, uint8_t colour) {
  study.graphics.GraphicsTextAtY(ToInt16(y), study.scale.LabelColumn, text, platform::ColourWord(ega::kBlack, colour));
}

}  // namespace kes::studies
