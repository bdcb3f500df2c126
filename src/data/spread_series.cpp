#include "data/spread_series.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "data/csi_reader.h"
#include "data/metastock_reader.h"
#include "data/text_reader_common.h"
#include "platform/control.h"

namespace kes::data {

namespace {

// A text file of this many records or more is refused, where the loader
// would keep its last 399.
constexpr int kMostRecords = 399;
constexpr int kHeaderLines = 2;  // of "CSV" files
constexpr int kOpenColumn = static_cast<int>(chart::Column::Open);

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

std::string WithoutTrailingBlanks(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The spread's repairs of an mm/dd/yy record: a missing open is the close
// before it (the bar's own on the first), not limited to the bar's range; a
// bar without close and high repeats the prices of the bar before, not its
// volume and interest.
void RepairSecondRecord(chart::PriceSeries& s, int n) {
  if (s.Open[n] == 0 && s.High[n] != 0) s.Open[n] = PreviousClose(s, n);
  if (s.Close[n] == 0 && s.High[n] == 0) {
    for (chart::Series* column : {&s.Close, &s.High, &s.Low, &s.Open}) (*column)[n] = (*column)[n - 1];
  }
}

void RefuseTooManyLines(platform::Console& console) {
  platform::Graphics& g = console.graphics();
  g.SetColour(4);
  g.Locate(15, 20);
  g.Print("ERROR - Data File has more than 400 lines");
  g.SetColour(15);
  for (const char* line : {"", " You can not graph this Ticker Symbol with its current size.",
                           " In order for you to access this Ticker Symbol;",
                           " you must edit the Data File and reduce its size.", "", " Press any key to continue! "}) {
    g.NewLine();
    g.Print(line);
  }
  console.input().WaitKey();
}

// The end of a stored mm/dd/yy record: repairs, the limit, the date number
// and the progress display. False when the file has too many records.
bool FinishSecondRecord(const TextPriceFile& file, int n, std::string_view date_text) {
  chart::PriceSeries& s = file.state.series;
  RepairSecondRecord(s, n);
  if (n >= kMostRecords) {
    RefuseTooManyLines(file.env.console);
    return false;
  }
  s.column(file.fields.DateColumn())[n] = TextDate(date_text);
  ShowProgress(file, file.env.ChartBottomRow + 1, n);
  return true;
}

// The whole file from its start, one comma-separated item per letter.
bool ReadCommaRecords(const TextPriceFile& file) {
  ItemReader reader(file.text);
  chart::PriceSeries& s = file.state.series;
  std::string date_text;
  int n = 0;
  while (!reader.OnlyBlanksLeft()) {
    ++n;
    ReadItemRecord(reader, file.fields, true, s, n, date_text);
    if (!FinishSecondRecord(file, n, date_text)) return false;
  }
  s.Count = static_cast<int16_t>(n);
  return true;
}

// The loader's standard-date reader with the spread's differences: every
// line counts, an error line gives its slot to the next line, and blank-
// separated lines store the prices only (columns up to Open), not volume and
// interest.
bool ReadStandardDateRecords(const TextPriceFile& file) {
  ItemReader reader(file.text);
  chart::PriceSeries& s = file.state.series;
  std::vector<std::string> fields(std::max(1, file.fields.size()));
  int n = 0;
  while (!reader.AtEnd()) {
    const std::string line = reader.ReadLine();
    if (line.find(',') != std::string::npos) return ReadCommaRecords(file);
    SplitAtBlanks(line, fields);
    if (fields[0].empty()) continue;  // an error line
    ++n;
    for (int k = 0; k < file.fields.size(); ++k) {
      const int column = file.fields.columns()[k];
      if (column <= kOpenColumn) s.column(column)[n] = static_cast<float>(Val(fields[k]));
    }
    if (!FinishSecondRecord(file, n, fields[0])) return false;
  }
  s.Count = static_cast<int16_t>(n);
  return true;
}

// The loader's number-date reader without its symbol rules: a bar without
// close and high repeats the close, high and low of the bar before.
void ReadNumberDateRecords(const TextPriceFile& file) {
  ItemReader reader(file.text);
  chart::PriceSeries& s = file.state.series;
  int n = 0;
  while (!reader.OnlyBlanksLeft()) {
    ++n;
    for (int column : file.fields.columns()) s.column(column)[n] = reader.ReadSingle();
    if (s.Close[n] == 0 && s.High[n] == 0) {
      for (chart::Series* column : {&s.Close, &s.High, &s.Low}) (*column)[n] = (*column)[n - 1];
    }
    if (n >= kMostRecords) {
      platform::Graphics& g = file.env.console.graphics();
      g.NewLine();  // under the progress display
      g.Print("ERROR - data file has too many data points ( more than 400 )");
      platform::EndProgram();
    }
    ShowProgress(file, file.env.ChartBottomRow + 1, n);
  }
  s.Count = static_cast<int16_t>(n);
}

// False when the file was refused.
bool ReadTextSecond(const LoadEnvironment& env, LoadState& state) {
  const std::string text = env.console.files().ReadAll(state.FullName);
  const TextPriceFile file{env, state, text, CountLineEnds(text), FieldMap(env.settings.FieldOrder)};
  if (env.settings.DataExtension == "CSV") {
    // Without a data record after the header lines there is nothing to read.
    if (file.LineCount > kHeaderLines) ReadHeaderLineFile(file);
    return true;
  }
  if (env.settings.DateFormat == "S") return ReadStandardDateRecords(file);
  ReadNumberDateRecords(file);
  return true;
}

}  // namespace

// The readers take the chart's data directory where the loader gives them
// DataPath, and a copy of it: when the CSI reader walks on to another
// directory to find the second symbol, the chart's own stays as it is.
SecondSymbol LoadSecondSymbol(const chart::Chart& chart, std::string_view entry) {
  platform::Console& console = chart.console;
  const int16_t bottom = chart.layout.ChartBottomRow;
  console.graphics().Locate(bottom, 26);
  console.graphics().Print("# of Data Entries        Date");

  Settings settings = chart.settings;
  settings.DataPath = chart.DataDir;
  const LoadEnvironment env{console, settings, bottom};
  SecondSymbol second;
  second.name = entry;
  std::string file_name = UpperCase(entry) + "." + settings.DataExtension;
  std::string data_dir = chart.DataDir;
  const std::string full_name = data_dir + file_name;
  int16_t failed = 0;
  std::string issue_name;
  LoadState state{second.series, file_name, full_name, data_dir, failed, issue_name};

  bool read = true;
  if (settings.DataExtension == "DOP") {
    ReadMetaStock(env, state, DiskFiles(console.files()));
    second.name = WithoutTrailingBlanks(issue_name);
  } else if (settings.DataExtension == "DTA") {
    ReadCsi(env, state, DiskFiles(console.files()));
    second.name = file_name.substr(0, file_name.find('.'));
  } else {
    read = ReadTextSecond(env, state);
  }
  second.loaded = read && failed == 0 && second.series.Count > 0;
  return second;
}

}  // namespace kes::data
