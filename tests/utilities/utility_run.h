// One data utility run headless in a workspace of its own: the drive map of
// the workspace's DRIVES file, a date of today chosen by the test, and a
// backend that notes what the screen showed while the utility worked without
// asking for input.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "menu/core/menu_state.h"
#include "platform/console.h"
#include "platform/headless/headless_backend.h"
#include "support/temp_dir.h"

namespace kes::test {

// A cell range of the screen whose text is followed through the run.
struct Watch {
  int row;
  int col;
  int length;
};

class RecordingBackend : public platform::HeadlessBackend {
 public:
  RecordingBackend(std::string_view keys, CalendarDate today);

  std::optional<platform::InputEvent> PollEvent(const platform::Screen& screen) override;
  platform::InputEvent WaitEvent(const platform::Screen& screen) override;
  std::optional<platform::InputEvent> WaitEventFor(const platform::Screen& screen, int milliseconds) override;
  void ShowProgress(const platform::Screen& screen) override;
  bool WatchesDrawing() const override { return true; }

  // Called with the screen whenever the program asks for input, as a user
  // who reads the screen and acts (changes a disk) before typing.
  std::function<void(const platform::Screen&)> before_input;
  // The texts a watched range showed, each change noted once, in order.
  void AddWatch(Watch watch) { watches_[{watch.row, watch.col, watch.length}]; }
  const std::vector<std::string>& Watched(Watch watch) const {
    return watches_.at({watch.row, watch.col, watch.length});
  }
  // The rows of the screen at every timed wait (one second or a key).
  const std::vector<std::vector<std::string>>& timed_waits() const { return timed_waits_; }

 private:
  void BeforeInput(const platform::Screen& screen);

  std::map<std::tuple<int, int, int>, std::vector<std::string>> watches_;
  std::vector<std::vector<std::string>> timed_waits_;
};

// How a run stopped.
enum class RunEnd {
  Returned,       // the utility came back to the menu
  WaitsForInput,  // the keys ran out while it waited
  ProgramEnded,   // the program ended
};

struct UtilityRun {
  UtilityRun(const TempDir& dir, std::string_view keys, CalendarDate today = {1993, 1, 8});

  // Loads the settings and the colour file as the menu program's start-up
  // does, then runs `utility` with the keys.
  RunEnd Run(const std::function<void(menu::MenuState&)>& utility);

  std::string Row(int row) const { return console.screen().RowText(row); }
  std::string Text(int row, int col, int length) const;

  RecordingBackend backend;
  platform::Console console;
  menu::MenuState state;
};

// The lines of a centred alert box's text rows from `row` on, blanks round
// each line removed, between the columns `left` and `right` of its inner area.
std::vector<std::string> BoxLines(const UtilityRun& run, int row, int count, int left, int right);

// A price file's text from lines: each ended by CR LF.
std::string CrLf(std::initializer_list<std::string_view> lines);

// The DCVALU line of the defaults with these fields changed.
struct SettingsChange {
  std::string data_path{};
  std::string backup_path{};
  std::string daily_path{};
  std::string extension = "DC";
  std::string date_format = "I";
  std::string field_order = "DCHLOVI";
};
std::string SettingsLine(const SettingsChange& change);

}  // namespace kes::test
