// The number-date reader: records of numbers with the date as yymmdd, and the
// repair rules chosen by what kind of symbol the file holds.
#include <algorithm>
#include <array>

#include "data/text_reader_common.h"
#include "shared/number_form.h"

namespace kes::data {

namespace {

enum class SymbolRule { Plain, DcPlain, AscIndex, DcIndex, OtherIndex, Contract, Hyphen, Digit, MoneyFund, Fund };

struct SymbolClass {
  SymbolRule rule = SymbolRule::Plain;
  bool always_flat = false;  // the advance count "$ADVCO" is one number a day
  bool in_32nds = false;     // prices written as points.32nds
};

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Symbols in a ".RE" directory whose prices are written in 32nds.
bool QuotedIn32nds(std::string_view full_name, std::string_view name) {
  static constexpr std::array<std::string_view, 6> kPrefixes{"TR", "ME", "TN", "QU", "FN", "HW"};
  return Contains(full_name, ".RE") &&
         std::any_of(kPrefixes.begin(), kPrefixes.end(), [&](std::string_view p) { return name.starts_with(p); });
}

// First match wins. The fund tests count the whole file name less three, the
// length of the symbol with a two-letter extension.
SymbolRule RuleOfName(std::string_view name, std::size_t file_name_length, std::string_view extension) {
  const bool fund_length = file_name_length >= 3 + 5;
  if (Contains(name, "$")) {
    if (extension == "ASC") return SymbolRule::AscIndex;
    return extension == "DC" ? SymbolRule::DcIndex : SymbolRule::OtherIndex;
  }
  if (extension != "DC") return SymbolRule::Plain;
  if (Contains(name, "_")) return SymbolRule::Contract;
  if (Contains(name, "-")) return SymbolRule::Hyphen;
  if (name.find_first_of("0123456789") != std::string_view::npos) return SymbolRule::Digit;
  if (fund_length && name.ends_with("XX")) return SymbolRule::MoneyFund;
  if (fund_length && name.ends_with("X")) return SymbolRule::Fund;
  return SymbolRule::DcPlain;
}

SymbolClass ClassifySymbol(const TextPriceFile& file) {
  const std::string_view file_name = file.request.FileName;
  const std::string_view name = file_name.substr(0, file_name.find('.'));
  SymbolClass symbol;
  symbol.rule = RuleOfName(name, file_name.size(), file.request.settings.DataExtension);
  symbol.always_flat = name == "$ADVCO";
  symbol.in_32nds = QuotedIn32nds(file.request.FullName, name);
  return symbol;
}

// points.32nds to points: 101.16 is 101 and 16/32.
float From32nds(float price) {
  const std::string text = NumberText(price);
  const std::size_t dot = text.find('.');
  if (dot == std::string::npos) return price;
  return static_cast<float>(Val(text.substr(0, dot))) + static_cast<float>(Val(text.substr(dot))) * 3.125f;
}

void PlainRule(PriceSeries& s, int n, bool dc_file) {
  ZeroVolume(s, n);
  ZeroInterest(s, n);
  if (dc_file) {  // the field lettered O holds the volume
    s.OpenInterest[n] = 1;
    s.Volume[n] = s.Open[n];
    s.Open[n] = 0;
  }
  if (!Repeat(s, n)) MissingOpen(s, n);
}

void AscIndexRule(PriceSeries& s, int n, bool always_flat) {
  ZeroInterest(s, n);
  ZeroVolume(s, n);
  if (s.Close[n] > 0 && s.High[n] == 0 && s.Low[n] == 0) FlatPrice(s, n);
  if (always_flat) FlatPrice(s, n);
  if (s.Close[n] == 0 && s.High[n] == 0) {
    const float price = n == 1 ? 1.0f : s.Close[n - 1];
    s.Open[n] = s.Low[n] = s.High[n] = s.Close[n] = price;
  }
}

// The field lettered O holds the volume when it is above 0.
void DcIndexRule(PriceSeries& s, int n) {
  s.OpenInterest[n] = 1;
  s.Volume[n] = 1;
  if (s.Open[n] > 0) {
    s.Volume[n] = s.Open[n];
    s.Open[n] = PreviousClose(s, n);
  } else if (s.Open[n] == 0) {
    s.Open[n] = PreviousClose(s, n);
  }
  if (s.Close[n] > 0 && s.High[n] == 0 && s.Low[n] == 0) FlatPrice(s, n);
  Repeat(s, n);
  ClampOpen(s, n);
}

void HyphenRule(PriceSeries& s, int n, bool in_32nds) {
  if (in_32nds) {
    for (Series* column : {&s.Close, &s.High, &s.Low, &s.Open}) (*column)[n] = From32nds((*column)[n]);
  }
  if (s.Close[n] == 0) {
    CopyPreviousBar(s, n);
    return;
  }
  if (s.High[n] == 0) s.High[n] = s.Close[n];
  if (s.Low[n] == 0) s.Low[n] = s.Close[n];
  ZeroVolume(s, n);
  ZeroInterest(s, n);
  MissingOpen(s, n);
}

// Funds have one price a day; a day without one repeats the day before, the
// whole bar for money funds and the prices only for other funds. Returns false
// when the record is dropped.
bool FundRule(PriceSeries& s, int n, bool money_fund) {
  FlatPrice(s, n);
  if (s.Close[n] != 0) return true;
  if (n == 1) return false;
  if (money_fund) {
    CopyPreviousBar(s, n);
  } else {
    for (Series* column : {&s.Close, &s.High, &s.Low, &s.Open}) (*column)[n] = (*column)[n - 1];
  }
  return true;
}

// Returns false when the record is dropped.
bool ApplySymbolRule(const SymbolClass& symbol, PriceSeries& s, int n) {
  switch (symbol.rule) {
    case SymbolRule::Plain: PlainRule(s, n, false); break;
    case SymbolRule::DcPlain: PlainRule(s, n, true); break;
    case SymbolRule::AscIndex: AscIndexRule(s, n, symbol.always_flat); break;
    case SymbolRule::DcIndex: DcIndexRule(s, n); break;
    case SymbolRule::OtherIndex: ClampOpen(s, n); break;
    case SymbolRule::Contract: Repeat(s, n); break;
    case SymbolRule::Hyphen: HyphenRule(s, n, symbol.in_32nds); break;
    case SymbolRule::Digit:
      MissingOpen(s, n);
      Repeat(s, n);
      break;
    case SymbolRule::MoneyFund: return FundRule(s, n, true);
    case SymbolRule::Fund: return FundRule(s, n, false);
  }
  return true;
}

}  // namespace

// A record is simply the next numbers, one per letter, wherever the lines
// break: a line with too few or too many numbers shifts the records after it.
// The records before the first kept one are passed over unread.
void ReadNumberDateFile(const TextPriceFile& file, TextScan& scan) {
  const SymbolClass symbol = ClassifySymbol(file);
  PriceSeries& s = file.load.series;
  if (!file.FirstRecordFits(false)) return;
  const int64_t records = file.Records(scan);
  SlotRule slots(s, records);
  TextCursor cursor(file.bytes, file.head.records_from);
  if (const std::optional<int64_t> ended = GoToRecord(scan, cursor, slots.FirstKept(), file.fields)) {
    return file.RanOut(*ended);
  }
  for (int64_t i = slots.FirstKept(); i <= records; ++i) {
    const int n = slots.SlotOf(i);
    for (int column : file.fields.columns()) {
      const std::optional<std::string_view> number = cursor.ReadNumberItem();
      if (!number) return file.RanOut(i);
      s.column(column)[n] = static_cast<float>(Val(*number));
    }
    if (ApplySymbolRule(symbol, s, n)) {
      file.load.progress.Show(n);
    } else {
      slots.Drop(i);
    }
  }
  s.Count = slots.Count();
}

}  // namespace kes::data
