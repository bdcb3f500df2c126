// The pixels and the whole text record of a screen, to tell whether a key
// changed anything.
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/screen.h"

namespace kes::test {

struct ScreenSnapshot {
  std::vector<uint8_t> pixels;
  std::vector<std::tuple<uint8_t, uint8_t, uint8_t, bool>> cells;  // ch, fg, bg, written
  bool operator==(const ScreenSnapshot&) const = default;
};

inline ScreenSnapshot Snapshot(const platform::Screen& screen) {
  ScreenSnapshot s{{screen.pixels().begin(), screen.pixels().end()}, {}};
  for (int row = 1; row <= platform::Screen::kMaxRows; ++row) {
    for (int col = 1; col <= platform::Screen::kColumns; ++col) {
      const platform::TextCell& c = screen.cell(row, col);
      s.cells.emplace_back(c.ch, c.fg, c.bg, c.written);
    }
  }
  return s;
}

}  // namespace kes::test
