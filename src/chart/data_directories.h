// The chart program's side of the directory list DATA.DIR: the table of the
// seven entries, edited in place over the top of the chart screen, and the
// choice of one entry as the current extension, data directory and field order.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#include "chart/chart_state.h"
#include "platform/console.h"
#include "platform/files.h"

namespace kes::chart {

// The size of the file or directory of that name, hidden ones included, or -1
// when nothing of that name exists. A size beyond 32 bits reads as the largest
// 32-bit size, so that a huge file never passes for a missing one.
inline int32_t FileProbe(const platform::Files& files, std::string_view name) {
  return static_cast<int32_t>(std::min<int64_t>(files.Probe(name), std::numeric_limits<int32_t>::max()));
}

// Alt+D: the table of the seven entries over the top of the chart screen. The
// arrow keys choose a cell, typing replaces its text, Backspace takes back the
// last character typed, and Esc puts the chart screen back and writes all
// seven entries to DATA.DIR.
void DirectoryTableScreen(platform::Console& console);

// Alt+1..Alt+7: entry `n` of DATA.DIR (its last line when the file is
// shorter) becomes DataExtension, DataPath and FieldOrder, and a non-empty
// path the data directory; the message row says so. Without DATA.DIR, or for
// an unused entry, nothing changes and the message row says that no other
// directories are on file. True when an entry was selected.
bool SelectDirectoryEntry(Chart& chart, int16_t n);

}  // namespace kes::chart
