#include "platform/sdl/window_backend.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <iostream>

#include "platform/control.h"
#include "platform/cp437.h"
#include "platform/frame.h"
#include "platform/screen.h"
#include "platform/sdl/x11_errors.h"

namespace kes::platform {

namespace {

// The window opens with the picture at twice 640 x 480, or once where the
// desktop is too small for that.
constexpr int kDefaultScale = 2;
constexpr uint64_t kProgressIntervalMs = 33;
// An empty poll waits at most this long for input to arrive, so that a program
// polling for a key in a loop does not keep a processor core busy; input that
// arrives meanwhile ends the wait at once.
constexpr int kIdlePollMs = 5;
constexpr int kSavedScreenNumbers = 9999;  // KS0001.PNG to KS9999.PNG

constexpr int kAudioRate = 22050;
constexpr int kBellHz = 800;
constexpr int kBellMs = 100;
constexpr int16_t kBellAmplitude = 6000;

InputEvent KeyEvent(Key key, bool ctrl) {
  InputEvent event;
  event.key = key;
  event.ctrl = ctrl;
  return event;
}

// The cursor and editing keys, each with its keypad twin (which moves only with
// Num Lock off; with it on the keypad types digits) and its code with Ctrl.
struct MovementKey {
  SDL_Keycode key;
  SDL_Keycode keypad;
  uint8_t code;
  uint8_t ctrl_code;
};
constexpr std::array<MovementKey, 10> kMovementKeys{{
    {SDLK_UP, SDLK_KP_8, scan::kUp, scan::kCtrlUp},
    {SDLK_DOWN, SDLK_KP_2, scan::kDown, scan::kCtrlDown},
    {SDLK_LEFT, SDLK_KP_4, scan::kLeft, scan::kCtrlLeft},
    {SDLK_RIGHT, SDLK_KP_6, scan::kRight, scan::kCtrlRight},
    {SDLK_HOME, SDLK_KP_7, scan::kHome, scan::kHome},
    {SDLK_END, SDLK_KP_1, scan::kEnd, scan::kEnd},
    {SDLK_PAGEUP, SDLK_KP_9, scan::kPgUp, scan::kPgUp},
    {SDLK_PAGEDOWN, SDLK_KP_3, scan::kPgDn, scan::kPgDn},
    {SDLK_INSERT, SDLK_KP_0, scan::kInsert, scan::kInsert},
    {SDLK_DELETE, SDLK_KP_PERIOD, scan::kDelete, scan::kDelete},
}};

std::optional<Key> ControlCharacterKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Char(ascii::kEnter);
    case SDLK_ESCAPE:
      return Key::Char(ascii::kEscape);
    case SDLK_BACKSPACE:
      return Key::Char(ascii::kBackspace);
    default:
      return std::nullopt;
  }
}

std::optional<Key> MovementKeyOf(SDL_Keycode key, bool ctrl, bool num_lock) {
  for (const MovementKey& movement : kMovementKeys) {
    if (key == movement.key || (key == movement.keypad && !num_lock)) {
      return Key::Extended(ctrl ? movement.ctrl_code : movement.code);
    }
  }
  return std::nullopt;
}

bool IsLetter(SDL_Keycode key) { return key >= SDLK_a && key <= SDLK_z; }

// SDL names a key by its unshifted character, so Shift+6 is the key "6".
std::optional<Key> AltKey(SDL_Keycode key) {
  if (IsLetter(key)) return Key::Extended(scan::AltLetter(static_cast<char>(key)));
  if (key >= SDLK_1 && key <= SDLK_9) return Key::Extended(scan::AltDigit(static_cast<int>(key - SDLK_0)));
  return std::nullopt;
}

// The PC keyboard gives the control codes 27..31 for Ctrl with [ \ ] 6 and -,
// with or without Shift.
std::optional<Key> CtrlKey(SDL_Keycode key) {
  if (IsLetter(key)) return Key::Char(ascii::Ctrl(static_cast<char>(key)));
  switch (key) {
    case SDLK_LEFTBRACKET:
      return Key::Char(ascii::Ctrl('['));
    case SDLK_BACKSLASH:
      return Key::Char(ascii::Ctrl('\\'));
    case SDLK_RIGHTBRACKET:
      return Key::Char(ascii::Ctrl(']'));
    case SDLK_6:
    case SDLK_CARET:
      return Key::Char(ascii::Ctrl('^'));
    case SDLK_MINUS:
    case SDLK_UNDERSCORE:
      return Key::Char(ascii::Ctrl('_'));
    default:
      return std::nullopt;
  }
}

