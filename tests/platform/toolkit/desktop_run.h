// A headless console on the menu program's text screen, covered with a
// desktop pattern (a dot at every fourth column of every other row, white on
// blue) so that what a window covers and puts back can be checked.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/screen.h"
#include "support/headless_run.h"

namespace kes::test {

struct DesktopRun : HeadlessRun {
  explicit DesktopRun(std::string_view keys = {}) : HeadlessRun(keys) {
    graphics().SetMode(platform::ScreenMode::Text25);
    for (int row = 1; row <= 25; ++row) {
      for (int col = 1; col <= 80; ++col) {
        const bool dot = row % 2 == 0 && col % 4 == 2;
        screen().WriteCell(row, col, dot ? 250 : ' ', 15, 1);
      }
    }
  }

  // Everything a window could change: the pixels and the text record.
  struct Snapshot {
    std::vector<uint8_t> pixels;
    std::vector<std::string> rows;
    std::vector<uint8_t> colours;
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot Take() const {
    Snapshot shot;
    const platform::Screen& s = console.screen();
    shot.pixels.assign(s.pixels().begin(), s.pixels().end());
    for (int row = 1; row <= 25; ++row) {
      shot.rows.push_back(s.RowText(row));
      for (int col = 1; col <= 80; ++col)
        shot.colours.push_back(static_cast<uint8_t>(s.cell(row, col).fg << 4 | s.cell(row, col).bg));
    }
    return shot;
  }
  // `length` characters of row `row` from column `col`.
  std::string Text(int row, int col, int length) const { return console.screen().RowText(row).substr(col - 1, length); }
};

}  // namespace kes::test
