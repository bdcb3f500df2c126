#include "data/spread_series.h"

#include <optional>
#include <string>

#include "data/text_reader_common.h"

namespace kes::data {

namespace {

// A text file of this many records or more is refused, where the loader
// would keep its last 399.
constexpr int kMostRecords = 399;
constexpr int kOpenColumn = static_cast<int>(Column::Open);

// The spread's repairs of a record with a date text: a missing open is the close
// before it (the bar's own on the first), not limited to the bar's range; a
// bar without close and high repeats the prices of the bar before, not its
// volume and interest.
void RepairSecondRecord(PriceSeries& s, int n) {
  if (s.Open[n] == 0 && s.High[n] != 0) s.Open[n] = PreviousClose(s, n);
  if (s.Close[n] == 0 && s.High[n] == 0) {
    for (Series* column : {&s.Close, &s.High, &s.Low, &s.Open}) (*column)[n] = (*column)[n - 1];
  }
}

// The end of a stored record with a date text: repairs, the limit, the date number
// and the progress display. False when the file has too many records.
bool FinishSecondRecord(const TextPriceFile& file, int n, std::string_view date_text) {
  PriceSeries& s = file.load.series;
  RepairSecondRecord(s, n);
  if (n >= kMostRecords) {
    file.load.fault.emplace(LoadFaultKind::TooManyLines, std::string(file.request.FullName));
    return false;
  }
  s.column(file.fields.DateColumn())[n] = TextDate(date_text);
  file.load.progress.Show(n);
  return true;
}

// The whole file from its start, one comma-separated item per letter.
void ReadCommaRecords(const TextPriceFile& file) {
  if (!file.FirstRecordFits(true)) return;
  TextCursor cursor(file.bytes, file.head.records_from);
  PriceSeries& s = file.load.series;
  std::string date_text;
  int n = 0;
  while (!cursor.OnlyBlanksLeft()) {
    ++n;
    if (!ReadItemRecord(cursor, file.fields, true, s, n, date_text)) return file.RanOut(n);
    if (!FinishSecondRecord(file, n, date_text)) return;
  }
  s.Count = static_cast<int16_t>(n);
}

// The loader's standard-date reader with the spread's differences: every
// line counts, an error line gives its slot to the next line, and blank-
// separated lines store the prices only (columns up to Open), not volume and
// interest.
void ReadStandardDateRecords(const TextPriceFile& file) {
  TextCursor cursor(file.bytes, file.head.records_from);
  PriceSeries& s = file.load.series;
  BlankFields fields(file.fields.size());
  int n = 0;
  while (const std::optional<std::string_view> line = cursor.ReadLine()) {
    if (line->find(',') != std::string_view::npos) return ReadCommaRecords(file);
    fields.Split(*line);
    if (fields.first().empty()) continue;  // an error line
    ++n;
    for (int k = 0; k < file.fields.size(); ++k) {
      const int column = file.fields.columns()[k];
      if (column <= kOpenColumn) s.column(column)[n] = fields.Value(k);
    }
    if (!FinishSecondRecord(file, n, fields.first())) return;
  }
  s.Count = static_cast<int16_t>(n);
}

// The loader's number-date reader without its symbol rules: a bar without
// close and high repeats the close, high and low of the bar before.
void ReadNumberDateRecords(const TextPriceFile& file) {
  if (!file.FirstRecordFits(false)) return;
  TextCursor cursor(file.bytes, file.head.records_from);
  PriceSeries& s = file.load.series;
  int n = 0;
  while (!cursor.OnlyBlanksLeft()) {
    ++n;
    for (int column : file.fields.columns()) {
      const std::optional<std::string_view> number = cursor.ReadNumberItem();
      if (!number) return file.RanOut(n);
      s.column(column)[n] = static_cast<float>(Val(*number));
    }
    if (s.Close[n] == 0 && s.High[n] == 0) {
      for (Series* column : {&s.Close, &s.High, &s.Low}) (*column)[n] = (*column)[n - 1];
    }
    if (n >= kMostRecords) {
      file.load.fault.emplace(LoadFaultKind::TooManyPoints, std::string(file.request.FullName));
      return;
    }
    file.load.progress.Show(n);
  }
  s.Count = static_cast<int16_t>(n);
}

}  // namespace

SeriesLoad ReadSecondTextFile(ByteSource& bytes, const TextPriceRequest& request) {
  SeriesLoad load;
  const Settings& settings = request.settings;
  const TextHead head = ReadTextHead(bytes, settings.DataExtension == "CSV");
  const TextPriceFile file(request, bytes, head, load);
  if (settings.DataExtension == "CSV") {
    // Without a data record after the header lines there is nothing to read.
    TextScan scan(bytes, head.records_from);
    if (scan.LineCount() > head.lines) ReadHeaderLineFile(file, scan);
  } else if (settings.DateFormat == "S") {
    ReadStandardDateRecords(file);
  } else {
    ReadNumberDateRecords(file);
  }
  return load;
}

SeriesLoad LoadSecondTextFile(const platform::Files& files, const TextPriceRequest& request) {
  return ReadTextFile(files, request, ReadSecondTextFile);
}

}  // namespace kes::data
