// The title window: the program's name, its maker, its version and where to
// turn for help.
#include "menu/core/alert_text.h"
#include "menu/menu_functions.h"
#include "platform/toolkit/alert_box.h"

namespace kes::menu {

void ShowTitleWindow(MenuState& state) {
  // There is no customer-service telephone; the line says where help is found instead.
  toolkit::AlertBox(
      state.console, toolkit::PrintMode::Centred,
      AlertText({"KESTRELLA! Technical Analysis & Charting Tool", "Made by the KESTRELLA! project for Linux",
                 "Provided as it is, without warranty of any kind", "Program Version 2.0",
                 "Customer Service: no telephone -- see the README file", "", "(To continue, depress ENTER,)",
                 "(or left button Mouse-click <OK>)"}),
      5, 5, 16, 75);
}

}  // namespace kes::menu
