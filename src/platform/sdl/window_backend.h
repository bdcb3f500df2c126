// The backend of the real programs: an SDL window that shows the 640 x 350
// screen the way the original monitor did (stretched to 4:3, so pixels are
// taller than wide) and turns its keyboard and mouse events into the programs'
// keys and mouse clicks. The window keeps two keys for itself, which neither
// program has a use for: Alt+Enter (either Enter key) switches full screen on
// and off, and F12 (with any modifier) saves the screen as a PNG file in the
// current directory.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/printer.h"
#include "platform/sdl/window_presenter.h"

namespace kes::platform {

struct CellPosition {
  int row = 1, col = 1;  // 1-based
  friend constexpr bool operator==(const CellPosition&, const CellPosition&) = default;
};

// The text cell under a window point, for cells `cell_height` pixels high and
// `rows` rows of them; points beside the picture count as its nearest edge.
CellPosition CellAt(const WindowRect& picture, int x, int y, int cell_height, int rows);

// The key of a key press that is no printable character (those arrive as
// text), or of any key pressed with Ctrl or Alt held; none for a key the
// programs have no code for.
std::optional<InputEvent> TranslateKeyDown(SDL_Keycode key, uint16_t modifiers);

// The keys of typed text (UTF-8), one per character that code page 437 has.
std::vector<InputEvent> TranslateText(std::string_view utf8);

class WindowBackend : public Backend {
 public:
  // Opens the window titled with the program's name, or gives none and says
  // in `problem` why: "no display available (...)" or "cannot open the
  // window (...)".
  static std::unique_ptr<WindowBackend> Open(std::string_view program_name, std::string& problem);
  // Closes the window and ends SDL.
  ~WindowBackend() override;

  // The screen whose overlay follows the mouse pointer over the window.
  void FollowPointerOn(Screen& screen) { pointer_screen_ = &screen; }

  std::optional<InputEvent> PollEvent(const Screen& screen) override;
  InputEvent WaitEvent(const Screen& screen) override;
  std::optional<InputEvent> WaitEventFor(const Screen& screen, int milliseconds) override;
  void ShowProgress(const Screen& screen) override;
  void Bell() override;
  void SetSubject(std::string_view subject) override;
  void ClearLockStates() override;
  void RunShell() override;
  Printer& printer() override { return printer_; }
  CalendarDate Today() override;
  Time Now() override;

 private:
  struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  };

  explicit WindowBackend(std::string_view program_name) : program_name_(program_name) {}

  // "KESTRELLA kgraph", and after it the subject when one was named.
  std::string Title() const;
  // Shows the screen if it changed or the window needs repainting.
  void Refresh(const Screen& screen);
  void Present(const Screen& screen);
  // Takes every waiting window event and queues the input among them.
  void Pump(const Screen& screen);
  void Handle(const SDL_Event& event, const Screen& screen);
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void HandleMouse(int x, int y, const Screen& screen, std::optional<InputEvent::Type> click);
  // The keys the window keeps for itself; whether this press was one.
  bool HandleWindowKey(const SDL_KeyboardEvent& event, const Screen& screen);
  void ToggleFullScreen();
  // Writes the screen to the first of KS0001.PNG, KS0002.PNG, ... that does
  // not exist yet; rings the bell when it cannot.
  void SaveScreen(const Screen& screen);
  // The next queued input; raises WindowClosed once the window was closed.
  std::optional<InputEvent> TakeQueued();
  // Waits for input until the deadline (on SDL's clock), or for good without one.
  std::optional<InputEvent> WaitUntil(const Screen& screen, std::optional<uint64_t> deadline_ms);
  bool OpenAudio();

  std::string program_name_;
  std::string subject_;  // in code page 437
  std::unique_ptr<SDL_Window, SdlDeleter> window_;
  std::unique_ptr<WindowPresenter> presenter_;  // goes before the window
  Screen* pointer_screen_ = nullptr;
  std::deque<InputEvent> queue_;
  bool close_requested_ = false;
  bool repaint_ = true;
  uint64_t shown_changes_ = 0;
  // When the window last showed the screen, or the program last took input
  // and so began to work on it (SDL's clock).
  uint64_t last_shown_ms_ = 0;
  bool drop_text_ = false;  // the text that follows the last key press is not wanted
  SDL_AudioDeviceID audio_ = 0;
  bool audio_tried_ = false;
  SpoolerPrinter printer_;
};

}  // namespace kes::platform
