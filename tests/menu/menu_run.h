// The menu program run headless in a workspace of its own: on a console whose
// screen the tests read afterwards, or through kshot's runner with a stand-in
// chart program that notes what screen.dis held when it was started.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/headless_run.h"
#include "support/temp_dir.h"

namespace kes::test {

// How a run of the menu program stopped.
enum class MenuExit {
  WaitsForInput,  // the keys ran out while it waited
  Ended,
  ChartStarted,
  WindowClosed,
};

// Runs kmenu with `keys` in `dir` at once; the screen shows what it left.
struct MenuRun {
  MenuRun(const TempDir& dir, std::string_view keys);

  HeadlessRun run;
  MenuExit exit;

  const platform::TextCell& Cell(int row, int col) const { return run.console.screen().cell(row, col); }
  // `length` characters of row `row` from column `col`.
  std::string Text(int row, int col, int length) const;
  std::string Row(int row) const { return run.Row(row); }
};

// The stand-in for kgraph: it notes screen.dis and either ends or, as the
// chart program does after the failures that lead back to the main menu,
// starts kmenu again.
enum class ChartStandIn { Ends, BackToMenu };

struct MenuShot {
  int status = 0;
  std::string events;                      // kshot's event lines
  std::string errors;                      // its error output
  std::vector<std::string> chart_started;  // screen.dis at every start of the chart program
};

MenuShot ShootMenu(const TempDir& dir, const std::string& keys, ChartStandIn chart = ChartStandIn::Ends);

// The DCVALU line of the defaults and the screen.dis lines of the default
// colours with a chart type and return flag.
inline constexpr std::string_view kDefaultSettingsLine = " 14,M, 7, 21, 7, 7, 5, 9, 5, 1,DC,I,DCHLOVI,,,,\r\n";
std::string ScreenFileLine(int chart_type, int return_flag);

}  // namespace kes::test
