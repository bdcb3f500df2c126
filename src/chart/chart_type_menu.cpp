// The chart type menu of the accent key: six types in a small box at the top
// left of the chart; the chosen type is written to screen.dis and drawn.
#include "chart/chart_type_menu.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/palette.h"
#include "shared/files/shared_files.h"

namespace kes::chart {

namespace ega = platform::ega;

namespace {

using platform::ColourWord;
using platform::Key;

constexpr std::array<std::string_view, 6> kItems{"Candlebar", "Bar", "Equivolume", "FSCandle", "FSBar", "FSEquiv"};
constexpr int kFirstItemRow = 3;
constexpr int kItemColumn = 2;
constexpr std::size_t kItemWidth = 14;  // the highlight runs to the box's right edge
constexpr uint8_t kMenuColour = ega::kYellow;

// The menu's box in pixels, and the byte columns that hold it.
constexpr int kLeft = 2, kTop = 7, kRight = 128, kBottom = 64;
constexpr int kFirstByteColumn = kLeft / 8 + 1, kLastByteColumn = kRight / 8 + 1;

// Rows 0..2 are the normal types, 3..5 their full-screen variants.
int ItemOfType(int16_t type) {
  const int item = chart_type::IsFullScreen(type) ? type - 10 + 3 : type;
  return item >= 0 && item < static_cast<int>(kItems.size()) ? item : 0;
}

int16_t TypeOfItem(int item) { return static_cast<int16_t>(item >= 3 ? item - 3 + 10 : item); }

void DrawItem(platform::Graphics& g, int item, bool current) {
  std::string text(kItems[item]);
  text.resize(kItemWidth, ' ');
  g.GraphicsText(kFirstItemRow + item, kItemColumn, text,
                 current ? ColourWord(kMenuColour, ega::kBlack) : ColourWord(ega::kBlack, kMenuColour));
}

void DrawMenu(platform::Graphics& g, int current) {
  g.Box(kLeft, kTop, kRight, kBottom, ega::kWhite);
  g.FillBox(kLeft + 1, kTop + 1, kRight - 1, kBottom - 1, ega::kBlack);
  g.GraphicsText(2, 4, "CHART TYPE", ColourWord(ega::kBlack, kMenuColour));
  for (int item = 0; item < static_cast<int>(kItems.size()); ++item) DrawItem(g, item, item == current);
}

// Up and Down move the highlight round the six items; Enter answers the
// highlighted type, Esc the cancelled answer 9.
int16_t ChooseType(Chart& chart) {
  platform::Graphics& g = chart.console.graphics();
  int current = ItemOfType(chart.ChartType);
  DrawMenu(g, current);
  const int count = static_cast<int>(kItems.size());
  for (;;) {
    const Key key = chart.console.input().WaitKey();
    if (key == Key::Char(platform::ascii::kEnter)) return TypeOfItem(current);
    if (key == Key::Char(platform::ascii::kEscape)) return chart_type::kCancelled;
    const bool up = key == Key::Extended(platform::scan::kUp);
    if (!up && key != Key::Extended(platform::scan::kDown)) continue;
    DrawItem(g, current, false);
    current = (current + (up ? count - 1 : 1)) % count;
    DrawItem(g, current, true);
  }
}

// The colours and the sixth number stay as they were read.
void RecordChartType(Chart& chart) {
  chart.screen_file.ChartType = chart.ChartType;
  WriteScreenFile(chart.console.files(), chart.screen_file);
}

// The old chart's lower part makes way for the working message.
void ShowRedrawing(Chart& chart, int16_t previous_type) {
  platform::Graphics& g = chart.console.graphics();
  const platform::GraphicsStateSaver saver(g);
  g.SetViewport(0, chart.scale.PriceBottomY + 1, platform::Screen::kWidth - 1, platform::Screen::kHeight - 1, false);
  g.ClearViewport();
  g.ResetViewport();
  g.SetColour(ega::kLightGreen);
  g.Locate(chart_type::IsFullScreen(previous_type) ? 41 : chart.layout.ChartBottomRow + 3, 5);
  g.Print("******  CALCULATING / GRAPHING DATA  for  Symbol: " + chart.DisplayName() + "  ******");
}

}  // namespace

// An equivolume chart cut the series to its boxes, so the next type is drawn
// from the file loaded again.
std::optional<Step> ChartTypeMenu(Chart& chart) {
  const int16_t previous_type = chart.ChartType;
  platform::ScreenPatch& patch = chart.console.patch();
  patch.Save(kFirstByteColumn, kTop, kLastByteColumn, kBottom);
  const int16_t answer = ChooseType(chart);
  if (answer != chart_type::kCancelled) {
    chart.ChartType = answer;
    RecordChartType(chart);
  }
  patch.Restore();
  if (answer == chart_type::kCancelled) return std::nullopt;
  ShowRedrawing(chart, previous_type);
  if (chart.equivolume.ready) {
    chart.equivolume.ready = false;
    return Step::Load;
  }
  return Step::Prepare;
}

}  // namespace kes::chart
