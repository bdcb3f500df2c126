/*
 * Makes small text price files, has the text reader load them and turns the slots of the series
 * into values to compare. Lines are joined into one text, Write puts it under the directory of the
 * TextPriceLoad, and Load reads it back through platform files rooted there. Both calls must get
 * the same directory and file name.
 */
#include "text_price_load.h"

#include <algorithm>

#include "data/price_loader.h"
#include "platform/files.h"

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

std::vector<std::string> NumberedLines(int count) {
  std::vector<std::string> lines;
  for (int k = 1; k <= count; ++k) {
    lines.push_back(std::to_string(k) + " " + std::to_string(k) + ".5 " + std::to_string(k + 1) + " " +
                    std::to_string(k - 1) + " " + std::to_string(k) + " " + std::to_string(10 * k) + " " +
                    std::to_string(20 * k));
  }
  return lines;
}

Settings TextSettings(std::string extension, std::string date_format, std::string field_order) {
  Settings settings;
  settings.DataExtension = std::move(extension);
  settings.DateFormat = std::move(date_format);
  settings.FieldOrder = std::move(field_order);
  return settings;
}

void TextPriceLoad::Write(std::string_view data_dir, std::string_view file_name, std::string_view contents) {
  std::string folder(data_dir);
  std::replace(folder.begin(), folder.end(), '\\', '/');
  dir.Write(folder + std::string(file_name), contents);
}

SeriesLoad TextPriceLoad::Load(const Settings& settings, std::string_view data_dir, std::string_view file_name) const {
  const std::string full_name = std::string(data_dir) + std::string(file_name);
  const platform::Files files(dir.path(), platform::DriveMap());
  return LoadTextPriceFile(files, TextPriceRequest{file_name, full_name, settings});
}

}  // namespace kes::data
