/*
 * Draws two studies in order, each with a context made for that call.
 */
#include "chart/default_studies.h"

#include "chart/chart_studies.h"
#include "studies/studies.h"

namespace kes::chart {

void DrawDefaultStudies(Chart& chart) {
  studies::DrawMidpointRule(StudyContextOf(chart));
  studies::DrawStochastic(StudyContextOf(chart));
}

}  // namespace kes::chart
