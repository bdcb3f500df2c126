/*
 * Feeds scripted keys to a window's edit field and checks the stored text, the visible cells and
 * the text cursor. Each run opens a window on the desktop pattern, opens a field in it and hands
 * control to RunWindow, which takes keys until one ends the loop or the script runs dry. A dry
 * script throws InputExhausted, which lets a test look at the field while it is still waiting for
 * input.
 */
#include "platform/toolkit/edit_field.h"

#include <gtest/gtest.h>

#include <string>

#include "desktop_run.h"
#include "platform/control.h"
#include "platform/toolkit/event_loop.h"

namespace kes::toolkit {
namespace {

// The expected cursor_col is 11 plus the cursor's place in the text less the characters scrolled
// off: after "abcdefgh" in a field of width 5, four are scrolled off and 11 + 8 - 4 = 15. It is
// held on the last cell when a text just fills the width, so " 15" in width 3 gives 13 and not 14.
struct EditCase {
  const char* name;
  std::string text;
  int width, max_length;
  std::string keys;  // typed into the focused field
  std::string result;
  std::string shown;  // the field's visible cells afterwards
  int cursor_col;     // screen column of the text cursor (the field starts in column 11)
};

class EditFieldKeys : public testing::TestWithParam<EditCase> {};

TEST_P(EditFieldKeys, EditTheTextAndShowIt) {
  const EditCase& c = GetParam();
  test::DesktopRun run(c.keys);
  Window window(run.console, WindowSpec{.top = 5, .left = 11, .bottom = 6, .right = 40});
  // Window cell (1, 1) is screen cell (5, 11), the window's top left inner cell. The field opens
  // with its cursor behind the last character, so a script that starts with plain letters appends.
  window.OpenEditField(1, c.text, 1, 1, {0, 7}, c.width, c.max_length);
  // The keys run out while the loop waits for more, with the text cursor shown.
  EXPECT_THROW(RunWindow(window, {.edit_field = 1}), platform::InputExhausted) << c.name;
  EXPECT_EQ(window.EditFieldText(1), c.result) << c.name;
  EXPECT_EQ(run.Text(5, 11, c.width), c.shown) << c.name;
  // The window is 30 columns wide, more than any field in the table, so this cell is window
  // background and must stay blank even when the text is longer than the field.
  EXPECT_EQ(run.Text(5, 11 + c.width, 1), " ") << c.name << ": nothing is drawn past the visible width";
  EXPECT_EQ(run.screen().overlay().caret_row, 5) << c.name;
  EXPECT_EQ(run.screen().overlay().caret_col, c.cursor_col) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditFieldKeys,
    testing::Values(
        EditCase{"typing appends at the end", "ab", 8, 10, "cd", "abcd", "abcd    ", 15},
        EditCase{"Home then typing inserts in front", "abc", 8, 10, "{Home}x", "xabc", "xabc    ", 12},
        EditCase{"Left and Backspace delete before the cursor", "abc", 8, 10, "{Left}{Bksp}", "ac", "ac      ", 12},
        EditCase{"Del deletes under the cursor", "abc", 8, 10, "{Home}{Del}", "bc", "bc      ", 11},
        EditCase{"Right and End move", "abc", 8, 10, "{Home}{Right}y{End}z", "aybcz", "aybcz   ", 16},
        EditCase{"Backspace at the start and Del at the end do nothing", "ab", 8, 10, "{Home}{Bksp}{End}{Del}", "ab",
                 "ab      ", 13},
        EditCase{"Left stops at the start, Right at the end", "ab", 8, 10, "{Left}{Left}{Left}{Right}{Right}{Right}",
                 "ab", "ab      ", 13},
        EditCase{"the maximum length refuses more", "", 8, 3, "abcde", "abc", "abc     ", 14},
        EditCase{"a full field refuses inserts too", "abc", 8, 3, "{Home}x", "abc", "abc     ", 11},
        EditCase{"blanks are kept", " 9", 3, 3, " ", " 9 ", " 9 ", 13},
        EditCase{"a text filling the width is shown whole", " 15", 3, 3, "", " 15", " 15", 13},
        EditCase{"a longer text scrolls to keep the cursor in view", "", 5, 20, "abcdefgh", "abcdefgh", "efgh ", 15},
        EditCase{"Home scrolls back to the start", "abcdefgh", 5, 20, "{Home}", "abcdefgh", "abcde", 11},
        EditCase{"Right past the shown cells scrolls by one", "abcdefgh", 5, 20,
                 "{Home}{Right}{Right}{Right}{Right}{Right}", "abcdefgh", "bcdef", 15},
        EditCase{"deleting from a scrolled text shows more of it", "abcdefgh", 5, 20, "{Bksp}{Bksp}{Bksp}", "abcde",
                 "abcde", 15},
        EditCase{"the text given is cut to the maximum length", "abcdefgh", 8, 4, "", "abcd", "abcd    ", 15}));

// With a button in focus Space ends the loop, so the field has to take the blank before it can
// count as an event. Enter then ends the loop normally and no exception is expected.
TEST(EditField, SpaceTypesABlankInsteadOfEndingTheLoop) {
  test::DesktopRun run("a b{Enter}");
  Window window(run.console, WindowSpec{.top = 5, .left = 11, .bottom = 6, .right = 40});
  window.OpenEditField(1, "", 1, 1, {0, 7}, 16, 16);
  EXPECT_EQ(RunWindow(window, {.edit_field = 1}).code, WindowEventCode::Enter);
  EXPECT_EQ(window.EditFieldText(1), "a b");
}

// The field begins at screen cell (6, 13) and covers four cells, so column 16 is its last, empty
// cell and must already have the field's colours. Column 17 is back to the window's background 7.
TEST(EditField, DrawsInItsOwnColours) {
  test::DesktopRun run;
  Window window(run.console, WindowSpec{.top = 5, .left = 11, .bottom = 6, .right = 40, .text = {0, 7}});
  window.OpenEditField(1, "x", 2, 3, {7, 0}, 4, 4);
  EXPECT_EQ(run.screen().cell(6, 13).ch, 'x');
  EXPECT_EQ(run.screen().cell(6, 16).fg, 7);
  EXPECT_EQ(run.screen().cell(6, 16).bg, 0);
  EXPECT_EQ(run.screen().cell(6, 17).bg, 7);
}

// No field was ever opened under handle 3; the read has to return an empty string instead of
// failing.
TEST(EditField, ReadingAHandleWithoutAFieldGivesAnEmptyText) {
  test::DesktopRun run;
  Window window(run.console, WindowSpec{.top = 5, .left = 11, .bottom = 6, .right = 40});
  EXPECT_EQ(window.EditFieldText(3), "");
}

}  // namespace
}  // namespace kes::toolkit
