/*
 * Paints a fixed test picture in graphics mode, in which only the event count and the mouse
 * pointer vary between calls.
 */
#include "probe_screen.h"

#include <string>

namespace kes::test {

using platform::ColourWord;

void DrawProbeScreen(platform::Graphics& graphics, int events_seen, bool pointer_shown) {
  graphics.SetMode(platform::ScreenMode::Graphics);
  graphics.FillBox(20, 20, 219, 119, 4);
  graphics.FillBox(240, 20, 439, 119, 2);
  graphics.FillBox(460, 20, 619, 119, 9);
  graphics.Box(10, 10, 629, 339, 14);
  // The line ends in two of the corners, so the dots must come after it: (639, 0) ends as 12, not
  // 15.
  graphics.Line(0, 349, 639, 0, 15);
  graphics.Point(0, 0, 13);
  graphics.Point(639, 0, 12);
  graphics.Point(0, 349, 10);
  graphics.Point(639, 349, 11);
  graphics.GraphicsText(20, 5, "KESTRELLA window probe", ColourWord(1, 15));
  graphics.SetColour(11);
  graphics.Locate(22, 5);
  graphics.Print("events: " + std::to_string(events_seen));
  platform::Overlay& overlay = graphics.screen().overlay();
  overlay.caret_visible = true;
  overlay.caret_row = 30;
  overlay.caret_col = 40;
  // The pointer's cell is left alone here; a headless caller sets it afterwards.
  overlay.pointer_visible = pointer_shown;
  graphics.screen().NoteChange();
}

}  // namespace kes::test
