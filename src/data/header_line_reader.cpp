// The header-line reader of "CSV" files: two header lines, then records of
// comma-separated items with the date as text mm/dd/yy.
#include "data/text_reader_common.h"

namespace kes::data {

namespace {

constexpr int kHeaderLines = 2;
}  // namespace

void ReadHeaderLineFile(const TextPriceFile& file) {
  ItemReader reader(file.text);
  for (int k = 0; k < kHeaderLines; ++k) reader.ReadLine();
  chart::PriceSeries& s = file.load.series;
  file.load.progress.row = ProgressRow::Row14;  // higher up than the other readers'
  const int records = file.LineCount - kHeaderLines;
  SlotRule slots(s, records);
  std::string date_text;
  for (int i = 1; i <= records; ++i) {
    const int n = slots.SlotOf(i);
    ReadItemRecord(reader, file.fields, false, s, n, date_text);
    if (n == 0) continue;
    s.column(file.fields.DateColumn())[n] = TextDate(date_text);
    ZeroInterest(s, n);
    ZeroVolume(s, n);
    if (!Repeat(s, n)) MissingOpen(s, n);
    file.load.progress.Show(n);
  }
  s.Count = slots.Count();
}

}  // namespace kes::data
