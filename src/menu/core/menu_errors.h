// The menu program's one error handler. By the error's number it retries the
// failing operation, skips it, or ends the program, with the notices the user
// answers on the way.
#pragma once

#include "menu/core/menu_state.h"
#include "shared/errors.h"

namespace kes::menu {

enum class Resume {
  Retry,  // run the failing operation again
  Skip,   // go on after it as if it had been done
};

// Shows what the error's row asks for and says how to go on; the rows that end
// the program do so here (ProgramEnd).
Resume HandleMenuError(MenuState& state, const Error& error);

// The end of every run: mouse pointer hidden, the screen cleared to white on
// black, the program ended (ProgramEnd).
[[noreturn]] void EndMenuProgram(MenuState& state);

// Runs `operation` under `handle` (a handler of an Error that says how to go
// on): again after a Retry, not again after a Skip.
template <typename Handle, typename Operation>
void UnderHandler(Handle&& handle, Operation&& operation) {
  for (;;) {
    try {
      operation();
      return;
    } catch (const Error& error) {
      if (handle(error) == Resume::Skip) return;
    }
  }
}

// Runs `operation` under the menu program's handler.
template <typename Operation>
void UnderErrorHandler(MenuState& state, Operation&& operation) {
  UnderHandler([&](const Error& error) { return HandleMenuError(state, error); }, operation);
}

}  // namespace kes::menu
