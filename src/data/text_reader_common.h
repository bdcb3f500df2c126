// What the three text price file readers share: the field map, the slot rule
// that keeps the last 399 records, the repair rules that turn incomplete
// records into usable bars, the date conversion and the reading of one
// record's fields, and what comes before the records.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/load_result.h"
#include "data/price_loader.h"
#include "data/text_scan.h"
#include "shared/byte_source.h"
#include "shared/price_series.h"
#include "shared/text_items.h"

namespace kes::data {

// One column number per letter of the field order, in the order of the
// fields of a record.
class FieldMap {
 public:
  explicit FieldMap(std::string_view field_order);

  const std::vector<int>& columns() const { return columns_; }
  int size() const { return static_cast<int>(columns_.size()); }
  // Where the date number goes: the column of the first letter (the scratch
  // column when the field order is empty).
  int DateColumn() const { return columns_.empty() ? 0 : columns_.front(); }
  // Whether the second letter is the time of day (T), which the time rule of
  // intraday files needs.
  bool TimeSecond() const { return time_second_; }
  // Whether the date text of a comma-separated record can depend on the
  // records before it: by the time rule, in a field order without a date.
  bool DateTextCarriesOver() const;

 private:
  std::vector<int> columns_;
  bool time_second_;
};

// What comes before the records of a text price file: the lines that are no
// records, and the field order of a header line that names the columns.
struct TextHead {
  int lines = 0;
  uint64_t records_from = 0;  // where the first record begins
  std::optional<std::string> field_order;
};

// The lines before the records of a header-line ("CSV") file, unless its
// first line names the columns and a record follows it at once.
inline constexpr int kHeaderLines = 2;

// The head of a file in the header-line layout (`header_line_layout`) or in
// another text layout: a first line that names the columns (HeaderFieldOrder)
// is no record, and in the header-line layout it is the only line before the
// records when the line after it begins with a number.
TextHead ReadTextHead(ByteSource& bytes, bool header_line_layout);

// A text price file given to one of the readers, and what they read from it.
struct TextPriceFile {
  TextPriceFile(const TextPriceRequest& request, ByteSource& bytes, const TextHead& head, SeriesLoad& load);

  const TextPriceRequest& request;
  ByteSource& bytes;
  const TextHead& head;
  FieldMap fields;  // of the header line's field order, else of the settings'
  SeriesLoad& load;

  // The records: the lines after the head.
  int64_t Records(const TextScan& scan) const { return scan.LineCount() - head.lines; }
  // The items ended inside record `record` (from 1): too few fields, if a
  // line there holds some but fewer than the field order asks for, else the
  // file ends early.
  void RanOut(int64_t record) const;
  // Whether the first record holds no more fields, as text items
  // (`text_items`) or number items, than a header line names; the fault
  // TooManyFields when it holds more, since every record would be read
  // shifted.
  bool FirstRecordFits(bool text_items) const;
};

// Record i (from 1) of `records` goes to slot i - FirstKept + 1, so that only
// the last 399 records are kept; reaching record FirstKept clears the table.
// Records before FirstKept are read into slot 0, which that clearing wipes
// before any kept record can read it as the bar before the first.
class SlotRule {
 public:
  static constexpr int kKeptRecords = 399;

  SlotRule(PriceSeries& series, int64_t records);

  int64_t FirstKept() const { return first_kept_; }
  // The slot of record `record`, 0 when it is discarded.
  int SlotOf(int64_t record);
  // Nothing further is stored for the record; as the last record it leaves
  // its slot out of the count.
  void Drop(int64_t record);
  int16_t Count() const;

