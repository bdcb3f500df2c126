// Keyboard and mouse input as the programs read it.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/keys.h"

namespace kes::platform {

struct InputEvent {
  enum class Type { Key, MouseDown, MouseUp };
  Type type = Type::Key;
  Key key;
  bool ctrl = false;  // Ctrl was held when the key was pressed
  int row = 0;        // text cell of a mouse event, 1-based
  int col = 0;
};

class Backend;
class Screen;

class Input {
 public:
  Input(Backend& backend, Screen& screen) : backend_(backend), screen_(screen) {}

  // Reads a key without waiting; mouse events met on the way are dropped.
  std::optional<Key> Inkey();
  // Waits for a key.
  Key WaitKey();
  // Waits at most `milliseconds` for a key.
  std::optional<Key> WaitKeyFor(int milliseconds);
  // Keys and mouse events, without waiting and waiting.
  std::optional<InputEvent> PollEvent();
  InputEvent WaitEvent();

  // The Ctrl state of the keyboard at the moment the last key was read.
  bool CtrlHeld() const { return ctrl_held_; }
  // Switches Caps Lock and Num Lock off.
  void ClearLockStates();

 private:
  std::optional<InputEvent> Note(std::optional<InputEvent> event);

  Backend& backend_;
  Screen& screen_;
  bool ctrl_held_ = false;
};

}  // namespace kes::platform
