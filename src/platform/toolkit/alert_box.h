// Alert boxes: a modal window of lines of text with up to three buttons.
//
// The box's rows and columns are its inner area (the border lies around it).
// The lines, separated by "|" in `text` (a "|" at the very end closes the last
// line and starts none), are printed from row 1 in the style's print mode
// (PrintMode::Line left-aligned from column 1, PrintMode::Centred centred);
// the next-to-last row holds a line across the box and the last row the
// buttons, spread evenly in the order given. Lines that do not fit above the
// line are not shown. The box is black on light grey, its default button
// marked in white.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/palette.h"
#include "platform/toolkit/window.h"

namespace kes::toolkit {

inline constexpr Colours kAlertColours{platform::ega::kBlack, platform::ega::kLightGrey};
inline constexpr uint8_t kAlertHighlight = platform::ega::kWhite;

// Shows the box and returns the number (1..3) of the button pressed. No label
// gives one "OK" button; labels past the third are dropped. The button
// numbered `focus` starts with the focus and the default look, which Tab and
// Shift+Tab pass on round the buttons; Enter and Space press the focused
// button, a click presses the clicked one. Esc gives the number of the button
// labelled "Cancel" in any case of letters, or 0 when there is none. Rows
// outside 2..25 or columns outside 1..80 (or a first row or column past the
// last) give 0 at once, without a box.
int AlertBox(platform::Console& console, PrintMode style, std::string_view text, int row1, int col1, int row2, int col2,
             std::vector<std::string> labels = {}, int focus = 1);

// The lines of an alert text.
std::vector<std::string> AlertLines(std::string_view text);

}  // namespace kes::toolkit
