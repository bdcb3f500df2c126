// Start-up of the chart program and the symbol choice: symbol keys, the symbol
// prompt and the path step.
#include "chart/start_up.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/control.h"
#include "platform/message_box.h"
#include "platform/palette.h"
#include "shared/files/shared_files.h"

namespace kes::chart {

namespace ega = platform::ega;

namespace {

using platform::ScreenMode;

// Guards the type read from the screen file: StartUp replaces a value outside these six by 0.
bool IsKnownChartType(int16_t type) {
  return type == chart_type::kCandlebar || type == chart_type::kBar || type == chart_type::kEquivolume ||
         type == chart_type::kFullScreenCandle || type == chart_type::kFullScreenBar ||
         type == chart_type::kFullScreenEquivolume;
}

// The pattern of the data directory's price files. An empty data path means
// the current directory, as it does for loading.
std::string SymbolPattern(const Settings& settings) {
  const std::string& path = settings.DataPath;
  if (path.empty()) return "*." + settings.DataExtension;
  const bool has_separator = path.back() == '\\' || path.back() == '/';
  // The separator is added only where the path lacks one: "C:\DATA" with the extension "DAT" gives
  // "C:\DATA\*.DAT".
  return path + (has_separator ? "" : "\\") + "*." + settings.DataExtension;
}

std::string Trimmed(std::string text) {
  const auto not_blank = [](unsigned char c) { return c != ' ' && c != '\t'; };
  // Text of blanks alone is emptied here, and the second erase then has nothing left to remove.
  text.erase(text.begin(), std::find_if(text.begin(), text.end(), not_blank));
  text.erase(std::find_if(text.rbegin(), text.rend(), not_blank).base(), text.end());
  return text;
}

std::string UpperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

void PrintAt(platform::Graphics& g, int row, int col, std::string_view text) {
  g.Locate(row, col);
  g.Print(text);
}

}  // namespace

void ClearWholeScreen(Chart& chart) {
  platform::Graphics& g = chart.console.graphics();
  // The viewport is reset first, because a clear held to a panel would leave the rest of the
  // screen standing.
  g.ResetViewport();
  g.ClearScreen();
}

void StartUp(Chart& chart) {
  platform::Files& files = chart.console.files();
  RemoveRewriteLeftovers(files);
  chart.console.graphics().SetMode(ScreenMode::Text43);
  chart.layout.Compute();
  chart.scale.ChartLeftX = 0;
  chart.scale.ChartRightX = 583;

  // OpeningFile names a file only while it is being read; a read that throws leaves it set, so it
  // still tells which file failed.
  chart.OpeningFile = FileBeingOpened::Settings;
  const std::string settings_text = files.ReadAll(kSettingsFileName);
  chart.OpeningFile = FileBeingOpened::None;
  chart.settings = ParseSettings(settings_text);

  chart.OpeningFile = FileBeingOpened::SymbolKeys;
  const std::string keys_text = files.ReadAll(kSymbolKeyFileName);
  chart.OpeningFile = FileBeingOpened::None;
  chart.keys = ParseSymbolKeys(keys_text);

  // This file may be absent; chart.screen_file then keeps the values it had.
  if (const auto screen_text = ReadIfPresent(files, kScreenFileName)) {
    chart.screen_file = ParseScreenFileGroups(*screen_text, chart.screen_file);
  }
  chart.ChartType = IsKnownChartType(chart.screen_file.ChartType) ? chart.screen_file.ChartType : 0;

  // The pattern is made from DataPath and DataExtension, so the list can be built only after the
  // settings are parsed.
  chart.symbols.Build(files, SymbolPattern(chart.settings));
  chart.SymbolKeyNumber = 1;
}

Step SymbolKeyStep(Chart& chart) {
  const int key = chart.SymbolKeyNumber;
  // Keys count from 1. A number outside the range leaves FileName as it was.
  if (key >= 1 && key <= SymbolKeys::kCount) chart.FileName = chart.keys.entry[key];
  if (chart.FileName.empty()) {
    ClearWholeScreen(chart);
    const std::array<std::string, 3> lines{"Problem - ticker symbol called is incorrect", "",
                                           "Press any key to continue"};
    platform::MessageBox(chart.console.graphics(), lines, ega::kBlue);
    chart.console.input().WaitKey();
    ClearWholeScreen(chart);
  } else {
    chart.FileName += "." + chart.settings.DataExtension;
  }
  // The other branch adds at least the ".", so an empty name here means that the message was
  // shown.
  return chart.FileName.empty() ? Step::SymbolPrompt : Step::Path;
}

Step SymbolPromptStep(Chart& chart) {
  platform::Graphics& g = chart.console.graphics();
  ClearWholeScreen(chart);
  PrintAt(g, chart.layout.ChartBottomRow - 10, 1, "This is the current Path ----" + chart.DataDir + "****");
  g.NewLine();
  g.SetColour(ega::kLightCyan);
  g.Print("Enter New Symbol or just Press <ENTER> to change the pathname and exit program");
  g.NewLine();
  g.SetColour(ega::kWhite);
  const std::string entry = UpperCase(Trimmed(chart.console.InputLine("Enter Ticker Symbol ")));
  g.ClearScreen();
  // Blanks alone count as no entry, since the text was trimmed first.
  if (entry.empty()) return Step::End;
  // No extension is added here, and Load follows without the path step, so DataDir stays as it
  // was.
  chart.FileName = entry;
  return Step::Load;
}

Step PathStep(Chart& chart) {
  platform::Graphics& g = chart.console.graphics();
  const std::string& path = chart.settings.DataPath;
  if (!path.empty()) {
    // A blank from the second character on refuses the path: in "C:\MY DATA" it is found at index
    // 5.
    if (path.find(' ', 1) != std::string::npos) {
      PrintAt(g, 14, 10, "You entered the pathname incorrectly; please check it                ");
      g.SetColour(ega::kRed);
      PrintAt(g, chart.layout.ChartBottomRow + 1, 10, "              ******  Press any key to continue!  *****");
      g.SetColour(ega::kWhite);
      chart.console.input().WaitKey();
      platform::SwitchProgram(platform::ProgramId::Menu);
    }
    // DataDir ends in "\" so that a file name can be appended directly. An empty path skips this
    // and leaves DataDir unchanged.
    chart.DataDir = path.back() == '\\' ? path : path + "\\";
  }
  const int bottom = chart.layout.ChartBottomRow;
  g.SetMode(ScreenMode::Graphics);
  g.SetViewport(0, 8 * bottom, 639, 349, false);
  g.ClearScreen();
  const platform::GraphicsStateSaver saver(g);
  g.SetColour(ega::kLightGreen);
  PrintAt(g, bottom + 3, 10, std::string(70, ' '));
  PrintAt(g, bottom + 3, 5, "******  CALCULATING / GRAPHING DATA  for  Symbol: " + chart.DisplayName() + "  ******");
  return Step::Load;
}

}  // namespace kes::chart
