#include "platform/graphics.h"
#include "platform/line_pixels.h"

namespace kes::platform {

namespace {

const PixelRect kWholeScreen{};

}  // namespace

void XorLine(Screen& screen, int x1, int y1, int x2, int y2, uint16_t colour_word) {
  const auto colour = static_cast<uint8_t>(colour_word & 0x0F);
  uint8_t* const pixels = screen.writable_pixels().data();
  const auto draw = [&](auto combine) {
    ForEachLinePixelIn(kWholeScreen, x1, y1, x2, y2,
                       [pixels, combine](int, int at) { pixels[at] = combine(pixels[at]); });
  };
  // The high byte is the EGA graphics controller's data rotate / function
  // select register, whose bits 3 and 4 say how the colour meets the latched
  // screen contents.
  switch ((colour_word >> 11) & 0x03) {
    case 1: draw([colour](uint8_t old) { return static_cast<uint8_t>(old & colour); }); break;
    case 2: draw([colour](uint8_t old) { return static_cast<uint8_t>(old | colour); }); break;
    case 3: draw([colour](uint8_t old) { return static_cast<uint8_t>(old ^ colour); }); break;
    default: draw([colour](uint8_t) { return colour; }); break;
  }
  screen.NoteChange();
}

}  // namespace kes::platform
