// List boxes: a modal window centred on the screen below the menu bar with the
// texts one per row, shown from column 2 and cut at the box's width. It shows
// at most 20 rows and scrolls through longer lists; the marks 24 (up) and 25
// (down) on its right border show that more lies above or below, and a click
// on them scrolls by one row. The highlighted entry is drawn light grey on
// black, the rest black on light grey.
//
// Keys: Up, Down, PgUp, PgDn, Home and End move the highlight, a character
// moves it to the next entry beginning with that character (either case),
// Enter chooses the highlighted entry, Esc cancels. Mouse: a click on an entry
// chooses it, a click outside the box cancels.
#pragma once

#include <span>
#include <string>

#include "platform/console.h"

namespace kes::toolkit {

inline constexpr int kListBoxMinWidth = 14;
inline constexpr int kListBoxMaxWidth = 55;
inline constexpr int kListBoxMaxRows = 20;

// The 1-based index of the entry chosen, or 0 when the box was cancelled (or
// the list is empty, which shows no box). The inner width of the box is
// `width` kept within kListBoxMinWidth..kListBoxMaxWidth.
int ListBox(platform::Console& console, std::span<const std::string> texts, int width);

}  // namespace kes::toolkit
