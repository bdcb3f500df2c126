// The statistics printout: the last bar's prices and midpoint, the chart's
// moving average with its bands at one and two standard deviations and, once
// the daily range studies have made them, the projected highs and lows, sent
// to the printer. A printer that does not take a line raises its device error
// at that line; the lines before it stay printed.
#include "studies/statistics_printout.h"

#include <cstdio>
#include <utility>

#include "platform/printer.h"
#include "shared/number_form.h"
#include "shared/rounding.h"
#include "studies/studies.h"
#include "studies/study_area.h"

namespace kes::studies {

namespace {

constexpr int kPictureWidth = 11;

// The numeric picture "########.##": two decimals, right-aligned in 11
// characters, a minus sign taking a digit's place; a number too wide for it
// is printed whole after "%".
std::string Picture(float value) {
  char text[48];
  std::snprintf(text, sizeof text, "%*.2f", kPictureWidth, static_cast<double>(value));
  const std::string picture(text);
  return picture.size() > kPictureWidth ? "%" + picture : picture;
}

// The file name, the date, and each price after its label; the numbers in
// the short number form with their trailing blank are the only separators.
std::string PricesLine(const std::string& file_name, const PriceSeries& s) {
  const int last = s.Count;
  const std::pair<const char*, float> prices[] = {{"C=", s.Close[last]},
                                                  {"H=", s.High[last]},
                                                  {"L=", s.Low[last]},
                                                  {"O=", s.Open[last]},
                                                  {"Mid=", (s.High[last] + s.Low[last]) / 2.0f}};
  std::string line = file_name + PrintedNumber(s.Date[last]);
  for (const auto& [label, price] : prices) line += label + PrintedNumber(price);
  return line;
}

// A - 2B, A - B, A, A + B, A + 2B, each to cents.
std::string BandsLine(float average, float band) {
  std::string line;
  for (const float deviations : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f}) {
    line += Picture(RoundTo(average + deviations * band, 2));
  }
  return line;
}

// The load keeps AvgHigh and AvgLow but clears CloseHigh, without which the
// range relative to the close never makes an average: an AvgHigh beside a
// CloseHigh of 0 belongs to an earlier series and is not printed.
bool HasAverageProjections(const RangeProjections& p) { return p.AvgHigh != 0.0f && p.CloseHigh != 0.0f; }

std::string ProjectionsLine(const RangeProjections& p) {
  return "    AH - OH / AL - OL      " + PrintedNumber(p.AvgHigh) + " - " + PrintedNumber(p.OpenHigh) + " / " +
         PrintedNumber(p.AvgLow) + " - " + PrintedNumber(p.OpenLow);
}

}  // namespace

std::vector<std::string> StatisticsLines(const std::string& file_name, const PriceSeries& series,
                                         float average, float band, const RangeProjections& projections) {
  std::vector<std::string> lines{PricesLine(file_name, series),
                                 "   - 2 std    - 1 std       mean       1 std      2 std", BandsLine(average, band)};
  if (HasAverageProjections(projections)) lines.push_back(ProjectionsLine(projections));
  lines.emplace_back();
  return lines;
}

void PrintStatistics(const StudyContext& study) {
  const int row = study.layout.ChartBottomRow + 2;
  TextLine(study, row, 1).Text(std::string(platform::Screen::kColumns, ' '));
  TextLine(study, row, 1).Text("Printing Statistics");
  const int count = study.series.Count;
  platform::Printer& printer = study.printer;
  for (const std::string& line : StatisticsLines(study.FileName, study.series, study.derived.MaLine[count],
                                                 study.derived.MaBand[count], study.projections)) {
    printer.PrintLine(line);
  }
  printer.EndJob();
}

}  // namespace kes::studies
