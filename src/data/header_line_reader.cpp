// The header-line reader of "CSV" files: header lines, then records of
// comma-separated items with the date as text.
#include "data/text_reader_common.h"

namespace kes::data {

// The scan counts the items from the end of the header lines on. The records
// before the first kept one are passed over unread unless a text item could
// end elsewhere than its number item.
void ReadHeaderLineFile(const TextPriceFile& file, TextScan& scan) {
  PriceSeries& s = file.load.series;
  file.load.progress.row = ProgressRow::Row14;  // higher up than the other readers'
  if (!file.FirstRecordFits(true)) return;
  const int64_t records = file.Records(scan);
  SlotRule slots(s, records);
  TextCursor cursor(file.bytes, file.head.records_from);
  int64_t first = 1;
  if (!scan.ItemsDependOnTheirKind()) {
    first = slots.FirstKept();
    if (const std::optional<int64_t> ended = GoToRecord(scan, cursor, first, file.fields)) {
      return file.RanOut(*ended);
    }
  }
  std::string date_text;
  for (int64_t i = first; i <= records; ++i) {
    const int n = slots.SlotOf(i);
    if (!ReadItemRecord(cursor, file.fields, false, s, n, date_text)) return file.RanOut(i);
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