 private:
  PriceSeries& series_;
  int64_t records_;
  int64_t first_kept_;
  bool last_dropped_ = false;
};

// Puts the cursor on the first item of record `record` of `fields.size()`
// items each, counted from the scan's first item; when the items end before
// it, the record they end inside.
std::optional<int64_t> GoToRecord(TextScan& scan, TextCursor& cursor, int64_t record, const FieldMap& fields);

// The repair rules, each on slot n.
// An open of 0 becomes the close before, limited to the bar's range; on slot 1
// it becomes the bar's own close.
void MissingOpen(PriceSeries& s, int n);
// A bar with close and high 0 takes the prices, volume and interest of the bar
// before (slot 0 holds zeros) and keeps its date. Returns whether it copied.
bool Repeat(PriceSeries& s, int n);
// A volume or an open interest of 0 becomes 1.
void ZeroVolume(PriceSeries& s, int n);
void ZeroInterest(PriceSeries& s, int n);
// The open limited to the bar's range.
void ClampOpen(PriceSeries& s, int n);
// High, low and open set to the close.
void FlatPrice(PriceSeries& s, int n);
// Close, High, Low, Open, Volume and OpenInterest of slot n - 1 into slot n.
void CopyPreviousBar(PriceSeries& s, int n);
// The close a missing open is taken from: the bar's own close on slot 1.
float PreviousClose(const PriceSeries& s, int n);

// The date number yymmdd of a date text: the day it writes in one of the
// forms of ReadDateText, else what the fixed places of mm/dd/yy give (month
// the first two characters, day the fourth and fifth, year the last two),
// which is also the day of such a form wherever it is written so.
float TextDate(std::string_view date_text);

// The fields of a blank-separated line: a blank starts the next field only
// when the character after it is not a blank, so runs of blanks count once
// and a leading blank leaves the first field empty. Only the fields the line
// reaches are set: a line with fewer fields keeps the later fields of the
// line before, which stored files rely on.
class BlankFields {
 public:
  explicit BlankFields(int count);

  void Split(std::string_view line);
  // The first field's text, a part of the line split last.
  std::string_view first() const { return first_; }
  // The value of field k (from 0).
  float Value(int k) const { return values_[static_cast<std::size_t>(k)]; }

 private:
  void Set(std::size_t k, std::string_view field);

  std::string_view first_;
  std::vector<float> values_;
};

// Comma-separated records: one item per letter, the date letter as text.
// `column_zero_as_text` reads the skipped fields as text items (where the
// intraday time is found) instead of as numbers. False when the items ended.
bool ReadItemRecord(TextCursor& cursor, const FieldMap& fields, bool column_zero_as_text, PriceSeries& s,
                    int n, std::string& date_text);

// How a reader reads its comma-separated records.
struct CommaRecords {
  bool column_zero_as_text;  // as ReadItemRecord
  bool date_text_carries_over;  // a record's date text can depend on the records before it
};

// Reads the comma-separated records after the header lines into their slots
// and hands each stored one to `finish(n, date_text)`. The records before the
// first kept one are passed over unread unless a text item could end
// elsewhere than its number item or the date text carries over.
template <typename Finish>
void ReadCommaRecords(const TextPriceFile& file, TextScan& scan, CommaRecords how, Finish finish) {
  PriceSeries& s = file.load.series;
  const int64_t records = file.Records(scan);
  SlotRule slots(s, records);
  TextCursor cursor(file.bytes, file.head.records_from);
  int64_t first = 1;
  if (!scan.ItemsDependOnTheirKind() && !how.date_text_carries_over) {
    first = slots.FirstKept();
    if (const std::optional<int64_t> ended = GoToRecord(scan, cursor, first, file.fields)) {
      return file.RanOut(*ended);
    }
  }
  std::string date_text;
  for (int64_t i = first; i <= records; ++i) {
    const int n = slots.SlotOf(i);
    if (!ReadItemRecord(cursor, file.fields, how.column_zero_as_text, s, n, date_text)) return file.RanOut(i);
    if (n > 0) finish(n, date_text);
  }
  s.Count = slots.Count();
}

void ReadStandardDateFile(const TextPriceFile& file, TextScan& scan);
void ReadHeaderLineFile(const TextPriceFile& file, TextScan& scan);
void ReadNumberDateFile(const TextPriceFile& file, TextScan& scan);

}  // namespace kes::data
