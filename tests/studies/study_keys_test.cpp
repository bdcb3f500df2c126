/*
 * Checks that key presses, and the chart's default drawing, put the expected study titles into the
 * upper and lower windows. Each test lays out 40 bars, more than the 31 days the midpoint title
 * names, then reads rows 29 and 37, the title rows of the two windows at the start size.
 */
#include <gtest/gtest.h>

#include "chart/default_studies.h"
#include "studies/study_table.h"
#include "study_fixture.h"

namespace kes::studies {
namespace {

namespace mark = window_mark;

TEST(StudyKeys, KeyDrawsItsStudyAndMarksItsWindow) {
  struct Case {
    const char* keys;
    int title_row;
    const char* title;
    int16_t marks;
  };
  for (const Case c : {Case{"^S", 37, "Stochastic -   7 MA", mark::kLower},
                       Case{"^C", 29, "Midpoint Rule - checks profitability of past 31 days", mark::kUpper},
                       Case{"^N", 29, "How many times did the opening price from 10 days ago return?", mark::kUpper},
                       Case{"^S^N", 29, "How many times did the opening price from", mark::kBoth}}) {
    SCOPED_TRACE(c.keys);
    StudyFixture f;
    f.SetSeries(Wave(40));
    f.Press(c.keys);
    EXPECT_EQ(f.Row(c.title_row).find(c.title), 0u) << f.Row(c.title_row);
    // Marks add up: after ^S and then ^N both windows must be marked, not just the last.
    EXPECT_EQ(f.chart.loop.window_marks, c.marks);
  }
}

TEST(DefaultStudies, MidpointRuleAboveAndStochasticBelow) {
  StudyFixture f;
  f.SetSeries(Wave(40));
  chart::DrawDefaultStudies(f.chart);
  EXPECT_EQ(f.Row(29).find("Midpoint Rule - checks profitability of past 31 days"), 0u);
  EXPECT_EQ(f.Row(37).find("Stochastic -   7 MA"), 0u);
}

}  // namespace
}  // namespace kes::studies
