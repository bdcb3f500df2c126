// The backend of kshot and the tests: input from a key script, a virtual clock
// (waits take no real time), and the bell, the printer and the shell recorded
// as events instead of performed.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/printer.h"

namespace kes::platform {

class HeadlessBackend : public Backend {
 public:
  using EventListener = std::function<void(std::string_view)>;

  explicit HeadlessBackend(std::vector<InputEvent> script, CalendarDate today = CalendarDate{2026, 12, 22},
                           EventListener listener = {});

  std::optional<InputEvent> PollEvent(const Screen& screen) override;
  InputEvent WaitEvent(const Screen& screen) override;
  std::optional<InputEvent> WaitEventFor(const Screen& screen, int milliseconds) override;
  // A headless run shows the screen only when it is asked for input, so the
  // drawing goes unwatched; a backend built on it that shows progress says
  // that it watches.
  void ShowProgress(const Screen&) override {}
  bool WatchesDrawing() const override { return false; }
  void Bell() override;
  void ClearLockStates() override { ++lock_clears_; }
  void RunShell() override;
  Printer& printer() override { return printer_; }
  CalendarDate Today() override { return today_; }
  Time Now() override;

  // More input for a run that goes on.
  void Append(const std::vector<InputEvent>& events);
  std::size_t remaining() const { return script_.size(); }
  // Everything recorded so far: "bell", "print: <line>", "shell", in order.
  const std::vector<std::string>& events() const { return events_; }
  int bells() const { return bells_; }
  int lock_clears() const { return lock_clears_; }
  CapturedPrinter& captured_printer() { return printer_; }
  // The virtual clock: milliseconds since the run started.
  long long clock_ms() const { return clock_ms_; }

 private:
  InputEvent Next();
  void Record(std::string line);

  std::deque<InputEvent> script_;
  CalendarDate today_;
  EventListener listener_;
  CapturedPrinter printer_;
  std::vector<std::string> events_;
  int bells_ = 0;
  int lock_clears_ = 0;
  long long clock_ms_ = 0;
};

}  // namespace kes::platform
