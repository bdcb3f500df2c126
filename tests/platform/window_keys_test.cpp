/*
 * Turns SDL input and window geometry into the program's terms, table by table, without opening a
 * window. A key press goes through TranslateKeyDown and typed text through TranslateText; what one
 * of them reports the other has to leave out, or a plain letter would be entered twice.
 * LetterboxRect places the 4:3 picture in a window, and CellAt takes such a rectangle to turn a
 * window point into a text row and column counted from 1. The tests share no state, so a row can
 * be added to a table by itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/window_backend.h"

namespace kes::platform {
namespace {

// The ctrl flag stands beside the expected code because the code alone can't tell some keys apart:
// Home and Ctrl+Home both give Extended(71) and differ in this flag.
struct KeyCase {
  const char* name;
  SDL_Keycode key;
  uint16_t modifiers;
  Key expected;
  bool ctrl;
};

// These are the left-hand bits. SDL has separate bits for the right-hand keys, so some rows use
// KMOD_RCTRL or KMOD_RALT instead; a translation that looked at the left bit alone would fail
// there.
constexpr uint16_t kCtrl = KMOD_LCTRL;
constexpr uint16_t kAlt = KMOD_LALT;
constexpr uint16_t kShift = KMOD_LSHIFT;

// Ctrl with a letter gives its place in the alphabet, held Shift or not: A is 1, T is 20, Z is 26.
// Ctrl adds 35 to a function key, so F1 goes from 59 to 94 and F10 from 68 to 103. Alt with a
// letter does not follow the alphabet (M is 50, Z is 44), so those codes can't be computed from
// the letter. Num Lock and Caps Lock don't count as held modifiers: Enter stays 13 under both.
TEST(WindowKeysTest, KeyPressesGiveTheProgramsCodes) {
  const KeyCase cases[] = {
      {"Enter", SDLK_RETURN, 0, Key::Char(13), false},
      {"keypad Enter", SDLK_KP_ENTER, KMOD_NUM, Key::Char(13), false},
      {"Esc", SDLK_ESCAPE, 0, Key::Char(27), false},
      {"Backspace", SDLK_BACKSPACE, 0, Key::Char(8), false},
      {"Tab", SDLK_TAB, 0, Key::Char(9), false},
      {"Shift+Tab", SDLK_TAB, kShift, Key::Extended(15), false},
      {"F1", SDLK_F1, 0, Key::Extended(59), false},
      {"F10", SDLK_F10, 0, Key::Extended(68), false},
      {"Ctrl+F1", SDLK_F1, kCtrl, Key::Extended(94), true},
      {"Ctrl+F10", SDLK_F10, KMOD_RCTRL, Key::Extended(103), true},
      {"Up", SDLK_UP, 0, Key::Extended(72), false},
      {"Left", SDLK_LEFT, 0, Key::Extended(75), false},
      {"Right", SDLK_RIGHT, 0, Key::Extended(77), false},
      {"Down", SDLK_DOWN, 0, Key::Extended(80), false},
      {"Ctrl+Left", SDLK_LEFT, kCtrl, Key::Extended(115), true},
      {"Ctrl+Right", SDLK_RIGHT, kCtrl, Key::Extended(116), true},
      {"Ctrl+Up", SDLK_UP, kCtrl, Key::Extended(141), true},
      {"Ctrl+Down", SDLK_DOWN, kCtrl, Key::Extended(145), true},
      {"Home", SDLK_HOME, 0, Key::Extended(71), false},
      {"End", SDLK_END, 0, Key::Extended(79), false},
      {"PgUp", SDLK_PAGEUP, 0, Key::Extended(73), false},
      {"PgDn", SDLK_PAGEDOWN, 0, Key::Extended(81), false},
      {"Ins", SDLK_INSERT, 0, Key::Extended(82), false},
      {"Del", SDLK_DELETE, 0, Key::Extended(83), false},
      {"Ctrl+Home is Home with Ctrl held", SDLK_HOME, kCtrl, Key::Extended(71), true},
      {"Shift+Up is Up", SDLK_UP, kShift, Key::Extended(72), false},
      {"keypad 8 without Num Lock", SDLK_KP_8, 0, Key::Extended(72), false},
      {"keypad . without Num Lock", SDLK_KP_PERIOD, 0, Key::Extended(83), false},
      {"Ctrl+keypad 4 without Num Lock", SDLK_KP_4, kCtrl, Key::Extended(115), true},
      {"Ctrl+A", SDLK_a, kCtrl, Key::Char(1), true},
      {"Ctrl+Shift+T", SDLK_t, kCtrl | kShift, Key::Char(20), true},
      {"Ctrl+Z", SDLK_z, KMOD_RCTRL, Key::Char(26), true},
      {"Ctrl+[", SDLK_LEFTBRACKET, kCtrl, Key::Char(27), true},
      {"Ctrl+\\", SDLK_BACKSLASH, kCtrl, Key::Char(28), true},
      {"Ctrl+]", SDLK_RIGHTBRACKET, kCtrl, Key::Char(29), true},
      {"Ctrl+Shift+6", SDLK_6, kCtrl | kShift, Key::Char(30), true},
      {"Ctrl+Shift+-", SDLK_MINUS, kCtrl | kShift, Key::Char(31), true},
      {"Alt+A", SDLK_a, kAlt, Key::Extended(30), false},
      {"Alt+D", SDLK_d, kAlt, Key::Extended(32), false},
      {"Alt+M", SDLK_m, KMOD_RALT, Key::Extended(50), false},
      {"Alt+Z", SDLK_z, kAlt, Key::Extended(44), false},
      {"Alt+1", SDLK_1, kAlt, Key::Extended(120), false},
      {"Alt+9", SDLK_9, kAlt, Key::Extended(128), false},
      {"Enter with Caps Lock", SDLK_RETURN, KMOD_CAPS, Key::Char(13), false},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<InputEvent> event = TranslateKeyDown(c.key, c.modifiers);
    // ASSERT rather than EXPECT, because the checks below dereference the event. A key without one
    // ends the test here, and the rows after it are not run.
    ASSERT_TRUE(event.has_value());
    EXPECT_EQ(event->type, InputEvent::Type::Key);
    // Both halves of the code are compared because the same number occurs in both kinds: 30 is
    // Ctrl+Shift+6 as a Char and Alt+A as an Extended key.
    EXPECT_EQ(event->key.ch, c.expected.ch);
    EXPECT_EQ(event->key.scan, c.expected.scan);
    EXPECT_EQ(event->ctrl, c.ctrl);
  }
}

// An empty result has two reasons here: the key will arrive as text, or the program has no code
// for it. The modifiers decide which keys these are: Alt+1 has a code and Ctrl+1 has none, and
// keypad 8 is Up until Num Lock makes it a digit.
TEST(WindowKeysTest, KeysThatTypeTextOrHaveNoCodeGiveNoKeyPress) {
  const struct {
    const char* name;
    SDL_Keycode key;
    uint16_t modifiers;
  } cases[] = {
      {"a letter comes as text", SDLK_a, 0},
      {"a shifted letter comes as text", SDLK_a, kShift},
      {"a digit comes as text", SDLK_5, 0},
      {"the space bar comes as text", SDLK_SPACE, 0},
      {"keypad 8 with Num Lock types a digit", SDLK_KP_8, KMOD_NUM},
      {"F11 has no code", SDLK_F11, 0},
      {"Ctrl+1 has no code", SDLK_1, kCtrl},
      {"Alt+comma has no code", SDLK_COMMA, kAlt},
      {"Shift alone", SDLK_LSHIFT, kShift},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(TranslateKeyDown(c.key, c.modifiers).has_value()) << c.name;
  }
}

// A character outside the table leaves no event at all, not a placeholder. For e acute the bytes
// C3 A9 give 3 * 64 + 41 = 233, which is U+00E9, and that maps to 130. Broken input costs just its
// own bytes: the y after a stray continuation byte still comes through.
TEST(WindowKeysTest, TypedTextBecomesCodePage437Characters) {
  const struct {
    const char* name;
    // A hex escape in a C++ literal swallows every hex digit that follows it. The plain letters
    // after an escape are therefore x and y; an a to f there would become part of the byte.
    const char* utf8;
    std::vector<uint8_t> expected;
  } cases[] = {
      {"a letter", "a", {'a'}},
      {"several characters at once", "Ab ", {'A', 'b', ' '}},
      {"e acute", "\xC3\xA9", {130}},
      {"pound sign", "\xC2\xA3", {156}},
      {"one half", "\xC2\xBD", {171}},
      {"box drawing", "\xE2\x95\x90", {205}},
      {"euro sign is not in the code page", "\xE2\x82\xAC", {}},
      {"smiley is a control code, not a typed character", "\xE2\x98\xBA", {}},
      {"four-byte character is skipped whole", "\xF0\x9F\x98\x80x", {'x'}},
      {"cut-off sequence", "\xC3", {}},
      {"stray continuation byte", "\x80y", {'y'}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Collected in order and compared as a whole, so a missing, extra or swapped character fails
    // as well as a wrong one.
    std::vector<uint8_t> codes;
    for (const InputEvent& event : TranslateText(c.utf8)) {
      EXPECT_FALSE(event.ctrl);
      EXPECT_FALSE(event.key.extended());
      codes.push_back(event.key.ch);
    }
    EXPECT_EQ(codes, c.expected);
  }
}

// The smaller of the two whole quotients sets the scale: 1920 / 640 is 3 and 1080 / 480 is 2, so
// the picture is 1280 by 960, with (1920 - 1280) / 2 = 320 on the left and 60 above. An odd
// remainder is rounded down, as in (600 - 533) / 2 = 33.
TEST(WindowPictureTest, PictureIsTheLargestWholeMultipleOf640By480ElseThe4By3ThatFits) {
  const struct {
    int width, height;
    WindowRect expected;
  } cases[] = {
      {1280, 960, {0, 0, 1280, 960}},     // the default window: twice 640 x 480, no bars
      {640, 480, {0, 0, 640, 480}},       // once
      {1279, 959, {319, 239, 640, 480}},  // a pixel short of twice: once, centred
      {960, 720, {160, 120, 640, 480}},   // 1.5 times would fit, but columns would differ in width
      {1920, 1080, {320, 60, 1280, 960}}, // the height decides: three times is 1440 high
      {2560, 1440, {320, 0, 1920, 1440}}, // three times
      {1000, 2000, {180, 760, 640, 480}}, // the width decides
      {600, 400, {33, 0, 533, 400}},      // below 640 x 480: the widest 4:3, 533.33 rounds to 533
      {500, 800, {0, 212, 500, 375}},     // below 640 wide: the full width
      {0, 720, {0, 0, 0, 0}},             // a window with no area
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LetterboxRect(c.width, c.height), c.expected) << c.width << "x" << c.height;
  }
}

// A point is scaled to the 640 by 350 screen, then divided by the cell size. Across, 11 becomes
// pixel 7 and stays in column 1, while 12 becomes pixel 8 and starts column 2. Down, with 14-pixel
// cells, 28 becomes 13 and 29 becomes 14, the first pixel of row 2. With 8-pixel cells 43 rows
// fill 344 of the 350 pixels, so the last six would make a row 44 and are held at 43.
TEST(WindowPictureTest, WindowPointsMapToTheTextCellShownThere) {
  const WindowRect full{0, 0, 960, 720};  // 1.5 window pixels per screen pixel across, 2.06 down
  // Covers x from 160 to 1119, so the points at 100 and 1200 lie in the bars and go to the nearest
  // column, 1 or 80.
  const WindowRect barred{160, 0, 960, 720};
  const struct {
    const char* name;
    WindowRect picture;
    int x, y, cell_height, rows;
    CellPosition expected;
  } cases[] = {
      {"top-left corner", full, 0, 0, 8, 43, {1, 1}},
      {"last window column of the first cell", full, 11, 0, 8, 43, {1, 1}},
      {"first window column of the second cell", full, 12, 0, 8, 43, {1, 2}},
      {"last window row of a 14-pixel cell", full, 0, 28, 14, 25, {1, 1}},
      {"first window row of the second 14-pixel row", full, 0, 29, 14, 25, {2, 1}},
      {"bottom right, 25 rows", full, 959, 719, 14, 25, {25, 80}},
      {"the pixel rows below row 43 count as row 43", full, 0, 719, 8, 43, {43, 1}},
      {"left of a barred picture", barred, 100, 10, 8, 43, {1, 1}},
      {"right of a barred picture", barred, 1200, 10, 8, 43, {1, 80}},
      {"inside a barred picture", barred, 160 + 12, 0, 8, 43, {1, 2}},
      {"a picture with no area", WindowRect{}, 10, 10, 8, 43, {1, 1}},
  };
  for (const auto& c : cases) {
    const CellPosition cell = CellAt(c.picture, c.x, c.y, c.cell_height, c.rows);
    EXPECT_EQ(cell, c.expected) << c.name << ": got row " << cell.row << " col " << cell.col;
  }
}

}  // namespace
}  // namespace kes::platform
