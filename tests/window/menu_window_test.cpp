// The menu program in a real window: kmenu on an Xvfb display of the test's
// own, a menu opened with a mouse click and an item chosen with keys, each
// screenshot equal to kshot's picture of the same input; the "Graphics" item
// then replaces kmenu by kgraph in the same process.
#include <gtest/gtest.h>


#include "platform/frame.h"
#include "platform/sdl/window_backend.h"
#include "shared/files/shared_files.h"
#include "support/screen_png.h"
#include "support/temp_dir.h"
#include "support/x_display.h"
#include "shown_screen.h"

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
  const std::string menu_window = display.FindWindow("KESTRELLA kmenu");
  display.Focus(menu_window);

  // The mouse pointer where kshot keeps it until a click: on cell (1, 1).
  const auto [x0, y0] = CellPoint(display, menu_window, 1, 1, 14);
  display.Run({"xdotool", "mousemove", "--window", menu_window, std::to_string(x0), std::to_string(y0)});
  EXPECT_EQ(ShownDifferences(display, menu_window, KshotFrame("")), "") << "the title window";

  // Enter takes the title window away; a click on "Graphics" opens its menu.
  display.PressKeys({"Return"});
  const auto [x1, y1] = CellPoint(display, menu_window, 1, 48, 14);
  display.Click(menu_window, x1, y1);
  EXPECT_EQ(ShownDifferences(display, menu_window, KshotFrame("{Enter}{Click 1 48}")), "") << "the Graphics menu";

  // Down to "Classic Bar Display" and Enter: kgraph replaces kmenu in the same process.
  display.PressKeys({"Down", "Return"});
  const std::string chart_window = display.FindWindow("KESTRELLA kgraph");
  EXPECT_EQ(ShownDifferences(display, chart_window, KshotFrame("{Enter}{Click 1 48}{Down}{Enter}")), "")
      << "the classic bar chart";
  EXPECT_EQ(dir.Read("demo/screen.dis"), FormatScreenFile(ScreenFile{12, 3, 15, 10, 1, 1}));
  EXPECT_EQ(dir.Read("demo/DCVALU"), settings);

  display.Focus(chart_window);
  display.PressKeys({"Escape"});
  EXPECT_EQ(program.WaitFor(kPatience), 0) << logs.Read("programs.log");
}

}  // namespace
}  // namespace kes::test
