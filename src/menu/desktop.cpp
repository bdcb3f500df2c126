// The desktop and the menu bar over it, built at start-up and again whenever
// a setting changes, since the "Parameters" items show the values.
#include "menu/menu_functions.h"
#include "platform/palette.h"
#include "platform/toolkit/mouse_pointer.h"

namespace kes::menu {

namespace ega = platform::ega;

namespace {

constexpr uint8_t kCentredDot = 250;

// White on blue, a centred dot at every fourth column of every other row.
void DrawDesktop(platform::Graphics& graphics) {
  graphics.SetColour(ega::kWhite);
  graphics.SetBackground(ega::kBlue);
  graphics.ClearScreen();
  const std::string dot(1, static_cast<char>(kCentredDot));
  for (int row = 2; row <= 25; row += 2) {
    for (int col = 2; col <= 80; col += 4) {
      graphics.Locate(row, col);
      graphics.Print(dot);
    }
  }
}

}  // namespace

void BuildMenus(MenuState& state) {
  platform::Screen& screen = state.console.screen();
  toolkit::HideMousePointer(screen);
  DefineMenus(state);
  DrawDesktop(state.console.graphics());
  state.menu_bar.Draw();
  toolkit::ShowMousePointer(screen);
}

}  // namespace kes::menu
