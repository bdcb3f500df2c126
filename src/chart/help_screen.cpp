// Backspace: the help screen. It lists every function of the chart screen
// with its key, drawn over the saved chart screen and taken away again.
#include "chart/help_screen.h"

#include <array>
#include <string>
#include <string_view>

#include "chart/start_up.h"
#include "platform/graphics.h"
#include "platform/palette.h"

namespace kes::chart {

namespace ega = platform::ega;

namespace {

// The lines as the program has always shown them, misnumbered line 30 and the
// stale keys of lines 28 and 33 included; the key table decides what a key does.
constexpr std::array<std::string_view, 42> kHelpLines{
    " 1.  Adds extra datapoint to graph..................................^A",
    " 2.  ADX.............................................................a",
    " 3.  Buying pressure 1 day closing basis............................^B",
    " 4.  Buying pressure 2 day closing basis............................^Z",
    " 5.  Buying pressure 1 day daily range..............................^J",
    " 6.  Changes moving average.........................................^M",
    " 7.  Chaikin Indicator...............................................C",
    " 8.  Daily range centered around close..............................^F",
    " 9.  Daily range centered around midpoint...........................^E",
    " 10. Daily range centered around open...............................^R",
    " 11. Determines open to close daily range...........................^Q",
    " 12. Differenced data from close to close & previous close to open..^D",
    " 13. Frequency histogram of daily ranges............................^G",
    " 14. How did the past weekdays trade relative to the open?...........r",
    " 15. How did the past weekdays trade relative to the close?..........f",
    " 16. MACD...........................................................^T",
    " 17. Midpoint to midpoint difference................................^K",
    " 18. Multiple Moving Averages (triple crossover).....................X",
    " 19. Number of opening price repeats in 10 days.....................^N",
    " 20. Parabolic (SAR - Stop and Reverse)..............................P",
    " 21. Price Volatility from Opening Price.............................o",
    " 22. Prints statistics..............................................^P",
    " 23. Random Walk Index...............................................i",
    " 24. ROC- rate of change............................................^O",
    " 25. RSI- relative strength index...................................^I",
    " 26. Spread.........................................................^L",
    " 27. Stochastic.....................................................^S",
    " 28. Tendency of market to stay in trend............................^H",
    " 29. Toggles Statistics on/off......................................^Y",
    " 20. Up-down volatility.............................................^U",
    " 31. Volatility.....................................................^X",
    " 32. Volume & open interest.........................................^V",
    " 33. Weekly Chart...................................................^\\",
    "34. Weekday Analysis:    Closing Basis= f       Opening Basis= r     ",
    " 35. William's on balance volume....................................^W",
    " 36. William's %R....................................................%",
    "   ALT+s - Shell to DOS        Enter/Return-  changes Moving Average ",
    "   ALT+d - Enter Multiple Directories                                ",
    "   Arrow Keys- (left & right)  reviews price history                 ",
    "   Arrow Keys- (up & down)  identifies price level                   ",
    "   / key- activates trendline function; press twice to draw line     ",
    "Press any key to continue - Escape to exit Graphics - ^ = Control Key",
};

// One word holds both colours, background first and text second.
constexpr uint16_t kWhiteOnBlue = platform::ColourWord(ega::kBlue, ega::kWhite);

}  // namespace

// Saves the chart screen, draws the help over it, waits for a key and puts the chart back. The
// key's action returns no step, so the loop carries on without preparing the chart again; the
// restored picture is all that brings the chart back, and chart data is left untouched.
void ShowHelpScreen(Chart& chart) {
  platform::Console& console = chart.console;
  platform::Graphics& g = console.graphics();
  // Must run before the clear, or the empty screen would be saved and later restored in place of
  // the chart. The patch belongs to the console and Restore names no area, so nothing between the
  // two calls may save another one.
  console.patch().Save(1, 0, 80, 349);
  ClearWholeScreen(chart);
  // The index counts from 0 and the screen rows from 1: entry 0 goes on row 1 and entry 41, the
  // last, on row 42. A line added to the table takes one more row at the bottom.
  for (std::size_t i = 0; i < kHelpLines.size(); ++i) {
    // The table holds constant views, so each line is copied into a string that can be padded.
    std::string line(kHelpLines[i]);
    // Brings every line to exactly 80 characters so that the blue background runs across the full
    // width: a line of 70 characters gets 10 spaces. A line longer than 80 would be cut off at the
    // end.
    line.resize(80, ' ');
    g.GraphicsText(static_cast<int>(i) + 1, 1, line, kWhiteOnBlue);
  }
  // The key is read and dropped, so it does not reach the chart loop. Escape pressed here closes
  // the help only; it takes a second Escape, at the chart, to quit.
  console.input().WaitKey();
  // Takes the help text away first, so the saved picture is put back on an empty screen.
  ClearWholeScreen(chart);
  console.patch().Restore();
}

}  // namespace kes::chart
