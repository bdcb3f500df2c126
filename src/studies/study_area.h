// The study framework: the geometry of the two study windows, opening and
// framing a window, scale labels, and the position of a bar.
#pragma once

#include <string>
#include <string_view>

#include "chart/chart_state.h"

namespace kes::studies {

// TopY, BottomY, QuarterY, MidY and ThreeQuarterY of chart.area from its TopRow.
void SetAreaGeometry(chart::Chart& chart);
// Frames the held geometry in yellow.
void OutlineHeldArea(chart::Chart& chart);
// Clears the held window, limits drawing to it and frames it in white.
void OpenStudyArea(chart::Chart& chart);
// Writes three labels at LabelColumn in three rows of the window.
void ScaleLabels(chart::Chart& chart, std::string_view top, std::string_view middle, std::string_view bottom);

// The usual opening of a study: optionally OutlineHeldArea, then TopRow :=
// the upper or lower window's top row, SetAreaGeometry and OpenStudyArea.
enum class Window { Upper, Lower };
void OpenWindow(chart::Chart& chart, Window window, bool outline_held_area);

// x(i) = ChartLeftX + i / BarsPerPixel, the bar position every study uses.
float BarPosition(const chart::Chart& chart, float i);

// A price in whole units and 32nds: the last 3 characters of the whole part's
// number text, "'", and the 32nds (rounded half up) without blank or leading zero.
std::string ThirtySecondsText(float x);

}  // namespace kes::studies
