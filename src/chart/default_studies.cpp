#include "chart/chart_drawing.h"
#include "studies/studies.h"

namespace kes::chart {

void DrawDefaultStudies(Chart& chart) {
  studies::DrawMidpointRule(chart);
  studies::DrawStochastic(chart);
}

}  // namespace kes::chart