std::optional<Key> KeyOf(SDL_Keycode key, uint16_t modifiers) {
  const bool ctrl = (modifiers & KMOD_CTRL) != 0;
  if (auto control = ControlCharacterKey(key)) return control;
  if (key == SDLK_TAB) return (modifiers & KMOD_SHIFT) != 0 ? Key::Extended(scan::kShiftTab) : Key::Char(ascii::kTab);
  if (key >= SDLK_F1 && key <= SDLK_F10) {
    const int n = static_cast<int>(key - SDLK_F1) + 1;
    return Key::Extended(ctrl ? scan::CtrlF(n) : scan::F(n));
  }
  if (auto movement = MovementKeyOf(key, ctrl, (modifiers & KMOD_NUM) != 0)) return movement;
  if ((modifiers & KMOD_ALT) != 0) return AltKey(key);
  if (ctrl) return CtrlKey(key);
  return std::nullopt;
}

// The length of the UTF-8 sequence that starts with `lead`; 0 for a byte that starts none.
size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x06) return 2;
  if ((lead >> 4) == 0x0E) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 0;
}

// The characters of UTF-8 text; a malformed byte is skipped.
std::vector<char32_t> DecodeUtf8(std::string_view text) {
  std::vector<char32_t> characters;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t length = Utf8Length(lead);
    if (length == 0 || i + length > text.size()) {
      ++i;
      continue;
    }
    char32_t character = length == 1 ? lead : lead & (0x7F >> length);
    size_t k = 1;
    for (; k < length && (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80; ++k) {
      character = character << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    if (k < length) {
      ++i;
      continue;
    }
    characters.push_back(character);
    i += length;
  }
  return characters;
}

// The window's size: the picture at kDefaultScale when the desktop holds it.
WindowRect DefaultWindow() {
  int scale = kDefaultScale;
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
    scale = std::clamp(LetterboxRect(desktop.w, desktop.h).width / Screen::kWidth, 1, kDefaultScale);
  }
  return LetterboxRect(Screen::kWidth * scale, Screen::kWidth * 3 / 4 * scale);
}

std::string SavedScreenName(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "KS%04d.PNG", number);
  return name;
}

std::tm LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

}  // namespace

CellPosition CellAt(const WindowRect& picture, int x, int y, int cell_height, int rows) {
  if (picture.width <= 0 || picture.height <= 0) return {};
  // The screen pixel shown at the centre of the window pixel, as the scaling samples it.
  const int px = ((x - picture.x) * 2 + 1) * Screen::kWidth / (2 * picture.width);
  const int py = ((y - picture.y) * 2 + 1) * Screen::kHeight / (2 * picture.height);
  return CellPosition{std::clamp(py / cell_height + 1, 1, rows),
                      std::clamp(px / Font::kWidth + 1, 1, Screen::kColumns)};
}

std::optional<InputEvent> TranslateKeyDown(SDL_Keycode key, uint16_t modifiers) {
  const std::optional<Key> translated = KeyOf(key, modifiers);
  if (!translated) return std::nullopt;
  return KeyEvent(*translated, (modifiers & KMOD_CTRL) != 0);
}

std::vector<InputEvent> TranslateText(std::string_view utf8) {
  std::vector<InputEvent> events;
  for (const char32_t character : DecodeUtf8(utf8)) {
    const std::optional<uint8_t> code = UnicodeToCp437(character);
    // Codes below 32 are the control keys' own, even where the screen font
    // shows them as symbols.
    if (code && *code >= ascii::kSpace) events.push_back(KeyEvent(Key::Char(*code), false));
  }
  return events;
}

std::unique_ptr<WindowBackend> WindowBackend::Open(std::string_view program_name, std::string& problem) {
  if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
    problem = "no display available (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return nullptr;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  LetSentEventsToClosedWindowsPass();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    problem = "no display available (" + std::string(SDL_GetError()) + ")";
    return nullptr;
  }
  // From here on the backend's destructor undoes whatever was opened.
  std::unique_ptr<WindowBackend> backend(new WindowBackend(program_name));
  const WindowRect size = DefaultWindow();
  backend->window_.reset(SDL_CreateWindow(backend->Title().c_str(), SDL_WINDOWPOS_UNDEFINED,
                                          SDL_WINDOWPOS_UNDEFINED, size.width, size.height, SDL_WINDOW_RESIZABLE));
  if (!backend->window_) {
    problem = "cannot open the window (" + std::string(SDL_GetError()) + ")";
    return nullptr;
  }
  backend->presenter_ = WindowPresenter::Open(backend->window_.get(), problem);
  if (!backend->presenter_) {
    problem = "cannot open the window (" + problem + ")";
    return nullptr;
  }
  SDL_StartTextInput();
  return backend;
}

