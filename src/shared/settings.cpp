#include "shared/settings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "shared/number_form.h"
#include "shared/text_items.h"

namespace kes {

namespace {

// A number of the file as a 16-bit setting: rounded halves to even and held
// within range, so a damaged file cannot stop the program that reads it.
int16_t SettingNumber(double value) {
  constexpr double lo = std::numeric_limits<int16_t>::min();
  constexpr double hi = std::numeric_limits<int16_t>::max();
  return static_cast<int16_t>(std::clamp(std::nearbyint(value), lo, hi));
}

// The fields in file order, so that writing and reading walk the same list.
template <typename Visit>
void ForEachField(Settings& s, Visit&& visit) {
  visit(s.MovingAverage);
  visit(s.MovingAverageType);
  visit(s.MacdLag);
  visit(s.MacdLongMa);
  visit(s.MacdShortMa);
  visit(s.StochasticPeriod);
  visit(s.RsiPeriod);
  visit(s.RocPeriod);
  visit(s.OpenCloseRangeMa);
  visit(s.CommPort);
  visit(s.DataExtension);
  visit(s.DateFormat);
  visit(s.FieldOrder);
  visit(s.DataPath);
  visit(s.BackupPath);
  visit(s.ReservedText);
  visit(s.DailyPath);
}

struct FieldWriter {
  std::vector<std::string> items;
  void operator()(int16_t value) { items.push_back(NumberText(value)); }
  void operator()(const std::string& text) { items.push_back(text); }
};

struct FieldReader {
  ItemReader& reader;
  void operator()(int16_t& value) {
    if (!reader.OnlyBlanksLeft()) value = SettingNumber(reader.ReadNumber());
  }
  void operator()(std::string& text) {
    if (!reader.AtEnd()) text = reader.ReadText(Quotes::Kept);
  }
};

}  // namespace

std::string FormatSettings(const Settings& settings) {
  Settings copy = settings;
  // A reserved text read from a file is not handed on.
  copy.ReservedText.clear();
  FieldWriter writer;
  ForEachField(copy, writer);
  std::string line;
  for (std::size_t i = 0; i < writer.items.size(); ++i) {
    if (i > 0) line += ',';
    line += writer.items[i];
  }
  return line + "\r\n";
}

Settings ParseSettings(std::string_view text) {
  Settings settings;
  ItemReader reader(text);
  ForEachField(settings, FieldReader{reader});
  return settings;
}

}  // namespace kes
