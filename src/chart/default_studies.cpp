#include "chart/chart_drawing.h"

namespace kes::chart {

void DrawDefaultStudies(Chart&) {}

}  // namespace kes::chart
