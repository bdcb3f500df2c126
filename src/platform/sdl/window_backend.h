// The backend of the real programs: an SDL window that shows the 640 x 350
// screen the way the original monitor did (stretched to 4:3, so pixels are
// taller than wide) and turns its keyboard and mouse events into the programs'
// keys and mouse clicks.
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

namespace kes::platform {

struct WindowRect {
  int x = 0, y = 0, width = 0, height = 0;
  friend constexpr bool operator==(const WindowRect&, const WindowRect&) = default;
};

// Where the picture sits in a window of that size: the largest 4:3 rectangle
// that fits, centred; the rest of the window is black.
WindowRect LetterboxRect(int window_width, int window_height);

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
  // in `problem` why there is no display to open it on.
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
  void ClearLockStates() override;
  void RunShell() override;
  Printer& printer() override { return printer_; }
  Date Today() override;
  Time Now() override;

 private:
  struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  };

  WindowBackend() = default;

  // Shows the screen if it changed or the window needs repainting.
  void Refresh(const Screen& screen);
  void Present(const Screen& screen);
  // Takes every waiting window event and queues the input among them.
  void Pump(const Screen& screen);
  void Handle(const SDL_Event& event, const Screen& screen);
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void HandleMouse(int x, int y, const Screen& screen, std::optional<InputEvent::Type> click);
  // The next queued input; raises WindowClosed once the window was closed.
  std::optional<InputEvent> TakeQueued();
  // Waits for input until the deadline (on SDL's clock), or for good without one.
  std::optional<InputEvent> WaitUntil(const Screen& screen, std::optional<uint64_t> deadline_ms);
  bool OpenAudio();

  std::unique_ptr<SDL_Window, SdlDeleter> window_;
  std::unique_ptr<SDL_Renderer, SdlDeleter> renderer_;
  std::unique_ptr<SDL_Texture, SdlDeleter> texture_;
  Screen* pointer_screen_ = nullptr;
  std::deque<InputEvent> queue_;
  bool close_requested_ = false;
  bool repaint_ = true;
  uint64_t shown_changes_ = 0;
  uint64_t last_progress_ms_ = 0;
  bool drop_text_ = false;  // the text that follows the last key press is not wanted
  SDL_AudioDeviceID audio_ = 0;
  bool audio_tried_ = false;
  SpoolerPrinter printer_;
};

}  // namespace kes::platform
