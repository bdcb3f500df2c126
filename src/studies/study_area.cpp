#include "studies/study_area.h"

#include <algorithm>

#include "platform/palette.h"
#include "shared/number_form.h"
#include "shared/rounding.h"

namespace kes::studies {

namespace ega = platform::ega;

namespace {

constexpr int kLastTextRow = 43;
constexpr int kLastPixelRow = 349;

// The last `n` characters of a text, or all of it when it is shorter.
std::string LastCharacters(const std::string& text, std::size_t n) {
  return text.size() <= n ? text : text.substr(text.size() - n);
}

// `n` characters from 1-based position `from`, fewer where the text ends.
std::string CharactersFrom(const std::string& text, std::size_t from, std::size_t n) {
  return from > text.size() ? std::string() : text.substr(from - 1, n);
}

}  // namespace

void SetAreaGeometry(const StudyContext& study) {
  StudyArea& area = study.area;
  if (area.TopRow < 10) return;
  const float height = study.layout.AreaHeight;
  area.TopY = (area.TopRow + 0.5f) * 8.0f;
  area.BottomY = height + area.TopY;
  area.QuarterY = height / 4.0f + area.TopY;
  area.MidY = height / 2.0f + area.TopY;
  area.ThreeQuarterY = 3.0f * height / 4.0f + area.TopY;
  if (area.BottomY > kLastPixelRow) area.BottomY = 347.0f;
}

void OutlineHeldArea(const StudyContext& study) {
  const StudyArea& area = study.area;
  study.graphics.Box(1.0f, area.TopY, study.scale.ChartRightX + 3.0f, area.BottomY, ega::kYellow);
}

// The band reaches from 4 pixels above the frame's top edge to the last pixel
// row of the text row that holds its bottom edge.
void OpenStudyArea(const StudyContext& study) {
  const StudyArea& area = study.area;
  platform::Graphics& g = study.graphics;
  const int bottom = std::min<int>(ToInt16((Floor(area.BottomY / 8.0f) + 1.0f) * 8.0f - 1.0f), kLastPixelRow);
  g.SetViewport(0, ToInt16(area.TopY - 4.0f), platform::Screen::kWidth - 1, bottom, false, ega::kBlack);
  g.Box(1.0f, area.TopY, study.scale.ChartRightX + 3.0f, area.BottomY, ega::kWhite);
}

// The labels stand two rows below the title, IndicatorRows apart; in the
// lower window the bottom label is held on the screen's last row, and a
// middle label that would fall on the bottom one moves up a row.
void ScaleLabels(const StudyContext& study, std::string_view top, std::string_view middle, std::string_view bottom) {
  const int rows = static_cast<int>(Truncate(study.layout.AreaHeight / 8.0f));
  const int first = study.area.TopRow + 2;
  const int last = std::min(first + rows, kLastTextRow);
  int centre = (first + last) / 2 + 1;
  if (centre == last) --centre;
  if (first > centre) return;
  const int column = study.scale.LabelColumn;
  TextLine(study, first, column).Text(top);
  TextLine(study, centre, column).Text(middle);
  TextLine(study, last, column).Text(bottom);
}

void OpenWindow(const StudyContext& study, Window window, bool outline_held_area) {
  if (outline_held_area) OutlineHeldArea(study);
  study.area.TopRow = window == Window::Upper ? study.layout.UpperTopRow : study.layout.LowerTopRow;
  SetAreaGeometry(study);
  OpenStudyArea(study);
}

float BarPosition(const StudyContext& study, float i) { return study.scale.ChartLeftX + i / study.scale.BarsPerPixel; }

std::string ThirtySecondsText(float x) {
  const float whole = Truncate(x);
  const float fraction = x - whole;
  const float ticks = Truncate(Truncate(fraction * 320.0f + 5.0f) / 10.0f);
  return LastCharacters(NumberText(whole), 3) + "'" + CharactersFrom(NumberText(ticks), 2, 2);
}

TextLine::TextLine(const StudyContext& study, int row, int col) : g_(study.graphics) { g_.Locate(row, col); }

TextLine& TextLine::Colour(uint8_t colour) {
  g_.SetColour(colour);
  return *this;
}

TextLine& TextLine::Text(std::string_view text) {
  g_.Print(text);
  return *this;
}

TextLine& TextLine::Number(float value) { return Text(PrintedNumber(value)); }

TextLine Title(const StudyContext& study) {
  TextLine(study, study.area.TopRow, 1).Text(std::string(platform::Screen::kColumns, ' '));
  return TextLine(study, study.area.TopRow, 1);
}

void ReferenceLine(const StudyContext& study, float y) {
  study.graphics.Line(study.scale.ChartLeftX + 2.0f, y, study.scale.ChartRightX + 2.0f, y, ega::kDarkGrey);
}

void QuarterLines(const StudyContext& study) {
  const StudyArea& area = study.area;
  for (const float y : {area.QuarterY, area.MidY, area.ThreeQuarterY}) {
    study.graphics.Line(study.scale.ChartLeftX + 3.0f, y, study.scale.ChartRightX + 1.0f, y, ega::kDarkGrey);
  }
}

}  // namespace kes::studies
