#include "platform/graphics.h"
#include "platform/line_pixels.h"

namespace kes::platform {

namespace {

// Bits 3 and 4 of the EGA graphics controller's data rotate / function select
// register choose how a written colour meets the latched screen contents.
uint8_t Combine(uint8_t old_colour, uint8_t colour, uint8_t function) {
  switch ((function >> 3) & 0x03) {
    case 1: return old_colour & colour;
    case 2: return old_colour | colour;
    case 3: return old_colour ^ colour;
    default: return colour;
  }
}

}  // namespace

void XorLine(Screen& screen, int x1, int y1, int x2, int y2, uint16_t colour_word) {
  const auto colour = static_cast<uint8_t>(colour_word & 0x0F);
  const auto function = static_cast<uint8_t>(colour_word >> 8);
  ForEachLinePixel(x1, y1, x2, y2, [&](int, int x, int y) {
    if (x >= 0 && x < Screen::kWidth && y >= 0 && y < Screen::kHeight) {
      screen.SetPixel(x, y, Combine(screen.pixel(x, y), colour, function));
    }
  });
  screen.NoteChange();
}

}  // namespace kes::platform
