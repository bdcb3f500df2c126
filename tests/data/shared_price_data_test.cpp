// The shared price histories, converted into every text layout the loader
// reads and written as finance sites export them, load the same bars: a long history its last 399, a year whole, and
// the first 398, 399, 400 and 1000 days of the long one as files of their
// own. In the comma layouts the same file with its dates in double quotes,
// which the loader reads record by record from the first (a quoted item
// could hold a comma), loads the same bars as the file without, whose
// records before the last 399 it passes over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <tuple>

#include "text_price_load.h"

namespace kes::data {
namespace {

// One line of "Date,Open,High,Low,Close,Volume" with an ISO date, the numbers
// kept as their text so that every layout writes exactly the same digits.
struct SourceBar {
  std::string year, yy, mm, dd, open, high, low, close, volume;
};

std::vector<std::string> SplitAt(const std::string& line, char separator) {
  std::vector<std::string> parts;
  std::stringstream in(line);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  return parts;
}

std::vector<SourceBar> ReadSource(const std::string& name) {
  std::ifstream in(test::SharedData(name));
  std::string line;
  std::getline(in, line);  // the header
  std::vector<SourceBar> bars;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> f = SplitAt(line, ',');
    const std::vector<std::string> date = SplitAt(f.at(0), '-');
    bars.push_back(
        {date.at(0), date.at(0).substr(2), date.at(1), date.at(2), f.at(1), f.at(2), f.at(3), f.at(4), f.at(5)});
  }
  return bars;
}

float Number(const std::string& text) { return static_cast<float>(std::strtod(text.c_str(), nullptr)); }

// The layouts: each writes a line of one source bar and names its settings.
struct Layout {
  const char* name;
  const char* extension;
  const char* date_format;
  const char* field_order;
  int header_lines;  // copies of `header` before the records
  const char* header;
  std::string (*line)(const SourceBar&);
  bool volume_in_open_field;  // "DC" number-date files: the open is lost
  bool commas;
};

std::string SlashDate(const SourceBar& b) { return b.mm + "/" + b.dd + "/" + b.yy; }
std::string YymmddDate(const SourceBar& b) { return b.yy + b.mm + b.dd; }
std::string IsoDate(const SourceBar& b) { return b.year + "-" + b.mm + "-" + b.dd; }

constexpr const char* kNames = "Date,Open,High,Low,Close,Volume";

// With an adjusted close (the low, to tell it from the close).
std::string ExportLine(const SourceBar& b) {
  return IsoDate(b) + "," + b.open + "," + b.high + "," + b.low + "," + b.close + "," + b.low + "," + b.volume;
}

const Layout kLayouts[] = {
    {"HeaderLines", "CSV", "I", "DOHLCV", 2, kNames,
     [](const SourceBar& b) { return SlashDate(b) + "," + b.open + "," + b.high + "," + b.low + "," + b.close + "," + b.volume; },
     false, true},
    {"StandardDateCommas", "TXT", "S", "DOHLCVI", 0, kNames,
     [](const SourceBar& b) {
       return SlashDate(b) + "," + b.open + "," + b.high + "," + b.low + "," + b.close + "," + b.volume + ",0";
     },
     false, true},
    {"StandardDateBlanks", "TXT", "S", "DOHLCVI", 0, kNames,
     [](const SourceBar& b) {
       return SlashDate(b) + " " + b.open + " " + b.high + " " + b.low + " " + b.close + " " + b.volume + " 0";
     },
     false, false},
    {"NumberDate", "PRN", "I", "DOHLCVI", 0, kNames,
     [](const SourceBar& b) {
       return YymmddDate(b) + " " + b.open + " " + b.high + " " + b.low + " " + b.close + " " + b.volume + " 0";
     },
     false, false},
    {"NumberDateDc", "DC", "I", "DCHLOVI", 0, kNames,
     [](const SourceBar& b) {
       return YymmddDate(b) + " " + b.close + " " + b.high + " " + b.low + " " + b.volume + " 0 0";
     },
     true, false},
    // As finance sites export them, with a header line that names the
    // columns and gives their order; the settings' order is not theirs. The
    // adjusted close is not the bar's close.
    {"ExportHeaderLine", "CSV", "I", "DCHLOVI", 1, "Date,Open,High,Low,Close,Adj Close,Volume",
     ExportLine,
     false, true},
    {"ExportStandardDateCommas", "TXT", "S", "DCHLOVI", 1, "Date,Open,High,Low,Close,Adj Close,Volume",
     ExportLine,
     false, true},
    {"ExportStandardDateBlanks", "TXT", "S", "DCHLOVI", 1, "Date Open High Low Close Adj Close Volume",
     [](const SourceBar& b) {
       return IsoDate(b) + " " + b.open + " " + b.high + " " + b.low + " " + b.close + " " + b.low + " " + b.volume;
     },
     false, false},
    {"NamedNumberDate", "PRN", "I", "DCHLOVI", 1, "Date Open High Low Close Volume OI",
     [](const SourceBar& b) {
       return YymmddDate(b) + " " + b.open + " " + b.high + " " + b.low + " " + b.close + " " + b.volume + " 0";
     },
     false, false},
};

struct History {
  const char* name;
  const char* file;
  const char* symbol;
};
const History kHistories[] = {{"Random5550", "random5550.csv", "RANDOM"}, {"Stock2003", "stock2003.csv", "STOCK"}};

// How many days of the history the file holds; 0: all of them.
struct Length {
  const char* name;
  std::size_t days;
};
const Length kWhole[] = {{"Whole", 0}};
const Length kLengths[] = {{"Days398", 398}, {"Days399", 399}, {"Days400", 400}, {"Days1000", 1000}};

// What slot `slot` holds when it is loaded from `source` bar `k`.
Bar Expected(const std::vector<SourceBar>& source, std::size_t k, int slot, const Bar& before, const Layout& layout) {
  const SourceBar& b = source[k];
  Bar bar{Number(b.yy) * 10000 + Number(b.mm) * 100 + Number(b.dd),
          Number(b.close), Number(b.high), Number(b.low), Number(b.open), Number(b.volume), 1};
  if (layout.volume_in_open_field) {
    bar.Open = slot == 1 ? bar.Close : std::clamp(before.Close, bar.Low, bar.High);
  }
  return bar;
}

using SharedDataCase = std::tuple<History, Layout, LineEnd, Length>;

// The history, the layout, the line end and the length, as the test's name gives them.
std::string CaseName(const SharedDataCase& c) {
  return std::string(std::get<0>(c).name) + "_" + std::get<1>(c).name + "_" + std::get<2>(c).name + "_" +
         std::get<3>(c).name;
}

// How a failing case names its parameter (found through the tuple's element types).
void PrintTo(const SharedDataCase& c, std::ostream* out) { *out << CaseName(c); }

class SharedPriceData : public testing::TestWithParam<SharedDataCase> {};

// The series loaded from the file of `lines` in the layout.
PriceSeries LoadLines(const History& history, const Layout& layout, const std::vector<std::string>& lines,
                             const LineEnd& line_end) {
  TextPriceLoad load;
  const std::string file_name = std::string(history.symbol) + "." + layout.extension;
  load.Write("", file_name, JoinLines(lines, line_end.text));
  const SeriesLoad read =
      load.Load(TextSettings(layout.extension, layout.date_format, layout.field_order), "", file_name);
  EXPECT_FALSE(read.fault);
  return read.series;
}

bool SameSeries(const PriceSeries& a, const PriceSeries& b) {
  if (a.Count != b.Count) return false;
  for (int slot = 0; slot < kSlots; ++slot) {
    if (BarAt(a, slot) != BarAt(b, slot)) return false;
  }
  return true;
}

TEST_P(SharedPriceData, LoadsTheLastBarsInEveryLayout) {
  const auto& [history, layout, line_end, length] = GetParam();
  std::vector<SourceBar> source = ReadSource(history.file);
  ASSERT_GT(source.size(), std::max<std::size_t>(200, length.days)) << history.file;
  if (length.days > 0) source.resize(length.days);
  std::vector<std::string> lines(static_cast<std::size_t>(layout.header_lines), layout.header);
  for (const SourceBar& b : source) lines.push_back(layout.line(b));
  const PriceSeries series = LoadLines(history, layout, lines, line_end);

  const int count = static_cast<int>(std::min<std::size_t>(source.size(), 399));
  ASSERT_EQ(series.Count, count);
  const std::size_t first = source.size() - static_cast<std::size_t>(count);
  Bar before;
  for (int slot = 1; slot <= count; ++slot) {
    const Bar expected = Expected(source, first + static_cast<std::size_t>(slot) - 1, slot, before, layout);
    ASSERT_EQ(BarAt(series, slot), expected) << "slot " << slot;
    before = expected;
  }
  EXPECT_EQ(BarAt(series, 400), Bar{});

  if (!layout.commas) return;
  std::vector<std::string> quoted = lines;
  for (std::size_t k = static_cast<std::size_t>(layout.header_lines); k < quoted.size(); ++k) {
    const std::size_t comma = quoted[k].find(',');
    quoted[k] = '"' + quoted[k].substr(0, comma) + '"' + quoted[k].substr(comma);
  }
  EXPECT_TRUE(SameSeries(LoadLines(history, layout, quoted, line_end), series));
}

std::string ParamsName(const testing::TestParamInfo<SharedDataCase>& info) { return CaseName(info.param); }

INSTANTIATE_TEST_SUITE_P(Histories, SharedPriceData,
                         testing::Combine(testing::ValuesIn(kHistories), testing::ValuesIn(kLayouts),
                                          testing::ValuesIn(kLineEnds), testing::ValuesIn(kWhole)),
                         ParamsName);
INSTANTIATE_TEST_SUITE_P(Lengths, SharedPriceData,
                         testing::Combine(testing::Values(kHistories[0]), testing::ValuesIn(kLayouts),
                                          testing::ValuesIn(kLineEnds), testing::ValuesIn(kLengths)),
                         ParamsName);

}  // namespace
}  // namespace kes::data
