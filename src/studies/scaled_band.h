// A band of a study window drawn on its own vertical scale: the ADX, the
// random walk index and the price volatility from opening draw their curves
// in world coordinates over the window or one half of it.
#pragma once

#include <cstdint>
#include <string_view>

#include "studies/study_context.h"

namespace kes::studies {

// Limits drawing to the rectangle from (1, round(top)) to (ChartRightX + 3,
// round(bottom)), neither filled nor framed, and gives it a world scale whose
// x is the pixel column and whose y runs upward from `low` at the bottom edge
// to `high` at the top edge.
void OpenScaledBand(const StudyContext& study, float top, float bottom, float low, float high);

// A label at LabelColumn with its top at pixel row round(y), drawn by the
// graphics text routine in `colour` on black.
void LabelAtPixelRow(const StudyContext& study, float y, std::string_view text, uint8_t colour);

}  // namespace kes::studies
