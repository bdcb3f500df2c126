// The study framework: the geometry of the two study windows, opening and
// framing a window, scale labels, titles and reference lines, and the
// position of a bar.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shared/errors.h"
#include "studies/study_context.h"

namespace kes::studies {

// TopY, BottomY, QuarterY, MidY and ThreeQuarterY of study.area from its TopRow.
void SetAreaGeometry(const StudyContext& study);
// Frames the held geometry in yellow.
void OutlineHeldArea(const StudyContext& study);
// Clears the held window, limits drawing to it and frames it in white.
void OpenStudyArea(const StudyContext& study);
// Writes three labels at LabelColumn in three rows of the window.
void ScaleLabels(const StudyContext& study, std::string_view top, std::string_view middle, std::string_view bottom);

// The usual opening of a study: optionally OutlineHeldArea, then TopRow :=
// the upper or lower window's top row, SetAreaGeometry and OpenStudyArea.
enum class Window { Upper, Lower };
void OpenWindow(const StudyContext& study, Window window, bool outline_held_area);

// x(i) = ChartLeftX + i / BarsPerPixel, the bar position every study uses.
float BarPosition(const StudyContext& study, float i);

// A price in whole units and 32nds: the last 3 characters of the whole part's
// number text, "'", and the 32nds (rounded half up) without blank or leading zero.
std::string ThirtySecondsText(float x);

// Text written piece by piece from a text row and column, each piece in the
// colour set last; numbers in the short number form with their trailing blank.
class TextLine {
 public:
  TextLine(const StudyContext& study, int row, int col);
  TextLine& Colour(uint8_t colour);
  TextLine& Text(std::string_view text);
  TextLine& Number(float value);

 private:
  platform::Graphics& g_;
};

// The window's title row: 80 blanks at (TopRow, 1) in the current colour,
// then a TextLine from (TopRow, 1).
TextLine Title(const StudyContext& study);

// A reference line in dark grey across the window at y, from ChartLeftX + 2 to
// ChartRightX + 2 (the zero line and the level lines of most studies).
void ReferenceLine(const StudyContext& study, float y);
// The common quarter lines: dark grey from ChartLeftX + 3 to ChartRightX + 1
// at QuarterY, MidY and ThreeQuarterY.
void QuarterLines(const StudyContext& study);

// Draws a study that computes with a period of its own in place of the
// chart's moving-average period: when the study fails, its period stays the
// chart's MaPeriod until the next load or change of the period.
template <typename Draw>
void DrawWithPeriodOnFailure(const StudyContext& study, int period, Draw draw) {
  try {
    draw();
  } catch (const Error&) {
    study.MaPeriod = static_cast<int16_t>(period);
    throw;
  }
}

// The messages of a study that cannot use its data; each study names where
// in its window it writes them.
inline constexpr std::string_view kNeedsMoreInformation = "Sorry  -  This study requires more information";
inline constexpr std::string_view kIncreaseIndicatorSize = "WARNING! Increase Indicator size to perform this Study";

}  // namespace kes::studies
