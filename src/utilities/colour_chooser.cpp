// "User Defined Colors": the four chart colours of screen.dis, chosen one
// after the other from a bar of the fifteen palette colours with an edit
// field whose length selects the colour.
#include <array>
#include <optional>

#include "menu/core/record_files.h"
#include "platform/palette.h"
#include "platform/toolkit/event_loop.h"
#include "utilities/utilities.h"
#include "utilities/utility_support.h"

namespace kes::utilities {

namespace ega = platform::ega;

namespace {

using toolkit::ButtonState;
using toolkit::PrintMode;
using toolkit::WindowEventCode;

// Fields and buttons are numbered apart, so field 1 and button 1 do not clash.
constexpr int kLengthField = 1;
constexpr int kSet = 1;
constexpr int kCancel = 2;
constexpr int kColours = 15;
constexpr uint8_t kFullBlock = 219;

// The member pointer lets one loop read and set any of the four colours in a ScreenFile.
struct ColourChoice {
  std::string_view title;
  int16_t ScreenFile::*colour;
};

// The windows come in this order. DrawChoice prints the 4 of "of 4" as fixed text, so a change in
// the number of entries must be made there too.
constexpr std::array kChoices{
    ColourChoice{"Select Total Daily Range Color:", &ScreenFile::TotalRangeColour},
    ColourChoice{"Select Down Range Color:", &ScreenFile::DownRangeColour},
    ColourChoice{"Select Up Range Color:", &ScreenFile::UpRangeColour},
    ColourChoice{"Select Closing Price Color:", &ScreenFile::ClosingPriceColour},
};

// How one window of the chooser finished.
enum class Finish {
  Set,     // with "Set", or with Enter in the field
  Cancel,  // with "Cancel": the colour stays
  Escape,  // the whole run is given up
};

// The focus goes round field, "Set", "Cancel" with Tab and Shift+Tab alike.
enum class Focused { Field, Set, Cancel };

Focused Next(Focused focus) {
  switch (focus) {
    case Focused::Field: return Focused::Set;
    case Focused::Set: return Focused::Cancel;
    case Focused::Cancel: return Focused::Field;
  }
  return Focused::Field;
}

void PrintAt(toolkit::Window& window, int row, int col, std::string_view text) {
  window.Locate(row, col);
  window.Print(text, PrintMode::Inline);
}

// Keeps the low four bits, so that a number outside 0 to 15 still gives a palette colour: 17 gives
// 1.
uint8_t PaletteColour(int16_t colour) { return static_cast<uint8_t>(colour & 0x0F); }

// The focused button has the default look; with the focus in the field it is
// "Set", which Enter there stands for.
void ShowFocus(toolkit::Window& window, Focused focus) {
  window.SetButtonState(kSet, focus == Focused::Cancel ? ButtonState::Normal : ButtonState::Default);
  window.SetButtonState(kCancel, focus == Focused::Cancel ? ButtonState::Default : ButtonState::Normal);
}

// Draws one window afresh; number counts from 1. The heading, the title and the block after
// "Default Color is: " appear in the colour held so far, so the user sees what Cancel keeps.
void DrawChoice(toolkit::Window& window, int number, const ColourChoice& choice, int16_t colour) {
  window.Clear();
  window.SetTextColours(PaletteColour(colour), ega::kBlack);
  PrintAt(window, 1, 14, "Window " + SignedText(number) + " of 4");
  PrintAt(window, 2, 6, choice.title);
  for (int c = 1; c <= kColours; ++c) {
    window.SetTextColours(static_cast<uint8_t>(c), ega::kBlack);
    // Colour c stands in column 13 + c and the field below starts in column 13, so after n
    // characters the cursor is under colour n: 4 blanks put it in column 17, under colour 4.
    PrintAt(window, 4, 13 + c, std::string(1, static_cast<char>(kFullBlock)));
  }
  // Opened empty, because the length of its text is the choice; a text put in beforehand would
  // count as a colour picked.
  window.OpenEditField(kLengthField, "", 5, 13, {ega::kLightGrey, ega::kBlack}, 16, 16);
  window.SetTextColours(ega::kLightGrey, ega::kBlack);
  window.HorizontalLine(13);
  window.OpenButton(kSet, ButtonState::Default, "Set", 14, 10);
  window.OpenButton(kCancel, ButtonState::Normal, "Cancel", 14, 22);
  PrintAt(window, 6, 6, "Default Color is: ");
  constexpr std::array<std::string_view, 5> kHelp{"Use SpaceBar/BackSpace to position", " cursor under color wanted.",
                                                  "Use Tab to toggle between color", " selection area and Buttons.",
                                                  "(Select Cancel for default Color.)"};
  for (std::size_t i = 0; i < kHelp.size(); ++i) PrintAt(window, 8 + static_cast<int>(i), 2, kHelp[i]);
  window.SetTextColours(PaletteColour(colour), ega::kBlack);
  PrintAt(window, 6, 24, std::string(1, static_cast<char>(kFullBlock)));
  window.SetTextColours(ega::kLightGrey, ega::kBlack);
}

// Runs the window again, with the focus kept here, until an event ends it. A click goes by the
// button hit, Enter and Space by the focus. The text in the field is left for the caller to read.
Finish RunChoice(toolkit::Window& window) {
  Focused focus = Focused::Field;
  for (;;) {
    ShowFocus(window, focus);
    const toolkit::Focus toolkit_focus = focus == Focused::Field ? toolkit::Focus{.edit_field = kLengthField}
                                         : focus == Focused::Set ? toolkit::Focus{.button = kSet}
                                                                 : toolkit::Focus{.button = kCancel};
    const toolkit::WindowEvent event = toolkit::RunWindow(window, toolkit_focus);
    switch (event.code) {
      case WindowEventCode::ButtonPressed: return event.button == kSet ? Finish::Set : Finish::Cancel;
      case WindowEventCode::Enter:
      case WindowEventCode::Space: return focus == Focused::Cancel ? Finish::Cancel : Finish::Set;
      case WindowEventCode::Tab:
      case WindowEventCode::ShiftTab: focus = Next(focus); break;
      case WindowEventCode::EditFieldChosen: focus = Focused::Field; break;
      case WindowEventCode::Escape: return Finish::Escape;
      default: break;
    }
  }
}

}  // namespace

// Works on a copy of the colours, so that Escape in a later window also drops those set in earlier
// ones, while Cancel leaves just its own colour alone. The copy also carries the fields no window
// changes, so they are kept when the whole is written back.
void ChooseColours(MenuState& state) {
  menu::LoadColourFile(state);
  ScreenFile chosen = state.colour_file;
  bool changed = false;
  {
    toolkit::Window window(state.console, toolkit::WindowSpec{.top = 8,
                                                              .left = 20,
                                                              .bottom = 21,
                                                              .right = 60,
                                                              .text = {ega::kLightGrey, ega::kBlack},
                                                              .border = {ega::kLightGrey, ega::kBlack},
                                                              .highlight = ega::kWhite,
                                                              .title = "Change Color"});
    for (std::size_t k = 0; k < kChoices.size(); ++k) {
      int16_t& colour = chosen.*kChoices[k].colour;
      DrawChoice(window, static_cast<int>(k) + 1, kChoices[k], colour);
      const Finish finish = RunChoice(window);
      if (finish == Finish::Escape) return;
      const std::size_t length = window.EditFieldText(kLengthField).size();
      // Set with an empty field keeps the colour, as Cancel does, so colour 0 cannot be chosen
      // here.
      if (finish == Finish::Set && length > 0) {
        // The length is the colour number, whatever the characters are: 4 of them give colour 4,
        // and 16 are held to 15.
        colour = static_cast<int16_t>(std::min<std::size_t>(length, kColours));
        changed = true;
      }
    }
  }
  if (!changed) return;
  // The state takes the copy first, since WriteColourFile is handed nothing but the state.
  state.colour_file = chosen;
  menu::WriteColourFile(state);
}

}  // namespace kes::utilities
