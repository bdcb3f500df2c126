/*
 * Stores six screen values as one line of numbers and reads them back. Values fixes their order
 * for both directions, so changing it changes the file format.
 */
#include "shared/screen_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "shared/number_form.h"
#include "shared/text_items.h"

namespace kes {

namespace {

constexpr std::size_t kPrintZone = 14;

std::array<int16_t*, 6> Values(ScreenFile& v) {
  return {&v.TotalRangeColour, &v.DownRangeColour, &v.UpRangeColour, &v.ClosingPriceColour, &v.ChartType,
          &v.ReturnFlag};
}

// Out-of-range numbers are held at the nearest limit and raise nothing: 40000 becomes 32767.
int16_t ScreenNumber(double value) {
  constexpr double lo = std::numeric_limits<int16_t>::min();
  constexpr double hi = std::numeric_limits<int16_t>::max();
  return static_cast<int16_t>(std::clamp(std::nearbyint(value), lo, hi));
}

}  // namespace

std::string FormatScreenFile(const ScreenFile& values) {
  ScreenFile copy = values;
  std::string line;
  for (const int16_t* value : Values(copy)) {
    // Pads to the next multiple of 14: a 4-character line grows to (4 + 13) / 14 * 14 = 14.
    if (!line.empty()) line.resize((line.size() + kPrintZone - 1) / kPrintZone * kPrintZone, ' ');
    line += PrintedNumber(*value);
  }
  return line + "\r\n";
}

ScreenFile ParseScreenFile(std::string_view text) {
  ScreenFile values;
  ItemReader reader(text);
  for (int16_t* value : Values(values)) {
    if (reader.OnlyBlanksLeft()) {
      // A short text keeps the values read so far, but its return flag is forced to 0.
      values.ReturnFlag = 0;
      break;
    }
    *value = ScreenNumber(reader.ReadNumber());
  }
  return values;
}

// The last complete group of six wins; an incomplete one is dropped whole.
ScreenFile ParseScreenFileGroups(std::string_view text, const ScreenFile& start) {
  ScreenFile values = start;
  ItemReader reader(text);
  while (!reader.OnlyBlanksLeft()) {
    ScreenFile group;
    for (int16_t* value : Values(group)) {
      if (reader.OnlyBlanksLeft()) return values;
      *value = ScreenNumber(reader.ReadNumber());
    }
    values = group;
  }
  return values;
}

}  // namespace kes
