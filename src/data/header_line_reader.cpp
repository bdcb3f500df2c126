// The header-line reader of "CSV" files: header lines, then records of
// comma-separated items with the date as text.
#include "data/text_reader_common.h"

namespace kes::data {

// The scan counts the items from the end of the header lines on.
void ReadHeaderLineFile(const TextPriceFile& file, TextScan& scan) {
  PriceSeries& s = file.load.series;
  file.load.progress.row = ProgressRow::Row14;  // higher up than the other readers'
  if (!file.FirstRecordFits(true)) return;
  ReadCommaRecords(file, scan, {.column_zero_as_text = false, .date_text_carries_over = false},
                   [&](int n, std::string_view date_text) {
                     s.column(file.fields.DateColumn())[n] = TextDate(date_text);
                     ZeroInterest(s, n);
                     ZeroVolume(s, n);
                     if (!Repeat(s, n)) MissingOpen(s, n);
                     file.load.progress.Show(n);
                   });
}

}  // namespace kes::data
