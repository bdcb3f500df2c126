// The chart's side of the studies: the context a study is drawn with, made
// from the chart's state.
#pragma once

#include "chart/chart_state.h"
#include "studies/study_context.h"

namespace kes::chart {

// Made afresh for each study, so that its copies are the chart's values of
// the moment; what the study writes goes to the chart through its references.
studies::StudyContext StudyContextOf(Chart& chart);

}  // namespace kes::chart
