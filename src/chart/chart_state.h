// The chart program's program-wide data: the series, the settings it was
// started with, the screen layout, the price scale, the cursors and tools and
// the state of the chart screen loop. One `Chart` lives for a run of the
// chart program and is passed to every step and drawing; a study sees only the
// context the chart builds from it (chart/chart_studies.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "chart/symbol_list.h"
#include "platform/console.h"
#include "shared/price_series.h"
#include "shared/screen_file.h"
#include "shared/settings.h"
#include "shared/symbol_keys.h"
#include "studies/study_context.h"

namespace kes::chart {

// ChartType values; above 9 the full-screen variants without study windows.
namespace chart_type {
inline constexpr int16_t kCandlebar = 0;
inline constexpr int16_t kBar = 1;
inline constexpr int16_t kEquivolume = 2;
inline constexpr int16_t kCancelled = 9;  // the chart type menu's answer for Esc
inline constexpr int16_t kFullScreenCandle = 10;
inline constexpr int16_t kFullScreenBar = 11;
inline constexpr int16_t kFullScreenEquivolume = 12;
inline bool IsFullScreen(int16_t type) { return type > 9; }
inline bool IsEquivolume(int16_t type) { return type == kEquivolume || type == kFullScreenEquivolume; }
}  // namespace chart_type

// The screen layout of the two study windows below the price chart, recomputed
// whenever IndicatorRows changes.
struct Layout {
  static constexpr int16_t kCellHeight = 8;
  static constexpr int16_t kMinIndicatorRows = 4;
  static constexpr int16_t kMaxIndicatorRows = 11;

  int16_t IndicatorRows = 6;
  int16_t LowerTopRow = 37;
  int16_t UpperTopRow = 29;
  int16_t ChartBottomRow = 27;
  int16_t AreaHeight = 48;
  int16_t AreaHalfHeight = 24;
  int16_t PriceBottomY = 204;  // lowest pixel row of a normal price chart
  float UpperTopY = 236, UpperBottomY = 284;
  float LowerTopY = 300, LowerBottomY = 348;

  // The formulas of the layout for the current IndicatorRows.
  void Compute();
  // The two window y ranges only (the loop recomputes them at every poll).
  void ComputeWindowRanges();
};

// The price scale of the drawn chart (set by the preparation and the drawing).
struct PriceScale {
  float PriceMultiplier = 1;
  float PriceHigh = 0, PriceLow = 0, PriceSpan = 0;
  float PaddedTop = 0, PaddedBottom = 0, PaddedSpan = 0;
  float ScaleStep = 0;
  float NetChange = 0;
  int16_t ChartLeftX = 0;
  int16_t ChartRightX = 583;
  int16_t PriceBottomY = 204;  // the drawn chart's bottom: 204 normally, 308 full-screen
  static constexpr int16_t kTopY = 0;
  float PixelsPerUnit = 0;     // pixels per price unit
  float PixelsPerBar = 0;
  float BarsPerPixel = 0;
  int16_t LabelColumn = 75;

  // y of a price on the drawn chart.
  float PriceY(float price) const { return PriceBottomY - (price - PaddedBottom) * PixelsPerUnit; }
  // x of bar i on the chart and in the study windows.
  float BarXPosition(float i) const { return ChartLeftX + i * PixelsPerBar; }
};

// The equivolume chart's own values.
struct Equivolume {
  bool ready = false;        // an equivolume chart was drawn (its bars were cut)
  float last_box_end = 0;    // the x just after the last box
};

struct BarCursor {
  float x = 0;
  float window_x = 0;     // equivolume: the same bar's x in the study windows
  int16_t box_index = 0;  // equivolume: the bar the cursor is on
  bool visible = false;   // its lines are on the screen
  int16_t bar_number = 0;
  float tool_x = 0;       // x after the last move; read by the trendline and retracement tools
};

struct PriceCursor {
  float level = 0;
  float y = 0;
  bool visible = false;  // its line is on the screen
};

struct PointTool {
  int16_t presses = 0;
  int16_t x1 = 0, y1 = 0;
};

struct MeasureTool {
  int16_t presses = 0;
  int16_t line_x1 = 0, line_x2 = 0;
  int16_t bar1 = 0, bar2 = 0;  // bar2 is 0 while no measure lines are on the screen
};

struct LoopState {
  int16_t window_marks = 0;      // studies::window_mark bits
  bool readout_request = false;  // a cursor moved: the loop shows the readout
  int16_t roc_period = 0;        // the rate of change's; 0 means 10 at the next use
  bool data_limited = false;     // the data-point limit was applied since the load
  int16_t full_count = 0;        // Count before the first limit
};

// The file start-up is opening, which names what is missing when it is not found.
enum class FileBeingOpened { None, Settings, SymbolKeys };

// Hand-typed quote of the current day.
struct QuoteState {
  bool AddedQuoteState = false;  // the last bar is the added quote, not the file's
  float close = 0, high = 0, low = 0, open = 0;
};

struct Chart {
  explicit Chart(platform::Console& c) : console(c) {}

  platform::Console& console;

  // --- read at start-up ------------------------------------------------------
  Settings settings;
  SymbolKeys keys;
  ScreenFile screen_file;  // the four colours, the default ChartType and the sixth number
  SymbolList symbols;

  // --- the series ------------------------------------------------------------
  PriceSeries series;
  DerivedSeries derived;
  std::string DataDir;
  std::string FileName;
  std::string FullName;
  int16_t SymbolKeyNumber = 1;  // the symbol key served: 1..10 F1..F10, 11..19 Ctrl+F1..Ctrl+F9
  FileBeingOpened OpeningFile = FileBeingOpened::None;
  bool LoadFailed = false;
  std::string IssueName;
  int16_t MaPeriod = 14;

  // --- the drawn chart -------------------------------------------------------
  int16_t ChartType = 0;
  Layout layout;
  PriceScale scale;
  studies::DataQuality quality;
  Equivolume equivolume;
  std::vector<int16_t> month_starts;

  // --- cursors, tools and the loop -------------------------------------------
  BarCursor bar_cursor;
  PriceCursor price_cursor;
  PointTool trendline;
  PointTool retracement;
  MeasureTool measure;
  LoopState loop;
  studies::StudyArea area;  // the study window held last
  studies::RangeProjections ranges;
  QuoteState quote;

  // FileName up to, not including, its first ".".
  std::string DisplayName() const;
};

}  // namespace kes::chart
