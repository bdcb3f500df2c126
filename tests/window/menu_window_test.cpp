// The menu program in a real window: kmenu on an Xvfb display of the test's
// own, a menu opened with a mouse click and an item chosen with keys, each
// screenshot equal to kshot's picture of the same input; the "Graphics" item
// then replaces kmenu by kgraph in the same process.
#include <gtest/gtest.h>

#include <thread>

#include "platform/frame.h"
#include "platform/sdl/window_backend.h"
#include "shared/files/shared_files.h"
#include "support/screen_png.h"
#include "support/temp_dir.h"
#include "support/x_display.h"

namespace kes::test {
namespace {

using namespace std::chrono_literals;

const std::filesystem::path kKmenu = KES_KMENU;
const std::filesystem::path kKshot = KES_KSHOT;

// The demo workspace: settings, symbol keys (STOCK on F1) and its price files.
void CopyDemo(const std::filesystem::path& to) {
  std::filesystem::copy(SourceFile("demo"), to, std::filesystem::copy_options::recursive);
}

// What kshot shows after `keys`, started with kmenu in a fresh copy of the demo.
std::vector<uint8_t> KshotFrame(const std::string& keys) {
  TempDir workspace;
  CopyDemo(workspace.path() / "demo");
  TempDir out;
  const std::filesystem::path png = out.path() / "shot.png";
  const ChildSetup setup{{}, {}, out.path() / "kshot.log"};
  const CommandResult result = RunCommand(
      {kKshot.string(), "--menu", "--dir", (workspace.path() / "demo").string(), "--keys", keys, "--png", png.string()},
      setup, 60s);
  if (result.status != 0) throw std::runtime_error("kshot failed: " + out.Read("kshot.log"));
  return ReadScreenPng(png);
}

// "" once the window shows the frame, else how it still differs after a while.
std::string WindowDifferences(const XDisplay& display, const std::string& window, const std::vector<uint8_t>& frame) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  std::string differences;
  do {
    const Area where = display.Geometry(window);
    const platform::WindowRect picture = platform::LetterboxRect(where.width, where.height);
    const Area shown{where.x + picture.x, where.y + picture.y, picture.width, picture.height};
    differences = DescribeDifferences(SampleScreen(display.Screenshot(), shown), frame);
    if (differences.empty()) break;
    std::this_thread::sleep_for(100ms);
  } while (std::chrono::steady_clock::now() < deadline);
  return differences;
}

// The window point in the middle of a cell of the 80 x 25 text screen.
std::pair<int, int> CellPoint(const XDisplay& display, const std::string& window, int row, int col) {
  const Area where = display.Geometry(window);
  const platform::WindowRect picture = platform::LetterboxRect(where.width, where.height);
  return {picture.x + ((col - 1) * 8 + 4) * picture.width / 640,
          picture.y + ((row - 1) * 14 + 7) * picture.height / 350};
}

TEST(MenuWindow, TheMenuInAWindowShowsWhatKshotShowsAndStartsTheChart) {
  if (!XDisplay::ToolsAvailable()) GTEST_SKIP() << "needs Xvfb, xdotool and xwd";
  TempDir dir;
  const std::filesystem::path workspace = dir.path() / "demo";
  CopyDemo(workspace);
  const std::string settings = dir.Read("demo/DCVALU");

  XDisplay display;
  ChildSetup setup = display.SetupFor(workspace);
  setup.environment["SDL_AUDIODRIVER"] = "dummy";
  TempDir logs;
  setup.log = logs.path() / "programs.log";
  Child program({kKmenu.string()}, setup);
  const std::string menu_window = display.FindWindow("KESTRELLA kmenu", 10s);
  display.Focus(menu_window);

  // The mouse pointer where kshot keeps it until a click: on cell (1, 1).
  const auto [x0, y0] = CellPoint(display, menu_window, 1, 1);
  display.Run({"xdotool", "mousemove", "--window", menu_window, std::to_string(x0), std::to_string(y0)});
  EXPECT_EQ(WindowDifferences(display, menu_window, KshotFrame("")), "") << "the title window";

  // Enter takes the title window away; a click on "Graphics" opens its menu.
  display.PressKeys({"Return"});
  const auto [x1, y1] = CellPoint(display, menu_window, 1, 48);
  display.Click(menu_window, x1, y1);
  EXPECT_EQ(WindowDifferences(display, menu_window, KshotFrame("{Enter}{Click 1 48}")), "") << "the Graphics menu";

  // Down to "Classic Bar Display" and Enter: kgraph replaces kmenu in the same process.
  display.PressKeys({"Down", "Return"});
  const std::string chart_window = display.FindWindow("KESTRELLA kgraph", 10s);
  EXPECT_EQ(WindowDifferences(display, chart_window, KshotFrame("{Enter}{Click 1 48}{Down}{Enter}")), "")
      << "the classic bar chart";
  EXPECT_EQ(dir.Read("demo/screen.dis"), FormatScreenFile(ScreenFile{12, 3, 15, 10, 1, 1}));
  EXPECT_EQ(dir.Read("demo/DCVALU"), settings);

  display.Focus(chart_window);
  display.PressKeys({"Escape"});
  EXPECT_EQ(program.WaitFor(10s), 0) << logs.Read("programs.log");
}

}  // namespace
}  // namespace kes::test
