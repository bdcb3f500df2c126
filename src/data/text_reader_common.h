// What the three text price file readers share: the field map, the slot rule
// that keeps the last 399 records, the repair rules that turn incomplete
// records into usable bars, and the mm/dd/yy date conversion.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "chart/price_series.h"
#include "data/load_result.h"
#include "data/price_loader.h"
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

 private:
  std::vector<int> columns_;
  bool time_second_;
};

// A text price file given to one of the readers, and what they read from it.
struct TextPriceFile {
  const TextPriceRequest& request;
  std::string_view text;
  int LineCount;  // line ends in the text
  FieldMap fields;
  SeriesLoad& load;
};

// Record i (from 1) of `records` goes to slot i - FirstKept + 1, so that only
// the last 399 records are kept; reaching record FirstKept clears the table.
// Records before FirstKept are read into slot 0, which that clearing wipes
// before any kept record can read it as the bar before the first.
class SlotRule {
 public:
  static constexpr int kKeptRecords = 399;

  SlotRule(chart::PriceSeries& series, int records);

  // The slot of record `record`, 0 when it is discarded.
  int SlotOf(int record);
  // Nothing further is stored for the record; as the last record it leaves
  // its slot out of the count.
  void Drop(int record);
  int16_t Count() const;

 private:
  chart::PriceSeries& series_;
  int records_;
  int first_kept_;
  bool last_dropped_ = false;
};

// The repair rules, each on slot n.
// An open of 0 becomes the close before, limited to the bar's range; on slot 1
// it becomes the bar's own close.
void MissingOpen(chart::PriceSeries& s, int n);
// A bar with close and high 0 takes the prices, volume and interest of the bar
// before (slot 0 holds zeros) and keeps its date. Returns whether it copied.
bool Repeat(chart::PriceSeries& s, int n);
// A volume or an open interest of 0 becomes 1.
void ZeroVolume(chart::PriceSeries& s, int n);
void ZeroInterest(chart::PriceSeries& s, int n);
// The open limited to the bar's range.
void ClampOpen(chart::PriceSeries& s, int n);
// High, low and open set to the close.
void FlatPrice(chart::PriceSeries& s, int n);
// Close, High, Low, Open, Volume and OpenInterest of slot n - 1 into slot n.
void CopyPreviousBar(chart::PriceSeries& s, int n);
// The close a missing open is taken from: the bar's own close on slot 1.
float PreviousClose(const chart::PriceSeries& s, int n);

// The date number yymmdd of a date text mm/dd/yy.
float TextDate(std::string_view date_text);

// A blank-separated line into `fields` (at least one): a blank starts the
// next field only when the character after it is not a blank, so runs of
// blanks count once and a leading blank leaves the first field empty. Only
// the first field is emptied beforehand: a line with fewer fields keeps the
// later fields of the line before, which stored files rely on.
void SplitAtBlanks(std::string_view line, std::vector<std::string>& fields);

// Comma-separated records: one item per letter, the date letter as text.
// `column_zero_as_text` reads the skipped fields as text items (where the
// intraday time is found) instead of as numbers.
void ReadItemRecord(ItemReader& reader, const FieldMap& fields, bool column_zero_as_text,
                    chart::PriceSeries& s, int n, std::string& date_text);

void ReadStandardDateFile(const TextPriceFile& file);
void ReadHeaderLineFile(const TextPriceFile& file);
void ReadNumberDateFile(const TextPriceFile& file);

}  // namespace kes::data
