/*
 * Leaves a program by throwing, so the stack unwinds and local objects are destroyed.
 */
#include "platform/control.h"

namespace kes::platform {

std::string_view ProgramName(ProgramId id) { return id == ProgramId::Chart ? "kgraph" : "kmenu"; }

void SwitchProgram(ProgramId target) { throw ProgramSwitch{{}, target}; }

void EndProgram() { throw ProgramEnd{}; }

}  // namespace kes::platform
