/*
 * Derives the study windows' rows and pixel ranges from IndicatorRows, and the display name from
 * FileName.
 */
#include "chart/chart_state.h"
#include "shared/rounding.h"

namespace kes::chart {

void Layout::Compute() {
  // Worked from the bottom up, as each row needs the one before: 6 indicator rows give 37, 29, 27.
  LowerTopRow = static_cast<int16_t>(43 - IndicatorRows);
  UpperTopRow = static_cast<int16_t>(LowerTopRow - IndicatorRows - 2);
  ChartBottomRow = static_cast<int16_t>(UpperTopRow - 2);
  PriceBottomY = ToInt16((ChartBottomRow - 1.5f) * kCellHeight);
  AreaHeight = static_cast<int16_t>(kCellHeight * IndicatorRows);
  AreaHalfHeight = ToInt16(AreaHeight / 2.0f);
  ComputeWindowRanges();
}

void Layout::ComputeWindowRanges() {
  UpperTopY = (ChartBottomRow + 2.5f) * kCellHeight;
  UpperBottomY = UpperTopY + AreaHeight;
  LowerTopY = (43 - IndicatorRows + 0.5f) * kCellHeight;
  LowerBottomY = LowerTopY + AreaHeight;
}

// Without a dot, find gives npos and the whole name is kept.
std::string Chart::DisplayName() const { return FileName.substr(0, FileName.find('.')); }

}  // namespace kes::chart