WindowBackend::~WindowBackend() {
  if (audio_ != 0) SDL_CloseAudioDevice(audio_);
  presenter_.reset();
  window_.reset();
  SDL_Quit();
}

std::string WindowBackend::Title() const {
  std::string title = "KESTRELLA " + program_name_;
  if (subject_.empty()) return title;
  title += " - ";
  for (const char ch : subject_) title += Cp437ToUtf8(static_cast<uint8_t>(ch));
  return title;
}

void WindowBackend::SetSubject(std::string_view subject) {
  if (subject == subject_) return;
  subject_ = subject;
  SDL_SetWindowTitle(window_.get(), Title().c_str());
}

void WindowBackend::Refresh(const Screen& screen) {
  if (repaint_ || screen.changes() != shown_changes_) Present(screen);
}

void WindowBackend::Present(const Screen& screen) {
  presenter_->Show(ComposeFrame(screen), repaint_);
  shown_changes_ = screen.changes();
  repaint_ = false;
  last_shown_ms_ = SDL_GetTicks64();
}

void WindowBackend::Pump(const Screen& screen) {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Handle(event, screen);
}

void WindowBackend::Handle(const SDL_Event& event, const Screen& screen) {
  switch (event.type) {
    case SDL_QUIT:
      close_requested_ = true;
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window);
      break;
    case SDL_KEYDOWN: {
      if (HandleWindowKey(event.key, screen)) {
        drop_text_ = true;
        break;
      }
      const std::optional<InputEvent> key = TranslateKeyDown(event.key.keysym.sym, event.key.keysym.mod);
      if (key) queue_.push_back(*key);
      // The text a key press may bring follows it; it is dropped when the press
      // already gave its key or had Ctrl or Alt held.
      drop_text_ = key.has_value() || (event.key.keysym.mod & (KMOD_CTRL | KMOD_ALT)) != 0;
      break;
    }
    case SDL_TEXTINPUT:
      if (drop_text_) break;
      for (const InputEvent& key : TranslateText(event.text.text)) queue_.push_back(key);
      break;
    case SDL_MOUSEMOTION:
      HandleMouse(event.motion.x, event.motion.y, screen, std::nullopt);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      HandleMouse(event.button.x, event.button.y, screen,
                  event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::MouseDown : InputEvent::Type::MouseUp);
      break;
    default:
      break;
  }
}

bool WindowBackend::HandleWindowKey(const SDL_KeyboardEvent& event, const Screen& screen) {
  const SDL_Keycode key = event.keysym.sym;
  if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.keysym.mod & KMOD_ALT) != 0) {
    // A held key repeats; full screen switches once per press.
    if (event.repeat == 0) ToggleFullScreen();
    return true;
  }
  if (key == SDLK_F12) {
    if (event.repeat == 0) SaveScreen(screen);
    return true;
  }
  return false;
}

void WindowBackend::ToggleFullScreen() {
  const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  repaint_ = true;
}

void WindowBackend::SaveScreen(const Screen& screen) {
  try {
    for (int number = 1; number <= kSavedScreenNumbers; ++number) {
      if (WriteNewPng(screen, SavedScreenName(number))) return;
    }
    throw std::runtime_error(SavedScreenName(1) + " to " + SavedScreenName(kSavedScreenNumbers) + " all exist");
  } catch (const std::exception& e) {
    // The screen is the program's own, so the reason goes where a terminal sees it.
    std::cerr << program_name_ << ": cannot save the screen: " << e.what() << "\n";
    Bell();
  }
}

void WindowBackend::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
      close_requested_ = true;
      break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
      repaint_ = true;
      break;
    default:
      break;
  }
}

void WindowBackend::HandleMouse(int x, int y, const Screen& screen, std::optional<InputEvent::Type> click) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  const CellPosition cell = CellAt(LetterboxRect(width, height), x, y, screen.cell_height(), screen.rows());
  if (click) {
    InputEvent event;
    event.type = *click;
    event.ctrl = (SDL_GetModState() & KMOD_CTRL) != 0;
    event.row = cell.row;
    event.col = cell.col;
    queue_.push_back(event);
  }
  if (pointer_screen_ == nullptr) return;
  Overlay& overlay = pointer_screen_->overlay();
  if (overlay.pointer_row == cell.row && overlay.pointer_col == cell.col) return;
  overlay.pointer_row = cell.row;
  overlay.pointer_col = cell.col;
  if (overlay.pointer_visible) repaint_ = true;
}

