// The standard-date reader: records of a date text mm/dd/yy and numbers,
// separated by blanks, or by commas when any line holds a comma.
#include <algorithm>

#include "data/text_reader_common.h"

namespace kes::data {

namespace {

// The repairs, the date number and the progress display of a stored record.
void FinishRecord(const TextPriceFile& file, int n, std::string_view date_text) {
  chart::PriceSeries& s = file.load.series;
  MissingOpen(s, n);
  Repeat(s, n);
  ZeroVolume(s, n);
  ZeroInterest(s, n);
  s.column(file.fields.DateColumn())[n] = TextDate(date_text);
  file.load.progress.Show(n);
}

// The whole file from its start as comma-separated items, one per letter.
void ReadCommaMode(const TextPriceFile& file) {
  ItemReader reader(file.text);
  chart::PriceSeries& s = file.load.series;
  SlotRule slots(s, file.LineCount);
  std::string date_text;
  for (int i = 1; i <= file.LineCount; ++i) {
    const int n = slots.SlotOf(i);
    ReadItemRecord(reader, file.fields, true, s, n, date_text);
    if (n > 0) FinishRecord(file, n, date_text);
  }
  s.Count = slots.Count();
}

}  // namespace

void ReadStandardDateFile(const TextPriceFile& file) {
  if (file.request.FileName.find('.') == std::string_view::npos) {
    file.load.fault = LoadFault(LoadFaultKind::NameWithoutDot, std::string(file.request.FullName));
    return;
  }
  ItemReader reader(file.text);
  chart::PriceSeries& s = file.load.series;
  SlotRule slots(s, file.LineCount);
  std::vector<std::string> fields(std::max(1, file.fields.size()));
  for (int i = 1; i <= file.LineCount; ++i) {
    const int n = slots.SlotOf(i);
    const std::string line = reader.ReadLine();
    if (line.find(',') != std::string::npos) return ReadCommaMode(file);
    if (n == 0) continue;
    SplitAtBlanks(line, fields);
    if (fields[0].empty()) {
      slots.Drop(i);  // an error line
      continue;
    }
    for (int k = 0; k < file.fields.size(); ++k) {
      s.column(file.fields.columns()[k])[n] = static_cast<float>(Val(fields[k]));
    }
    FinishRecord(file, n, fields[0]);
  }
  s.Count = slots.Count();
}

}  // namespace kes::data
