/*
 * Checks how a study's window is opened, framed, clipped, labelled and titled by reading back
 * pixels and text cells, and how two helpers round and format numbers. Tests that draw build a
 * StudyFixture and call OpenWindow first, because labels, lines and titles land in the window
 * opened last. A fixture built without a row count gives the positions of the six-row entries in
 * kWindows.
 */
#include "studies/study_area.h"

#include <gtest/gtest.h>

#include <array>

#include "shared/rounding.h"
#include "study_fixture.h"

namespace kes::studies {
namespace {

struct WindowCase {
  int16_t rows;
  Window window;
  int top_row;
  float top_y, quarter_y, mid_y, three_quarter_y, bottom_y;
  int band_top, band_bottom;  // the cleared pixel rows
  std::array<int, 3> label_rows;
};

const char* NameOf(Window w) { return w == Window::Upper ? "upper" : "lower"; }

// In each entry top_y is 8 * top_row + 4, the quarter lines are 2 * rows apart and the band starts
// at 8 * top_row. Six rows in the upper window give 29 * 8 + 4 = 236, steps of 12 and a band from
// 232. An upper band ends 3 rows below bottom_y, a lower one at 349, the last pixel row.
const WindowCase kWindows[] = {
    {4, Window::Upper, 33, 268, 276, 284, 292, 300, 264, 303, {35, 38, 39}},
    {4, Window::Lower, 39, 316, 324, 332, 340, 348, 312, 349, {41, 42, 43}},
    {6, Window::Upper, 29, 236, 248, 260, 272, 284, 232, 287, {31, 35, 37}},
    {6, Window::Lower, 37, 300, 312, 324, 336, 348, 296, 349, {39, 42, 43}},
    {11, Window::Upper, 19, 156, 178, 200, 222, 244, 152, 247, {21, 27, 32}},
    {11, Window::Lower, 32, 260, 282, 304, 326, 348, 256, 349, {34, 39, 43}},
};

TEST(StudyWindow, GeometryOfBothWindowsForSmallestStartAndLargestSize) {
  for (const WindowCase& c : kWindows) {
    SCOPED_TRACE(testing::Message() << "IndicatorRows " << c.rows << ", " << NameOf(c.window) << " window");
    StudyFixture f(c.rows);
    f.SetSeries(Bars({{100, 101, 99, 100}}));
    // Colour 5 must be on the screen before the window opens: afterwards 0 shows a cleared pixel
    // and 5 an untouched one.
    f.screen().FillRect(0, 0, 639, 349, 5);
    OpenWindow(f.study(), c.window, false);
    const StudyArea& a = f.chart.area;
    EXPECT_EQ(a.TopRow, c.top_row);
    EXPECT_EQ(a.TopY, c.top_y);
    EXPECT_EQ(a.QuarterY, c.quarter_y);
    EXPECT_EQ(a.MidY, c.mid_y);
    EXPECT_EQ(a.ThreeQuarterY, c.three_quarter_y);
    EXPECT_EQ(a.BottomY, c.bottom_y);

    // A column inside the frame: white at the frame's edges, cleared between,
    // untouched outside the band; a column right of the frame is cleared too.
    for (int y = 0; y < 350; ++y) {
      const bool in_band = y >= c.band_top && y <= c.band_bottom;
      const bool on_frame = y == static_cast<int>(c.top_y) || y == static_cast<int>(c.bottom_y);
      ASSERT_EQ(f.screen().pixel(300, y), in_band ? (on_frame ? 15 : 0) : 5) << "pixel row " << y;
      ASSERT_EQ(f.screen().pixel(620, y), in_band ? 0 : 5) << "pixel row " << y;
    }
    EXPECT_EQ(f.screen().pixel(1, static_cast<int>(c.mid_y)), 15);
    EXPECT_EQ(f.screen().pixel(586, static_cast<int>(c.mid_y)), 15);
    EXPECT_EQ(f.screen().pixel(587, static_cast<int>(c.mid_y)), 0);

    ScaleLabels(f.study(), "T", "M", "B");
    for (int row = 1; row <= 43; ++row) {
      const uint8_t ch = f.screen().cell(row, 75).ch;
      const uint8_t expected = row == c.label_rows[0] ? 'T' : row == c.label_rows[1] ? 'M' : row == c.label_rows[2] ? 'B' : 0;
      EXPECT_EQ(ch, expected) << "text row " << row;
    }
  }
}

TEST(StudyWindow, DrawingStaysInsideTheOpenedBand) {
  StudyFixture f;
  f.SetSeries(Bars({{100, 101, 99, 100}}));
  OpenWindow(f.study(), Window::Lower, false);
  // The line is asked for over the full screen height, but only the lower band may take its
  // colour. Searching down and then up finds both ends.
  f.run.graphics().Line(620, 0, 620, 349, 9);
  EXPECT_EQ(f.FirstPixel(620, 0, 349, 9), 296);
  EXPECT_EQ(f.FirstPixel(620, 349, 0, 9), 349);
}

// The chart screen loop holds the upper window's geometry, so a study that
// outlines the held area before opening the lower window leaves the upper
// one framed in yellow.
TEST(StudyWindow, OutliningTheHeldAreaFramesTheUpperWindowInYellow) {
  StudyFixture f;
  f.SetSeries(Bars({{100, 101, 99, 100}}));
  f.chart.area.TopY = 236;
  f.chart.area.BottomY = 284;
  OpenWindow(f.study(), Window::Lower, true);
  EXPECT_EQ(f.screen().pixel(300, 236), 14);
  EXPECT_EQ(f.screen().pixel(586, 260), 14);
  EXPECT_EQ(f.screen().pixel(300, 300), 15);
}

TEST(StudyWindow, GeometryKeepsItsValuesForATopRowAboveTheWindows) {
  StudyFixture f;
  // Row 9 lies above 19, the highest top row in kWindows, so neither window applies; the small
  // distinct values would reveal a rewrite.
  f.chart.area = StudyArea{9, 1, 2, 3, 4, 5};
  SetAreaGeometry(f.study());
  EXPECT_EQ(f.chart.area.TopY, 1);
  EXPECT_EQ(f.chart.area.BottomY, 2);
}

TEST(StudyWindow, BarPositionCountsFromTheChartsLeftEdge) {
  StudyFixture f;
  f.chart.scale.ChartLeftX = 10;
  f.chart.scale.BarsPerPixel = 0.25f;
  // 10 + 3 / 0.25 = 22: the bar number is divided by BarsPerPixel.
  EXPECT_EQ(BarPosition(f.study(), 3), 22.0f);
}

TEST(StudyWindow, ReferenceLinesSpanTheirCommonWidths) {
  StudyFixture f;
  f.SetSeries(Bars({{100, 101, 99, 100}}));
  OpenWindow(f.study(), Window::Upper, false);
  ReferenceLine(f.study(), 240);
  QuarterLines(f.study());
  struct Span {
    int y, first, last;
  };
  for (const Span s : {Span{240, 2, 585}, Span{248, 3, 584}, Span{260, 3, 584}, Span{272, 3, 584}}) {
    SCOPED_TRACE(testing::Message() << "y " << s.y);
    EXPECT_NE(f.screen().pixel(s.first - 1, s.y), 8);
    EXPECT_EQ(f.screen().pixel(s.first, s.y), 8);
    EXPECT_EQ(f.screen().pixel(s.last, s.y), 8);
    EXPECT_NE(f.screen().pixel(s.last + 1, s.y), 8);
  }
}

TEST(StudyWindow, TitleBlanksTheRowAndWritesItsPiecesInTheirColours) {
  StudyFixture f;
  f.SetSeries(Bars({{100, 101, 99, 100}}));
  OpenWindow(f.study(), Window::Upper, false);
  TextLine(f.study(), 29, 1).Text(std::string(80, 'x'));
  Title(f.study()).Colour(12).Text("Up").Number(7).Colour(3).Text("days").Number(-0.5f);
  // Number puts a blank or a minus sign before the digits, a blank after them and no zero before
  // the point, so 7 stands in column 4 and "days" starts in column 6.
  EXPECT_EQ(f.Row(29), "Up 7 days-.5");
  EXPECT_EQ(f.screen().cell(29, 1).fg, 12);
  EXPECT_EQ(f.screen().cell(29, 4).fg, 12);
  EXPECT_EQ(f.screen().cell(29, 6).fg, 3);
  EXPECT_EQ(f.screen().cell(29, 13).ch, ' ');
  EXPECT_EQ(f.screen().cell(29, 80).ch, ' ');
}

TEST(ScaleLabels, LowerWindowOfFourRowsMovesTheMiddleLabelUpOffTheBottomRow) {
  StudyFixture f(4);
  OpenWindow(f.study(), Window::Lower, false);
  ScaleLabels(f.study(), " 80  ", " mid ", " 20  ");
  // Index 74 of the row's text is column 75, where the labels start.
  EXPECT_EQ(f.Row(41).substr(74), " 80");
  EXPECT_EQ(f.Row(42).substr(74), " mid");
  EXPECT_EQ(f.Row(43).substr(74), " 20");
}

TEST(RoundTo, AddsAHalfAndTruncatesTowardZero) {
  struct Case {
    float x;
    int places;
    float expected;
  };
  // For -1.23 to one place, -12.3 + 0.5 = -11.8 is cut to -11 and gives -1.1. Likewise -2.5
  // becomes -2 while 2.5 becomes 3.
  for (const Case c : {Case{2.345f, 2, 2.35f}, Case{-1.23f, 1, -1.1f}, Case{2.5f, 0, 3.0f}, Case{-2.5f, 0, -2.0f},
                       Case{0.004f, 2, 0.0f}, Case{106.0f, 2, 106.0f}}) {
    EXPECT_FLOAT_EQ(RoundTo(c.x, c.places), c.expected) << c.x << " to " << c.places << " places";
  }
}

TEST(ThirtySecondsText, WholePartsAndThirtySecondsRoundedHalfUp) {
  struct Case {
    float price;
    const char* text;
  };
  // The whole part keeps at most its last three characters, leading blank included: 1234 becomes
  // 234, while 98 keeps its blank. The fraction of 7.015625 is 0.5 thirty-seconds, which rounds up
  // to 1.
  for (const Case c : {Case{98.5f, " 98'16"}, Case{101.25f, "101'8"}, Case{98.0f, " 98'0"},
                       Case{1234.5f, "234'16"}, Case{7.015625f, " 7'1"}, Case{12.96875f, " 12'31"}}) {
    EXPECT_EQ(ThirtySecondsText(c.price), c.text) << c.price;
  }
}

}  // namespace
}  // namespace kes::studies
