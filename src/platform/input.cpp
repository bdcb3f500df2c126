/*
 * Reads events from the backend and hands programs either keys alone or keys and mouse events.
 * Each event passes through Note on its way out, which keeps the Ctrl state in step with the last
 * key read.
 */
#include "platform/input.h"

#include "platform/backend.h"

namespace kes::platform {

std::optional<InputEvent> Input::Note(std::optional<InputEvent> event) {
  // Mouse events leave the Ctrl state as the last key set it.
  if (event && event->type == InputEvent::Type::Key) ctrl_held_ = event->ctrl;
  return event;
}

std::optional<Key> Input::Inkey() {
  while (auto event = Note(backend_.PollEvent(screen_))) {
    if (event->type == InputEvent::Type::Key) return event->key;
  }
  return std::nullopt;
}

Key Input::WaitKey() {
  for (;;) {
    // Note returns the event it was given, so there is a value to dereference here.
    const InputEvent event = *Note(backend_.WaitEvent(screen_));
    if (event.type == InputEvent::Type::Key) return event.key;
  }
}

std::optional<Key> Input::WaitKeyFor(int milliseconds) {
  while (auto event = Note(backend_.WaitEventFor(screen_, milliseconds))) {
    if (event->type == InputEvent::Type::Key) return event->key;
  }
  return std::nullopt;
}

std::optional<InputEvent> Input::PollEvent() { return Note(backend_.PollEvent(screen_)); }

InputEvent Input::WaitEvent() { return *Note(backend_.WaitEvent(screen_)); }

void Input::ClearLockStates() { backend_.ClearLockStates(); }

}  // namespace kes::platform
