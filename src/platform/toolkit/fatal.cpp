/*
 * Blanks the whole screen in one plain colour pair, writes the message at its top left corner and
 * ends the program. The pointer and the caret go first, so neither is left showing over the
 * message.
 */
#include "platform/toolkit/fatal.h"

#include "platform/control.h"
#include "platform/palette.h"
#include "platform/toolkit/text_cells.h"

namespace kes::toolkit {

namespace ega = platform::ega;

void EndWithToolkitFault(platform::Screen& screen, std::string_view message) {
  constexpr Colours kPlain{ega::kLightGrey, ega::kBlack};
  screen.overlay().pointer_visible = false;
  screen.overlay().caret_visible = false;
  FillBlank(screen, {1, 1, screen.rows(), platform::Screen::kColumns}, kPlain);
  WriteText(screen, 1, 1, message, kPlain);
  platform::EndProgram();
}

}  // namespace kes::toolkit
