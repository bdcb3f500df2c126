// The screen file screen.dis: the four chart colours, the chart type to draw
// and the flag saying that the menu program started the chart program.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kes {

struct ScreenFile {
  int16_t TotalRangeColour = 12;
  int16_t DownRangeColour = 3;
  int16_t UpRangeColour = 15;
  int16_t ClosingPriceColour = 10;
  int16_t ChartType = 0;
  int16_t ReturnFlag = 0;

  friend bool operator==(const ScreenFile&, const ScreenFile&) = default;
};

inline constexpr std::string_view kScreenFileName = "screen.dis";

// One line of six values, each "-" or a blank, the digits and a blank, in
// print zones of 14 characters; CR LF. The defaults make 73 characters.
std::string FormatScreenFile(const ScreenFile& values);

// The menu program's reading: six numbers over the defaults; a file that ends
// early leaves the missing values at their defaults and sets ReturnFlag to 0.
ScreenFile ParseScreenFile(std::string_view text);

// The chart program's reading: groups of six numbers until the end of the
// file, the last complete group winning; an incomplete group is ignored.
ScreenFile ParseScreenFileGroups(std::string_view text, const ScreenFile& start = {});

}  // namespace kes
