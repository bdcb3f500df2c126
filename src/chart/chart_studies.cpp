/*
 * Gathers the chart's console devices, series, settings and geometry into the one object that a
 * study draws with. The two local helpers translate the window rows and the price scale into the
 * studies' own types, and StudyContextOf calls both while it fills the context. A change to the
 * layout or the scale after that call needs a new context before a study can see it.
 */
#include "chart/chart_studies.h"

namespace kes::chart {

namespace {

studies::WindowLayout WindowLayoutOf(const Layout& l) {
  return studies::WindowLayout{.UpperTopRow = l.UpperTopRow,
                               .LowerTopRow = l.LowerTopRow,
                               .ChartBottomRow = l.ChartBottomRow,
                               .AreaHeight = l.AreaHeight,
                               .AreaHalfHeight = l.AreaHalfHeight};
}

// PriceTopY comes from the class constant, so it is the same for every chart, while the other
// edges are read from this scale.
studies::ChartScale ChartScaleOf(const PriceScale& s) {
  return studies::ChartScale{.ChartLeftX = s.ChartLeftX,
                             .ChartRightX = s.ChartRightX,
                             .LabelColumn = s.LabelColumn,
                             .BarsPerPixel = s.BarsPerPixel,
                             .PriceTopY = PriceScale::kTopY,
                             .PriceBottomY = s.PriceBottomY,
                             .PaddedBottom = s.PaddedBottom,
                             .PixelsPerUnit = s.PixelsPerUnit};
}

}  // namespace

studies::StudyContext StudyContextOf(Chart& chart) {
  platform::Console& console = chart.console;
  // Designated initialisers must follow the order in which StudyContext declares its members, so a
  // new entry goes in at its declared place.
  return studies::StudyContext{.graphics = console.graphics(),
                               .input = console.input(),
                               .printer = console.printer(),
                               .series = chart.series,
                               .derived = chart.derived,
                               .settings = chart.settings,
                               .quality = chart.quality,
                               .layout = WindowLayoutOf(chart.layout),
                               .scale = ChartScaleOf(chart.scale),
                               .full_screen = chart_type::IsFullScreen(chart.ChartType),
                               .FileName = chart.FileName,
                               .area = chart.area,
                               .MaPeriod = chart.MaPeriod,
                               .roc_period = chart.loop.roc_period,
                               .projections = chart.ranges};
}

}  // namespace kes::chart
