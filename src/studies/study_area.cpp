#include "studies/study_area.h"

#include <algorithm>

#include "shared/number_form.h"
#include "shared/rounding.h"

namespace kes::studies {

namespace {

constexpr int kLastTextRow = 43;
constexpr int kLastPixelRow = 349;

platform::Graphics& GraphicsOf(chart::Chart& chart) { return chart.console.graphics(); }

// The last `n` characters of a text, or all of it when it is shorter.
std::string LastCharacters(const std::string& text, std::size_t n) {
  return text.size() <= n ? text : text.substr(text.size() - n);
}

// `n` characters from 1-based position `from`, fewer where the text ends.
std::string CharactersFrom(const std::string& text, std::size_t from, std::size_t n) {
  return from > text.size() ? std::string() : text.substr(from - 1, n);
}

}  // namespace

void SetAreaGeometry(chart::Chart& chart) {
  chart::StudyArea& area = chart.area;
  if (area.TopRow < 10) return;
  const float height = chart.layout.AreaHeight;
  area.TopY = (area.TopRow + 0.5f) * 8.0f;
  area.BottomY = height + area.TopY;
  area.QuarterY = height / 4.0f + area.TopY;
  area.MidY = height / 2.0f + area.TopY;
  area.ThreeQuarterY = 3.0f * height / 4.0f + area.TopY;
  if (area.BottomY > kLastPixelRow) area.BottomY = 347.0f;
}

void OutlineHeldArea(chart::Chart& chart) {
  const chart::StudyArea& area = chart.area;
  GraphicsOf(chart).Box(1.0f, area.TopY, chart.scale.ChartRightX + 3.0f, area.BottomY, 14);
}

// The band reaches from 4 pixels above the frame's top edge to the last pixel
// row of the text row that holds its bottom edge.
void OpenStudyArea(chart::Chart& chart) {
  const chart::StudyArea& area = chart.area;
  platform::Graphics& g = GraphicsOf(chart);
  const int bottom = std::min<int>(ToInt16((Floor(area.BottomY / 8.0f) + 1.0f) * 8.0f - 1.0f), kLastPixelRow);
  g.SetViewport(0, ToInt16(area.TopY - 4.0f), platform::Screen::kWidth - 1, bottom, false, 0);
  g.Box(1.0f, area.TopY, chart.scale.ChartRightX + 3.0f, area.BottomY, 15);
}

// The labels stand two rows below the title, IndicatorRows apart; in the
// lower window the bottom label is held on the screen's last row, and a
// middle label that would fall on the bottom one moves up a row.
void ScaleLabels(chart::Chart& chart, std::string_view top, std::string_view middle, std::string_view bottom) {
  const int rows = static_cast<int>(Truncate(chart.layout.AreaHeight / 8.0f));
  const int first = chart.area.TopRow + 2;
  const int last = std::min(first + rows, kLastTextRow);
  int centre = (first + last) / 2 + 1;
  if (centre == last) --centre;
  if (first > centre) return;
  const int column = chart.scale.LabelColumn;
  TextLine(chart, first, column).Text(top);
  TextLine(chart, centre, column).Text(middle);
  TextLine(chart, last, column).Text(bottom);
}

void OpenWindow(chart::Chart& chart, Window window, bool outline_held_area) {
  if (outline_held_area) OutlineHeldArea(chart);
  chart.area.TopRow = window == Window::Upper ? chart.layout.UpperTopRow : chart.layout.LowerTopRow;
  SetAreaGeometry(chart);
  OpenStudyArea(chart);
}

float BarPosition(const chart::Chart& chart, float i) { return chart.scale.ChartLeftX + i / chart.scale.BarsPerPixel; }

std::string ThirtySecondsText(float x) {
  const float whole = Truncate(x);
  const float fraction = x - whole;
  const float ticks = Truncate(Truncate(fraction * 320.0f + 5.0f) / 10.0f);
  return LastCharacters(NumberText(whole), 3) + "'" + CharactersFrom(NumberText(ticks), 2, 2);
}

TextLine::TextLine(chart::Chart& chart, int row, int col) : chart_(chart) { GraphicsOf(chart).Locate(row, col); }

TextLine& TextLine::Colour(uint8_t colour) {
  GraphicsOf(chart_).SetColour(colour);
  return *this;
}

TextLine& TextLine::Text(std::string_view text) {
  GraphicsOf(chart_).Print(text);
  return *this;
}

TextLine& TextLine::Number(float value) { return Text(PrintedNumber(value)); }

TextLine Title(chart::Chart& chart) {
  TextLine(chart, chart.area.TopRow, 1).Text(std::string(platform::Screen::kColumns, ' '));
  return TextLine(chart, chart.area.TopRow, 1);
}

void ReferenceLine(chart::Chart& chart, float y) {
  GraphicsOf(chart).Line(chart.scale.ChartLeftX + 2.0f, y, chart.scale.ChartRightX + 2.0f, y, 8);
}

void QuarterLines(chart::Chart& chart) {
  const chart::StudyArea& area = chart.area;
  for (const float y : {area.QuarterY, area.MidY, area.ThreeQuarterY}) {
    GraphicsOf(chart).Line(chart.scale.ChartLeftX + 3.0f, y, chart.scale.ChartRightX + 1.0f, y, 8);
  }
}

}  // namespace kes::studies
