/*
 * Joins a backend with the screen, graphics, input and files of one console, and reads typed
 * lines: InputLine echoes key by key until Enter and returns the text without it.
 */
#include "platform/console.h"

#include <utility>
#include <vector>

namespace kes::platform {

Console::Console(Backend& backend, Files files)
    : backend_(backend), graphics_(screen_), input_(backend, screen_), files_(std::move(files)), patch_(screen_) {
  // Both hooks capture this, so the console must stay at one address while they can run.
  graphics_.SetBellHandler([this] { backend_.Bell(); });
  if (backend_.WatchesDrawing()) screen_.SetActivityHook([this] { backend_.ShowProgress(screen_); });
}

std::string Console::InputLine(std::string_view prompt) {
  graphics_.Print(prompt);
  std::string line;
  std::vector<std::pair<int, int>> typed_at;  // cell of each typed character
  Overlay& overlay = screen_.overlay();
  for (;;) {
    overlay.caret_visible = true;
    overlay.caret_row = graphics_.cursor_row();
    overlay.caret_col = graphics_.cursor_col();
    screen_.NoteChange();
    const Key key = input_.WaitKey();
    if (key.extended()) continue;
    if (key.ch == ascii::kEnter) break;
    if (key.ch == ascii::kBackspace) {
      if (line.empty()) continue;
      line.pop_back();
      // Going back to the stored cell, rather than one column left, also works where the echo has
      // moved on to another row.
      const auto [row, col] = typed_at.back();
      typed_at.pop_back();
      graphics_.Locate(row, col);
      graphics_.Print(" ");
      graphics_.Locate(row, col);
    } else if (key.ch >= ascii::kSpace) {
      typed_at.emplace_back(graphics_.cursor_row(), graphics_.cursor_col());
      line += static_cast<char>(key.ch);
      graphics_.Print(std::string_view(line).substr(line.size() - 1));
    }
  }
  overlay.caret_visible = false;
  screen_.NoteChange();
  graphics_.NewLine();
  return line;
}

}  // namespace kes::platform
