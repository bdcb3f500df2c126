// The standard-date reader: records of a date text and numbers, separated by
// blanks, or by commas when any record holds a comma.
#include "data/text_reader_common.h"

namespace kes::data {

namespace {

// The repairs, the date number and the progress display of a stored record.
void FinishRecord(const TextPriceFile& file, int n, std::string_view date_text) {
  PriceSeries& s = file.load.series;
  MissingOpen(s, n);
  Repeat(s, n);
  ZeroVolume(s, n);
  ZeroInterest(s, n);
  s.column(file.fields.DateColumn())[n] = TextDate(date_text);
  file.load.progress.Show(n);
}

// The whole file as comma-separated items, one per letter.
void ReadCommaMode(const TextPriceFile& file, TextScan& scan) {
  if (!file.FirstRecordFits(true)) return;
  ReadCommaRecords(file, scan,
                   {.column_zero_as_text = true, .date_text_carries_over = file.fields.DateTextCarriesOver()},
                   [&](int n, std::string_view date_text) { FinishRecord(file, n, date_text); });
}

// Lines split at blanks; the lines before the first kept one are not read.
void ReadBlankMode(const TextPriceFile& file, TextScan& scan) {
  PriceSeries& s = file.load.series;
  const int64_t records = file.Records(scan);
  SlotRule slots(s, records);
  TextCursor cursor(file.bytes, scan.LineOffset(file.head.lines + slots.FirstKept()));
  BlankFields fields(file.fields.size());
  for (int64_t i = slots.FirstKept(); i <= records; ++i) {
    const int n = slots.SlotOf(i);
    fields.Split(cursor.ReadLine().value_or(std::string_view()));
    if (fields.first().empty()) {
      slots.Drop(i);  // an error line
      continue;
    }
    for (int k = 0; k < file.fields.size(); ++k) s.column(file.fields.columns()[k])[n] = fields.Value(k);
    FinishRecord(file, n, fields.first());
  }
  s.Count = slots.Count();
}

}  // namespace

// A record with a comma anywhere in the file makes the whole file
// comma-separated; a header line's commas do not count.
void ReadStandardDateFile(const TextPriceFile& file, TextScan& scan) {
  if (file.request.FileName.find('.') == std::string_view::npos) {
    file.load.fault.emplace(LoadFaultKind::NameWithoutDot, std::string(file.request.FullName));
    return;
  }
  if (scan.AnyComma()) return ReadCommaMode(file, scan);
  ReadBlankMode(file, scan);
}

}  // namespace kes::data
