// kmenu, the menu program.
#include "menu/menu_program.h"
#include "platform/sdl/window_runner.h"

int main() { return kes::platform::RunInWindow(kes::platform::ProgramId::Menu, kes::menu::RunMenuProgram); }