std::optional<InputEvent> WindowBackend::TakeQueued() {
  if (close_requested_) throw WindowClosed{};
  if (queue_.empty()) return std::nullopt;
  const InputEvent event = queue_.front();
  queue_.pop_front();
  // The program works on it from now: the progress interval starts afresh, so
  // a key served within it reaches the window in one picture, not two.
  last_shown_ms_ = SDL_GetTicks64();
  return event;
}

std::optional<InputEvent> WindowBackend::PollEvent(const Screen& screen) {
  Refresh(screen);
  if (auto event = TakeQueued()) return event;
  // Returns at once when events are already waiting.
  SDL_WaitEventTimeout(nullptr, kIdlePollMs);
  Pump(screen);
  Refresh(screen);
  return TakeQueued();
}

std::optional<InputEvent> WindowBackend::WaitUntil(const Screen& screen, std::optional<uint64_t> deadline_ms) {
  for (;;) {
    Pump(screen);
    Refresh(screen);
    if (auto event = TakeQueued()) return event;
    if (!deadline_ms) {
      SDL_WaitEvent(nullptr);
      continue;
    }
    const uint64_t now = SDL_GetTicks64();
    if (now >= *deadline_ms) return std::nullopt;
    SDL_WaitEventTimeout(nullptr, static_cast<int>(*deadline_ms - now));
  }
}

InputEvent WindowBackend::WaitEvent(const Screen& screen) { return *WaitUntil(screen, std::nullopt); }

std::optional<InputEvent> WindowBackend::WaitEventFor(const Screen& screen, int milliseconds) {
  return WaitUntil(screen, SDL_GetTicks64() + static_cast<uint64_t>(std::max(milliseconds, 0)));
}

void WindowBackend::ShowProgress(const Screen& screen) {
  if (SDL_GetTicks64() - last_shown_ms_ < kProgressIntervalMs) return;
  Pump(screen);
  Refresh(screen);
}

bool WindowBackend::OpenAudio() {
  if (audio_tried_) return audio_ != 0;
  audio_tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec wanted{};
  wanted.freq = kAudioRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 1024;
  audio_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (audio_ == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return audio_ != 0;
}

void WindowBackend::Bell() {
  if (!OpenAudio()) return;
  std::vector<int16_t> wave(kAudioRate * kBellMs / 1000);
  for (size_t i = 0; i < wave.size(); ++i) {
    // The half period a sample falls in decides its sign.
    const bool high = (i * 2 * kBellHz / kAudioRate) % 2 == 0;
    wave[i] = high ? kBellAmplitude : static_cast<int16_t>(-kBellAmplitude);
  }
  SDL_ClearQueuedAudio(audio_);
  SDL_QueueAudio(audio_, wave.data(), static_cast<uint32_t>(wave.size() * sizeof(int16_t)));
  SDL_PauseAudioDevice(audio_, 0);
}

void WindowBackend::ClearLockStates() {
  SDL_SetModState(static_cast<SDL_Keymod>(SDL_GetModState() & ~(KMOD_CAPS | KMOD_NUM)));
}

void WindowBackend::RunShell() {
  const char* shell = std::getenv("SHELL");
  if (shell == nullptr || *shell == '\0') shell = "/bin/sh";
  // Like system(): Ctrl+C and Ctrl+\ typed in the shell are for the shell, not
  // for the program waiting on it.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  struct sigaction old_interrupt {};
  struct sigaction old_quit {};
  sigaction(SIGINT, &ignore, &old_interrupt);
  sigaction(SIGQUIT, &ignore, &old_quit);
  const pid_t child = fork();
  if (child == 0) {
    sigaction(SIGINT, &old_interrupt, nullptr);
    sigaction(SIGQUIT, &old_quit, nullptr);
    execl(shell, shell, static_cast<char*>(nullptr));
    _exit(127);
  }
  if (child > 0) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }
  sigaction(SIGINT, &old_interrupt, nullptr);
  sigaction(SIGQUIT, &old_quit, nullptr);
  // Keys typed at the window while it stood still were not meant for the program.
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_KEYDOWN, SDL_TEXTINPUT);
  repaint_ = true;
}

CalendarDate WindowBackend::Today() {
  const std::tm local = LocalNow();
  return CalendarDate::OfLocalTime(local);
}

Time WindowBackend::Now() {
  const std::tm local = LocalNow();
  return Time{local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace kes::platform
