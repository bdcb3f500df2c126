// Alt+1..Alt+7: one entry of DATA.DIR becomes the current extension, data
// directory and field order; they take effect with the next load.
#include "chart/select_directory_entry.h"

#include <string>
#include <string_view>

#include "platform/palette.h"
#include "shared/directory_list.h"
#include "shared/number_form.h"
#include "shared/text_items.h"

namespace kes::chart {

namespace ega = platform::ega;

namespace {

// The entries of the file are read in order up to entry n, so a number beyond
// the file's last line gives its last line. A text ends at a comma or a line
// end; texts missing at the end of the file are empty.
DirectoryEntry EntryUpTo(std::string_view text, int n) {
  ItemReader reader(text);
  DirectoryEntry entry;
  for (int line = 1; line <= n && !reader.AtEnd(); ++line) {
    entry.extension = reader.ReadText(Quotes::Kept);
    entry.path = reader.AtEnd() ? std::string() : reader.ReadText(Quotes::Kept);
    entry.field_order = reader.AtEnd() ? std::string() : reader.ReadText(Quotes::Kept);
  }
  return entry;
}

void ShowOnMessageRow(Chart& chart, int col, uint8_t colour, std::string_view text) {
  platform::Graphics& g = chart.console.graphics();
  const int row = chart.layout.ChartBottomRow + 2;
  g.Locate(row, 1);
  g.Print(std::string(80, ' '));
  const platform::GraphicsStateSaver saver(g);
  g.SetColour(colour);
  g.Locate(row, col);
  g.Print(text);
}

}  // namespace

// An unused entry is refused like a missing file: taking its empty extension
// and field order would leave no price file that the next load could read.
bool SelectDirectoryEntry(Chart& chart, int16_t n) {
  const platform::Files& files = chart.console.files();
  const DirectoryEntry entry = files.Probe(kDirectoryListFileName) < 0
                                   ? DirectoryEntry{}
                                   : EntryUpTo(files.ReadAll(kDirectoryListFileName), n);
  if (entry.unused()) {
    ShowOnMessageRow(chart, 14, ega::kLightMagenta, "No other Directories nor Extension Names are on file");
    return false;
  }
  Settings& settings = chart.settings;
  settings.DataExtension = entry.extension;
  settings.DataPath = entry.path;
  settings.FieldOrder = entry.field_order;
  ShowOnMessageRow(chart, 1, ega::kYellow,
                   "***** #" + PrintedNumber(n) + "Extension, Directory Name, & Record Order was selected  *****");
  const std::string& path = settings.DataPath;
  if (!path.empty()) chart.DataDir = path.back() == '\\' ? path : path + "\\";
  return true;
}

}  // namespace kes::chart
