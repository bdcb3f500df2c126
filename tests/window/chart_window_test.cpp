// The chart program in a real window: kgraph draws a chart of real prices on
// an Xvfb display of the test's own, xdotool types the keys of the chart
// screen into its window, and each screenshot, read back to the 640 x 350
// screen, must equal kshot's picture of the same keys.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/frame.h"
#include "platform/sdl/window_backend.h"
#include "support/screen_png.h"
#include "support/temp_dir.h"
#include "support/x_display.h"
#include "shown_screen.h"

namespace kes::test {
namespace {

using namespace std::chrono_literals;

const std::filesystem::path kKgraph = KES_KGRAPH;
const std::filesystem::path kKshot = KES_KSHOT;

// One line of the shared data (Date,Open,High,Low,Close,Volume with ISO
// dates) in the "DC" layout of field order DCHLOVI: the yymmdd date, close,
// high, low, the volume in the field lettered O, and zeros for V and I.
std::string DcLine(const std::string& csv_line) {
  std::istringstream fields(csv_line);
  std::string date, open, high, low, close, volume;
  for (std::string* field : {&date, &open, &high, &low, &close}) std::getline(fields, *field, ',');
  std::getline(fields, volume);
  if (!volume.empty() && volume.back() == '\r') volume.pop_back();
  const std::string yymmdd = date.substr(2, 2) + date.substr(5, 2) + date.substr(8, 2);
  return yymmdd + " " + close + " " + high + " " + low + " " + volume + " 0 0\r\n";
}

// The settings, the symbol keys (STOCK on F1) and the stock's price file in
// the data directory DATA.
void WriteWorkspace(const TempDir& dir) {
  dir.Write("DCVALU", " 14,M, 7, 21, 7, 7, 5, 9, 5, 1,DC,I,DCHLOVI,DATA,,,\r\n");
  std::string keys = "STOCK\r\n";
  for (int i = 2; i <= 19; ++i) keys += "\r\n";
  dir.Write("dcsymbol", keys);
  std::ifstream csv(SharedData("stock2003.csv"));
  std::string line, prices;
  std::getline(csv, line);  // the heading
  while (std::getline(csv, line)) {
    if (!line.empty()) prices += DcLine(line);
  }
  ASSERT_FALSE(prices.empty()) << "no shared price data at " << SharedData("stock2003.csv");
  dir.Write("DATA/STOCK.DC", prices);
}

// The PNG file kshot writes after `keys` in the workspace.
std::string KshotPng(const std::filesystem::path& workspace, const std::string& keys) {
  TempDir out;
  const std::filesystem::path png = out.path() / "shot.png";
  const ChildSetup setup{{}, {}, out.path() / "kshot.log"};
  const CommandResult result =
      RunCommand({kKshot.string(), "--dir", workspace.string(), "--keys", keys, "--png", png.string()}, setup, 60s);
  if (result.status != 0) throw std::runtime_error("kshot failed: " + out.Read("kshot.log"));
  return out.Read("shot.png");
}

// What kshot shows after `keys` in the workspace.
std::vector<uint8_t> KshotFrame(const std::filesystem::path& workspace, const std::string& keys) {
  TempDir out;
  return ReadScreenPng(out.Write("shot.png", KshotPng(workspace, keys)));
}

// The same presses in xdotool's names and in the key notation of kshot.
struct Presses {
  std::vector<std::string> xdotool;
  std::string notation;
};

Presses Repeated(const std::string& xdotool, const std::string& notation, int times) {
  Presses p;
  for (int i = 0; i < times; ++i) {
    p.xdotool.push_back(xdotool);
    p.notation += notation;
  }
  return p;
}

Presses Joined(std::initializer_list<Presses> parts) {
  Presses all;
  for (const Presses& p : parts) {
    all.xdotool.insert(all.xdotool.end(), p.xdotool.begin(), p.xdotool.end());
    all.notation += p.notation;
  }
  return all;
}

TEST(ChartWindow, TheChartScreenInAWindowShowsWhatKshotShows) {
  if (!XDisplay::ToolsAvailable()) GTEST_SKIP() << "needs Xvfb, xdotool and xwd";
  TempDir workspace;
  ASSERT_NO_FATAL_FAILURE(WriteWorkspace(workspace));
  // The bar cursor five bars back and the price cursor three steps down for
  // the trendline's first point, fifteen bars further back and twelve steps
  // up for its second; then the help screen, and a key that takes it away.
  const struct {
    const char* name;
    Presses presses;
  } stages[] = {
      {"the chart as drawn", {}},
      {"cursors moved and a trendline drawn",
       Joined({Repeated("Left", "{Left}", 5), Repeated("Down", "{Down}", 3), Repeated("slash", "/", 1),
               Repeated("Left", "{Left}", 15), Repeated("Up", "{Up}", 12), Repeated("slash", "/", 1)})},
      {"the help screen", Repeated("BackSpace", "{Bksp}", 1)},
      {"the chart back after a key", Repeated("x", "x", 1)},
  };

  XDisplay display;
  ChildSetup setup = display.SetupFor(workspace.path());
  setup.environment["SDL_AUDIODRIVER"] = "dummy";
  TempDir logs;
  setup.log = logs.path() / "kgraph.log";
  Child kgraph({kKgraph.string()}, setup);
  const std::string window = display.FindWindow("KESTRELLA kgraph");
  display.Focus(window);

  std::string typed;
  for (const auto& stage : stages) {
    SCOPED_TRACE(stage.name);
    if (!stage.presses.xdotool.empty()) display.PressKeys(stage.presses.xdotool);
    typed += stage.presses.notation;
    EXPECT_EQ(ShownDifferences(display, window, KshotFrame(workspace.path(), typed)), "") << "keys " << typed;
  }
  display.PressKeys({"Escape"});
  EXPECT_EQ(kgraph.WaitFor(kPatience), 0) << logs.Read("kgraph.log");
}

TEST(ChartWindow, F12SavesTheScreenAsKshotWritesItInANewFileAndRingsWhenItCannot) {
  if (!XDisplay::ToolsAvailable()) GTEST_SKIP() << "needs Xvfb, xdotool and xwd";
  TempDir workspace;
  ASSERT_NO_FATAL_FAILURE(WriteWorkspace(workspace));
  workspace.Write("KS0001.PNG", "a picture of the user's");
  const Presses presses = Joined({Repeated("Left", "{Left}", 3), Repeated("ctrl+t", "^T", 1)});
  const std::string expected = KshotPng(workspace.path(), presses.notation);

  XDisplay display;
  ChildSetup setup = display.SetupFor(workspace.path());
  TempDir logs;
  // SDL's disk driver writes the sound to a file, opened at the first bell.
  const std::filesystem::path bell = logs.path() / "bell.raw";
  setup.environment["SDL_AUDIODRIVER"] = "disk";
  setup.environment["SDL_DISKAUDIOFILE"] = bell.string();
  setup.log = logs.path() / "kgraph.log";
  Child kgraph({kKgraph.string()}, setup);
  const std::string window = display.FindWindow("KESTRELLA kgraph - STOCK");
  display.Focus(window);
  display.PressKeys(presses.xdotool);
  // The program has drawn all it will for these keys once the window shows it.
  ASSERT_EQ(ShownDifferences(display, window, ReadScreenPng(logs.Write("expected.png", expected))), "");
  for (const std::string name : {"KS0002.PNG", "KS0003.PNG"}) {
    SCOPED_TRACE(name);
    display.PressKeys({"F12"});
    EXPECT_TRUE(WaitUntil([&] { return std::filesystem::exists(workspace.path() / name) &&
                                       workspace.Read(name) == expected; }))
        << "the saved screen is not kshot's picture of " << presses.notation;
  }
  EXPECT_EQ(workspace.Read("KS0001.PNG"), "a picture of the user's");
  EXPECT_EQ(ShownDifferences(display, window, ReadScreenPng(logs.path() / "expected.png")), "")
      << "saving changed the screen";
  EXPECT_FALSE(std::filesystem::exists(bell)) << "the bell rang";

  // With its directory gone the program has nowhere to save.
  std::filesystem::remove_all(workspace.path());
  display.PressKeys({"F12"});
  EXPECT_TRUE(WaitUntil([&] { return std::filesystem::exists(bell); })) << "no bell rang";
  display.PressKeys({"Escape"});
  EXPECT_EQ(kgraph.WaitFor(kPatience), 0) << logs.Read("kgraph.log");
  EXPECT_NE(logs.Read("kgraph.log").find("kgraph: cannot save the screen: cannot create KS0001.PNG: No such file or "
                                         "directory\n"),
            std::string::npos)
      << logs.Read("kgraph.log");
}

}  // namespace
}  // namespace kes::test
