// Ways a program leaves its flow other than by a numbered error. They are not
// std::exceptions, so a program's error handler (which catches kes::Error)
// never stops them on their way out to the program runner.
#pragma once

#include <string_view>

namespace kes::platform {

enum class ProgramId { Chart, Menu };

// "kgraph" or "kmenu": the executable and the name kshot reports.
std::string_view ProgramName(ProgramId id);

struct ControlTransfer {};

// The running program replaces itself by the other one.
struct ProgramSwitch : ControlTransfer {
  ProgramId target;
};

// The running program ends itself.
struct ProgramEnd : ControlTransfer {};

// The user closed the window; raised while the program waits for input.
struct WindowClosed : ControlTransfer {};

// Headless runs only: the program waits for input and the key script is used up.
struct InputExhausted : ControlTransfer {};

[[noreturn]] void SwitchProgram(ProgramId target);
[[noreturn]] void EndProgram();

}  // namespace kes::platform
