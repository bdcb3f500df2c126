#include "text_price_load.h"

#include <algorithm>

#include "chart/price_load.h"
#include "platform/control.h"

namespace kes::data {

std::ostream& operator<<(std::ostream& out, const Bar& bar) {
  return out << "{date " << bar.Date << ", close " << bar.Close << ", high " << bar.High << ", low " << bar.Low
             << ", open " << bar.Open << ", volume " << bar.Volume << ", interest " << bar.OpenInterest << "}";
}

Bar BarAt(const PriceSeries& s, int slot) {
  return Bar{s.Date[slot], s.Close[slot], s.High[slot], s.Low[slot], s.Open[slot], s.Volume[slot],
             s.OpenInterest[slot]};
}

std::string JoinLines(const std::vector<std::string>& lines, std::string_view line_end) {
  std::string text;
  for (const std::string& line : lines) text.append(line).append(line_end);
  return text;
}

Settings TextSettings(std::string extension, std::string date_format, std::string field_order) {
  Settings settings;
  settings.DataExtension = std::move(extension);
  settings.DateFormat = std::move(date_format);
  settings.FieldOrder = std::move(field_order);
  return settings;
}

TextPriceLoad::TextPriceLoad() : run("", dir.path()) {
  run.graphics().SetMode(platform::ScreenMode::Graphics);
}

void TextPriceLoad::Write(std::string_view data_dir, std::string_view file_name, std::string_view contents) {
  std::string folder(data_dir);
  std::replace(folder.begin(), folder.end(), '\\', '/');
  dir.Write(folder + std::string(file_name), contents);
}

bool TextPriceLoad::Load(const Settings& settings, std::string data_dir, std::string file_name) {
  FileName = std::move(file_name);
  const std::string full_name = data_dir + FileName;
  std::string issue_name;
  chart::LoadState state{series, FileName, full_name, data_dir, issue_name};
  try {
    chart::LoadPriceSeries(chart::LoadEnvironment{run.console, settings, kChartBottomRow}, state);
  } catch (const platform::ProgramSwitch& to) {
    if (to.target != platform::ProgramId::Menu) throw;
    return false;
  }
  return true;
}

}  // namespace kes::data
