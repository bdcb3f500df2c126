// A small program in a real window for the window tests. It shows the probe
// screen and writes every input event it reads to probe.log in its directory;
// Esc ends it, F2 switches to the other program, F4 raises an error outside
// any handler, F5 changes the way it reads input (waiting for events, polling,
// waiting a while for keys), F6 rings the bell and F7 runs the shell. It runs as the program its
// file is named after, kgraph unless it is called kmenu.
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sdl/window_runner.h"
#include "probe_screen.h"
#include "shared/errors.h"

namespace {

using kes::platform::Console;
using kes::platform::InputEvent;
using kes::platform::Key;
using kes::platform::ProgramId;

enum class Reading { Events, Polling, KeysForAWhile };

InputEvent NextEvent(kes::platform::Input& input, Reading reading) {
  if (reading == Reading::Events) return input.WaitEvent();
  if (reading == Reading::Polling) {
    for (;;) {
      if (auto event = input.PollEvent()) return *event;
    }
  }
  for (;;) {
    if (auto key = input.WaitKeyFor(100)) {
      InputEvent event;
      event.key = *key;
      event.ctrl = input.CtrlHeld();
      return event;
    }
  }
}

// "key CH SCAN CTRL", "down ROW COL" or "up ROW COL".
std::string Record(const InputEvent& event) {
  if (event.type == InputEvent::Type::Key) {
    return "key " + std::to_string(event.key.ch) + " " + std::to_string(event.key.scan) + " " +
           std::to_string(event.ctrl ? 1 : 0);
  }
  const char* kind = event.type == InputEvent::Type::MouseDown ? "down " : "up ";
  return kind + std::to_string(event.row) + " " + std::to_string(event.col);
}

Reading NextReading(Reading reading) {
  return static_cast<Reading>((static_cast<int>(reading) + 1) % 3);
}

void Probe(Console& console, ProgramId self) {
  namespace ascii = kes::platform::ascii;
  namespace scan = kes::platform::scan;
  std::ofstream log("probe.log", std::ios::app);
  log << "start " << kes::platform::ProgramName(self) << std::endl;
  int events = 0;
  bool pointer = false;
  Reading reading = Reading::Events;
  kes::test::DrawProbeScreen(console.graphics(), events, pointer);
  for (;;) {
    const InputEvent event = NextEvent(console.input(), reading);
    log << Record(event) << std::endl;
    pointer = pointer || event.type == InputEvent::Type::MouseDown;
    kes::test::DrawProbeScreen(console.graphics(), ++events, pointer);
    if (event.type != InputEvent::Type::Key) continue;
    if (event.key == Key::Char(ascii::kEscape)) return;
    if (event.key == Key::Extended(scan::F(2))) {
      kes::platform::SwitchProgram(self == ProgramId::Chart ? ProgramId::Menu : ProgramId::Chart);
    }
    if (event.key == Key::Extended(scan::F(4))) kes::Raise(kes::ErrorCode::FileNotFound, "probe.dat");
    if (event.key == Key::Extended(scan::F(5))) reading = NextReading(reading);
    if (event.key == Key::Extended(scan::F(6))) console.Bell();
    if (event.key == Key::Extended(scan::F(7))) {
      console.RunShell();
      log << "shell ended" << std::endl;
    }
  }
}

}  // namespace

int main(int, char** argv) {
  const ProgramId self = std::filesystem::path(argv[0]).filename() == "kmenu" ? ProgramId::Menu : ProgramId::Chart;
  return kes::platform::RunInWindow(self, [self](Console& console) { Probe(console, self); });
}
