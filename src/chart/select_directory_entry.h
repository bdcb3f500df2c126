#pragma once

#include <cstdint>

#include "chart/chart_state.h"

namespace kes::chart {

// Alt+1..Alt+7: entry `n` of DATA.DIR (its last line when the file is
// shorter) becomes DataExtension, DataPath and FieldOrder, and a non-empty
// path the data directory; the message row says so. Without DATA.DIR, or for
// an unused entry, nothing changes and the message row says that no other
// directories are on file. True when an entry was selected.
bool SelectDirectoryEntry(Chart& chart, int16_t n);

}  // namespace kes::chart
