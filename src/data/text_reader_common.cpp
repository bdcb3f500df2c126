#include "data/text_reader_common.h"

#include <algorithm>
#include <cstddef>

#include "shared/date_text.h"
#include "shared/header_line.h"
#include "shared/text_lines.h"

namespace kes::data {

namespace {

// The column of one field order letter; letters not listed (lower case too)
// and the time (T) and skip (Z) letters go to the scratch column.
Column ColumnOfLetter(char letter) {
  switch (letter) {
    case 'D': return Column::Date;
    case 'C': return Column::Close;
    case 'H': return Column::High;
    case 'L': return Column::Low;
    case 'O': return Column::Open;
    case 'V': return Column::Volume;
    case 'I': return Column::OpenInterest;
    default: return Column::Scratch;
  }
}

std::string_view Part(std::string_view text, std::size_t from, std::size_t length) {
  return from >= text.size() ? std::string_view() : text.substr(from, length);
}

float ValueOf(std::string_view text) { return static_cast<float>(Val(text)); }

constexpr char kTimeLetter = 'T';
constexpr int kDateColumn = static_cast<int>(Column::Date);
constexpr int kScratchColumn = static_cast<int>(Column::Scratch);

}  // namespace

FieldMap::FieldMap(std::string_view field_order)
    : time_second_(field_order.size() >= 2 && field_order[1] == kTimeLetter) {
  columns_.reserve(field_order.size());
  for (char letter : field_order) columns_.push_back(static_cast<int>(ColumnOfLetter(letter)));
}

bool FieldMap::DateTextCarriesOver() const {
  return time_second_ && std::find(columns_.begin(), columns_.end(), kDateColumn) == columns_.end();
}

namespace {

// How many items a line holds, number items or text items; none when it
// holds only blanks and NUL bytes, as a file padded at its end does.
int FieldsOf(std::string_view line, bool text_items = false) {
  if (line.find_first_not_of(std::string_view(" \t\0", 3)) == std::string_view::npos) return 0;
  MemoryBytes bytes(line);
  TextCursor cursor(bytes);
  int fields = 0;
  while (text_items ? cursor.ReadText() : cursor.ReadNumberItem()) ++fields;
  return fields;
}

// A line this long is no header line, and a first record is looked at up to
// this length: the lines of a file without line ends are not read whole.
constexpr std::size_t kLongestHeaderLine = 4096;

// The line that begins at `offset`, up to kLongestHeaderLine bytes of it: a
// view of the bytes, valid until they are asked for again.
std::string_view LineFrom(ByteSource& bytes, uint64_t offset) {
  const std::string_view start = bytes.Bytes(offset, kLongestHeaderLine);
  const auto end = std::find_if(start.begin(), start.end(), [](char c) { return IsLineEnd(c) || c == kEndOfText; });
  return start.substr(0, static_cast<std::size_t>(end - start.begin()));
}

// The offset after the first `lines` lines.
uint64_t LinesEnd(ByteSource& bytes, int lines) {
  TextCursor cursor(bytes);
  for (int k = 0; k < lines; ++k) cursor.ReadLine();
  return cursor.offset();
}

}  // namespace

TextHead ReadTextHead(ByteSource& bytes, bool header_line_layout) {
  const std::string_view first = LineFrom(bytes, 0);
  std::optional<std::string> order = first.size() < kLongestHeaderLine ? HeaderFieldOrder(first) : std::nullopt;
  if (order) {
    const uint64_t records_from = LinesEnd(bytes, 1);
    if (!header_line_layout || BeginsWithNumber(LineFrom(bytes, records_from))) {
      return TextHead{1, records_from, std::move(order)};
    }
  }
  if (!header_line_layout) return TextHead{};
  return TextHead{kHeaderLines, LinesEnd(bytes, kHeaderLines), std::nullopt};
}

TextPriceFile::TextPriceFile(const TextPriceRequest& request, ByteSource& bytes, const TextHead& head,
                             SeriesLoad& load)
    : request(request),
      bytes(bytes),
      head(head),
      fields(head.field_order ? *head.field_order : request.settings.FieldOrder),
      load(load) {}

void TextPriceFile::RanOut(int64_t record) const {
  TextCursor lines(bytes);
  int64_t number = 1;
  for (; lines.offset() < head.records_from && lines.ReadLine(); ++number) {
  }
  const int wanted = fields.size();
  const std::string of_the_order = head.field_order ? " fields its header line names."
                                                    : " fields of the field order " + request.settings.FieldOrder + '.';
  for (; const std::optional<std::string_view> line = lines.ReadLine(); ++number) {
    const int held = FieldsOf(*line);
    if (held > 0 && held < wanted) {
      load.fault.emplace(LoadFaultKind::TooFewFields, std::string(request.FullName),
                         "Line " + std::to_string(number) + " holds " + std::to_string(held) + " of the " +
                             std::to_string(wanted) + of_the_order);
      return;
    }
  }
  load.fault.emplace(LoadFaultKind::EndsEarly, std::string(request.FullName),
                     "It ends inside record " + std::to_string(record) + ".");
}

bool TextPriceFile::FirstRecordFits(bool text_items) const {
  if (!head.field_order) return true;
  const int held = FieldsOf(LineFrom(bytes, head.records_from), text_items);
  if (held <= fields.size()) return true;
  load.fault.emplace(LoadFaultKind::TooManyFields, std::string(request.FullName),
                     "Line " + std::to_string(head.lines + 1) + " holds " + std::to_string(held) +
                         " fields, more than the " + std::to_string(fields.size()) + " its header line names.");
  return false;
}

SlotRule::SlotRule(PriceSeries& series, int64_t records)
    : series_(series), records_(records), first_kept_(std::max<int64_t>(1, records - (kKeptRecords - 1))) {}

int SlotRule::SlotOf(int64_t record) {
  if (record == first_kept_) series_.ClearCells();
  return record < first_kept_ ? 0 : static_cast<int>(record - first_kept_ + 1);
}

void SlotRule::Drop(int64_t record) {
  if (record == records_) last_dropped_ = true;
}

int16_t SlotRule::Count() const {
  return static_cast<int16_t>(records_ - first_kept_ + 1 - (last_dropped_ ? 1 : 0));
}

std::optional<int64_t> GoToRecord(TextScan& scan, TextCursor& cursor, int64_t record, const FieldMap& fields) {
  const int64_t item = (record - 1) * fields.size();
  if (item == 0) return std::nullopt;
  if (item >= scan.Items()) return scan.Items() / fields.size() + 1;
  cursor.MoveTo(scan.ItemOffset(item));
  return std::nullopt;
}

float PreviousClose(const PriceSeries& s, int n) { return n == 1 ? s.Close[1] : s.Close[n - 1]; }

void MissingOpen(PriceSeries& s, int n) {
  if (s.Open[n] != 0) return;
  s.Open[n] = PreviousClose(s, n);
  if (n > 1) ClampOpen(s, n);
}

void CopyPreviousBar(PriceSeries& s, int n) {
  for (Series* column : {&s.Close, &s.High, &s.Low, &s.Open, &s.Volume, &s.OpenInterest}) {
    (*column)[n] = (*column)[n - 1];
  }
}

bool Repeat(PriceSeries& s, int n) {
  if (s.Close[n] != 0 || s.High[n] != 0) return false;
  CopyPreviousBar(s, n);
  return true;
}

void ZeroVolume(PriceSeries& s, int n) {
  if (s.Volume[n] == 0) s.Volume[n] = 1;
}

void ZeroInterest(PriceSeries& s, int n) {
  if (s.OpenInterest[n] == 0) s.OpenInterest[n] = 1;
}

void ClampOpen(PriceSeries& s, int n) {
  if (s.Open[n] > s.High[n]) s.Open[n] = s.High[n];
  if (s.Open[n] < s.Low[n]) s.Open[n] = s.Low[n];
}

void FlatPrice(PriceSeries& s, int n) { s.High[n] = s.Low[n] = s.Open[n] = s.Close[n]; }

// Month, day and year at fixed places, as in "05/03/92": a month or day of
// one digit does not read as meant there, which the forms of ReadDateText
// mend.
float TextDate(std::string_view date_text) {
  if (const std::optional<WrittenDate> date = ReadDateText(date_text)) return static_cast<float>(DateNumber(*date));
  const float yy = ValueOf(date_text.substr(date_text.size() - std::min<std::size_t>(date_text.size(), 2)));
  const float mm = ValueOf(Part(date_text, 0, 2));
  const float dd = ValueOf(Part(date_text, 3, 2));
  return yy * 10000 + mm * 100 + dd;
}

BlankFields::BlankFields(int count) : values_(static_cast<std::size_t>(std::max(1, count))) {}

void BlankFields::Set(std::size_t k, std::string_view field) {
  if (k == 0) first_ = field;
  if (k < values_.size()) values_[k] = ValueOf(field);
}

// Field k is the text after the k-th run of blanks.
void BlankFields::Split(std::string_view line) {
  std::size_t k = 0;
  std::size_t start = 0;
  for (std::size_t p = 0; p < line.size();) {
    if (line[p] != ' ') {
      ++p;
      continue;
    }
    Set(k++, line.substr(start, p - start));
    while (p < line.size() && line[p] == ' ') ++p;
    start = p;
  }
  Set(k, line.substr(start));
}

namespace {

// The day of a date text as two characters: those of the day it writes in a
// form of ReadDateText, else its fourth and fifth.
std::string DayText(std::string_view date_text) {
  const std::optional<WrittenDate> date = ReadDateText(date_text);
  if (!date) return std::string(Part(date_text, 3, 2));
  return {static_cast<char>('0' + date->day / 10), static_cast<char>('0' + date->day % 10)};
}

}  // namespace

// The time rule of intraday files: with the time second in the field order,
// a time hh:mm turns the date text mm/dd/yy into hh/mm/dd, so that the date
// number (day, hour, minute) grows through the bars of one day.
bool ReadItemRecord(TextCursor& cursor, const FieldMap& fields, bool column_zero_as_text, PriceSeries& s,
                    int n, std::string& date_text) {
  for (int column : fields.columns()) {
    if (column == kDateColumn) {
      const std::optional<std::string_view> text = cursor.ReadText();
      if (!text) return false;
      date_text.assign(*text);
    } else if (column == kScratchColumn && column_zero_as_text) {
      const std::optional<std::string_view> t = cursor.ReadText();
      if (!t) return false;
      if (fields.TimeSecond() && t->size() == 5 && t->find(':') != std::string_view::npos) {
        date_text = std::string(t->substr(0, 2)) + "/" + std::string(t->substr(3, 2)) + "/" + DayText(date_text);
      }
    } else {
      const std::optional<std::string_view> number = cursor.ReadNumberItem();
      if (!number) return false;
      s.column(column)[n] = ValueOf(*number);
    }
  }
  return true;
}

}  // namespace kes::data
