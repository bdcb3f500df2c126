// What a study reads of the chart program and the little it writes back. The
// chart builds a StudyContext from its own state for every study it draws;
// the values a study only reads are copies, and what it writes (the window
// geometry it holds, a moving-average period, the rate of change's period,
// the daily range projections) it writes through references into the chart's
// state, which keeps them for the studies that follow.
#pragma once

#include <cstdint>
#include <string>

#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/printer.h"
#include "shared/price_series.h"
#include "shared/settings.h"

namespace kes::studies {

// The geometry of the study window being drawn. It outlives a study: the
// chart screen loop holds the upper window's TopY and BottomY in it before
// each key, and a study that frames the held area frames what it holds.
struct StudyArea {
  int16_t TopRow = 29;
  float TopY = 236;
  float BottomY = 284;
  float QuarterY = 248;
  float MidY = 260;
  float ThreeQuarterY = 272;
};

// The rows and heights of the two study windows below the price chart, as
// the chart's layout has them for the current IndicatorRows.
struct WindowLayout {
  int16_t UpperTopRow = 29;
  int16_t LowerTopRow = 37;
  int16_t ChartBottomRow = 27;
  int16_t AreaHeight = 48;
  int16_t AreaHalfHeight = 24;
};

// The scale of the drawn price chart: where bar i stands, on the chart and in
// the study windows beneath it, and where a price stands on the chart (the
// parabolic stop is drawn over it).
struct ChartScale {
  int16_t ChartLeftX = 0;
  int16_t ChartRightX = 583;
  int16_t LabelColumn = 75;
  float BarsPerPixel = 0;
  int16_t PriceTopY = 0;
  int16_t PriceBottomY = 204;
  float PaddedBottom = 0;
  float PixelsPerUnit = 0;  // pixels per price unit

  float PriceY(float price) const { return PriceBottomY - (price - PaddedBottom) * PixelsPerUnit; }
};

// What the preparation finds out about the data; studies that need volumes,
// or highs, lows and opens, refuse to run without them.
struct DataQuality {
  float PeakVolume = 0;
  bool NoVolumeData = false;     // PeakVolume is 1 or less
  bool ScarceRangeData = false;  // oddities (a bar without range, an open outside it) number over half the bars
};

// Projected prices of the daily range studies, kept across studies for the
// statistics printout.
struct RangeProjections {
  float OpenHigh = 0, OpenLow = 0;
  float CloseHigh = 0, CloseLow = 0;
  float AvgHigh = 0, AvgLow = 0;
};

struct StudyContext {
  platform::Graphics& graphics;
  platform::Input& input;      // the random walk index waits for a key
  platform::Printer& printer;  // the statistics printout

  // Read; the stochastic and Williams %R leave the bars they widened in it,
  // for the price chart's next redraw too.
  PriceSeries& series;
  const DerivedSeries& derived;
  const Settings& settings;
  DataQuality quality;
  WindowLayout layout;
  ChartScale scale;
  bool full_screen = false;   // a full-screen chart, without study windows
  const std::string& FileName;  // the statistics printout's first item

  StudyArea& area;
  // The chart's moving-average period; a study that computes with a period
  // of its own leaves that period here when it fails.
  int16_t& MaPeriod;
  int16_t& roc_period;  // the rate of change's period between its keys; 0 means 10
  RangeProjections& projections;
};

}  // namespace kes::studies
