// Running a program for real: in an SDL window, replacing the process by the
// other program when it asks to.
#pragma once

#include <functional>

#include "platform/console.h"
#include "platform/control.h"

namespace kes::platform {

// Runs `program` in a window with the current directory as its directory and
// returns the process's exit status: 0 when the program ended, non-zero when
// the window cannot be opened (said in one line on stderr) or the program
// failed outside its own error handling. When the program switches to the other one, the
// process is replaced by the sibling executable of that name in the folder of
// the running one; a missing sibling is reported on stderr.
int RunInWindow(ProgramId self, const std::function<void(Console&)>& program);

}  // namespace kes::platform
