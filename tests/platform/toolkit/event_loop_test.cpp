/*
 * Drives RunWindow with scripted keys and mouse events and checks which event ends the loop and
 * what the window looks like afterwards. Input is queued on the run first, then RunWindow is
 * called with a focus and consumes events until one has a meaning for the caller. Field text and
 * cursor places live in the window and last from one call to the next, so several tests call the
 * loop twice. Moving a window is handled inside the loop, while resizing is reported to the
 * caller.
 */
#include "platform/toolkit/event_loop.h"

#include <gtest/gtest.h>

#include <string>

#include "desktop_run.h"
#include "platform/control.h"
#include "platform/toolkit/mouse_pointer.h"

namespace kes::toolkit {
namespace {

using test::DesktopRun;

// The window of the directory editor's shape: inner rows 4..23, columns
// 5..75; one edit field of width 10 at row 5, column 22 (screen 8, 26) and
// buttons 1 "OK" at row 20, column 15 (screen 23, 19..24) and 2 "Next" at
// row 20, column 30 (screen 23, 34..41).
struct Dialogue {
  // The spec is moved into the window before the controls are opened, since their positions count
  // from its inner area: row 5 becomes screen row 4 + 5 - 1 = 8, and column 22 becomes 5 + 22 - 1
  // = 26.
  explicit Dialogue(DesktopRun& run, WindowSpec spec = Spec()) : window(run.console, std::move(spec)) {
    window.OpenEditField(1, "abc", 5, 22, {0, 7}, 10, 20);
    window.OpenButton(1, ButtonState::Normal, "OK", 20, 15);
    window.OpenButton(2, ButtonState::Normal, "Next", 20, 30);
  }
  static WindowSpec Spec() { return WindowSpec{.top = 4, .left = 5, .bottom = 23, .right = 75}; }
  Window window;
};

// A button or edit_field of 0 means that the event names no such control, which is what every key
// event is expected to report.
struct EventCase {
  const char* keys;
  Focus focus;
  WindowEventCode code;
  int button = 0;
  int edit_field = 0;
};

class WindowEvents : public testing::TestWithParam<EventCase> {};

// Besides the code, the test demands that no input is left over. A loop that ended too early, for
// example on a key it should pass over, would leave events in the queue.
TEST_P(WindowEvents, EndTheLoopWithTheirCode) {
  const EventCase& c = GetParam();
  DesktopRun run(c.keys);
  Dialogue d(run);
  const WindowEvent event = RunWindow(d.window, c.focus);
  EXPECT_EQ(event.code, c.code) << c.keys;
  EXPECT_EQ(event.button, c.button) << c.keys;
  EXPECT_EQ(event.edit_field, c.edit_field) << c.keys;
  EXPECT_EQ(run.backend.remaining(), 0u) << c.keys;
}

// The click cases test the edges: column 41 is the last cell of "< Next >" and 42 is just past it,
// while column 35 is the last cell of the field at 26..35. The clicks at (1, 1) and at (7, 4), on
// the left border, are ignored because this window is modal, so Escape is what ends the loop.
INSTANTIATE_TEST_SUITE_P(
    KeysAndClicks, WindowEvents,
    testing::Values(EventCase{"{Enter}", {.edit_field = 1}, WindowEventCode::Enter},
                    EventCase{"{Tab}", {.edit_field = 1}, WindowEventCode::Tab},
                    EventCase{"{ShiftTab}", {.button = 2}, WindowEventCode::ShiftTab},
                    EventCase{"{Esc}", {.button = 1}, WindowEventCode::Escape},
                    EventCase{" ", {.button = 1}, WindowEventCode::Space},
                    EventCase{"x {Left}{Tab}", {.edit_field = 1}, WindowEventCode::Tab},   // typed, not events
                    EventCase{"{F1}{Up}q{Enter}", {.button = 1}, WindowEventCode::Enter},  // passed over
                    EventCase{"{Click 23 20}", {.edit_field = 1}, WindowEventCode::ButtonPressed, 1},
                    EventCase{"{Click 23 41}", {.edit_field = 1}, WindowEventCode::ButtonPressed, 2},
                    EventCase{"{Click 23 42}{Click 8 35}", {.button = 1}, WindowEventCode::EditFieldChosen, 0, 1},
                    EventCase{"{Click 1 1}{Click 7 4}{Esc}", {.button = 1}, WindowEventCode::Escape}));

// The press lands on "OK" at columns 19..24 and the release at column 30, in the gap before
// "Next". A button counts as pressed when both fall on it.
TEST(WindowEvents, PressOnAButtonReleasedElsewherePressesNothing) {
  DesktopRun run;
  run.backend.Append({{platform::InputEvent::Type::MouseDown, {}, false, 23, 20},
                      {platform::InputEvent::Type::MouseUp, {}, false, 23, 30}});
  // Queued behind the mouse events, this gives the loop something to end on; without it the wait
  // would throw InputExhausted.
  run.Type("{Esc}");
  Dialogue d(run);
  EXPECT_EQ(RunWindow(d.window, {.button = 1}).code, WindowEventCode::Escape);
}

// The first loop ends at the first Enter and leaves "z" and the second Enter queued. The second
// loop has a button in focus, so it drops "z" and the field keeps its text.
TEST(WindowEvents, TypingGoesIntoTheFocusedFieldOnly) {
  DesktopRun run("xy{Enter}z{Enter}");
  Dialogue d(run);
  RunWindow(d.window, {.edit_field = 1});
  EXPECT_EQ(d.window.EditFieldText(1), "abcxy");
  EXPECT_EQ(run.Text(8, 26, 10), "abcxy     ");
  RunWindow(d.window, {.button = 1});
  EXPECT_EQ(d.window.EditFieldText(1), "abcxy");
}

// Column 27 is the field's second cell, so the cursor goes in front of "b". The click ends the
// first loop, and the caller must start another with the field in focus before "Z" is typed; the
// cursor place survives in between.
TEST(WindowEvents, ClickOnAFieldPutsItsCursorOnTheClickedCharacter) {
  DesktopRun run("{Click 8 27}Z{Enter}");
  Dialogue d(run);
  EXPECT_EQ(RunWindow(d.window, {.button = 1}).code, WindowEventCode::EditFieldChosen);
  RunWindow(d.window, {.edit_field = 1});
  EXPECT_EQ(d.window.EditFieldText(1), "aZbc");
}

TEST(WindowEvents, TextCursorStandsInTheFieldOrOnTheButtonLabelWhileWaiting) {
  struct Seen {
    bool visible;
    int row, col;
  };
  // Copies the overlay's values into a Seen because the run that owns the screen is destroyed when
  // the lambda returns.
  const auto cursor_while_waiting = [](Focus focus) {
    DesktopRun run;  // no input: the loop stops at its first wait
    Dialogue d(run);
    EXPECT_THROW(RunWindow(d.window, focus), platform::InputExhausted);
    const platform::Overlay& o = run.screen().overlay();
    return Seen{o.caret_visible, o.caret_row, o.caret_col};
  };
  const Seen field = cursor_while_waiting({.edit_field = 1});
  EXPECT_TRUE(field.visible);
  EXPECT_EQ(field.row, 8);
  EXPECT_EQ(field.col, 29);  // after "abc"
  const Seen button = cursor_while_waiting({.button = 2});
  EXPECT_EQ(button.row, 23);
  EXPECT_EQ(button.col, 36);  // the N of "< Next >"
  EXPECT_FALSE(cursor_while_waiting({}).visible);

  // Once the loop returns with an event the text cursor is hidden again, unlike in the runs above,
  // which were stopped by an exception.
  DesktopRun run("{Enter}");
  Dialogue d(run);
  RunWindow(d.window, {.edit_field = 1});
  EXPECT_FALSE(run.screen().overlay().caret_visible);
}

// Three of the five digits fit. The other two are refused with one bell each, and the loop goes on
// to Enter.
TEST(WindowEvents, FullFieldRefusesACharacterWithTheBell) {
  DesktopRun run("12345{Enter}");
  Window window(run.console, WindowSpec{.top = 5, .left = 5, .bottom = 6, .right = 30});
  window.OpenEditField(1, "", 1, 1, {0, 7}, 3, 3);
  RunWindow(window, {.edit_field = 1});
  EXPECT_EQ(window.EditFieldText(1), "123");
  EXPECT_EQ(run.backend.bells(), 2);
}

// The mark takes three cells of the top border, columns 5..7 of row 3, and the click hits the
// middle one. It counts although the border lies outside the inner area.
TEST(WindowManagement, ClosableWindowReportsAClickOnItsCloseMark) {
  DesktopRun run("{Click 3 6}");
  WindowSpec spec = Dialogue::Spec();
  spec.closable = true;
  Dialogue d(run, spec);
  EXPECT_EQ(run.Text(3, 5, 3), "[\xFE]");
  EXPECT_EQ(RunWindow(d.window, {.button = 1}).code, WindowEventCode::CloseClicked);
}

// Row 25 is below the bottom border on row 24. The modal window in the table above ignores such a
// click.
TEST(WindowManagement, ClickOutsideEndsTheLoopOnlyForAWindowThatIsNotModal) {
  WindowSpec spec = Dialogue::Spec();
  spec.modal = false;
  DesktopRun run("{Click 25 1}");
  Dialogue d(run, spec);
  EXPECT_EQ(RunWindow(d.window, {.button = 1}).code, WindowEventCode::ClickedOutside);
}

TEST(WindowManagement, MovableWindowIsDraggedByItsTopBorderWithItsContents) {
  DesktopRun run;
  const DesktopRun::Snapshot desktop = run.Take();
  WindowSpec spec{.top = 5, .left = 11, .bottom = 7, .right = 30, .movable = true, .title = "Move"};
  Window window(run.console, spec);
  window.OpenButton(1, ButtonState::Normal, "OK", 2, 3);
  // Pressed on the top border at row 4 and released 6 rows down and 20 columns to the right, so
  // top goes from 5 to 11 and left from 11 to 31. The drag does not end the loop; the click queued
  // next does, and it finds the button at its moved place.
  run.backend.Append({{platform::InputEvent::Type::MouseDown, {}, false, 4, 12},
                      {platform::InputEvent::Type::MouseUp, {}, false, 10, 32}});
  run.Type("{Click 12 35}");  // the OK button at its new place
  const WindowEvent event = RunWindow(window, {.button = 1});
  EXPECT_EQ(event.code, WindowEventCode::ButtonPressed);
  EXPECT_EQ(window.spec().top, 11);
  EXPECT_EQ(window.spec().left, 31);
  EXPECT_EQ(run.Text(12, 33, 6), "< OK >");
  // The title is centred afresh over the 20 inner columns: (20 - 6) / 2 = 7 columns in from column
  // 31.
  EXPECT_EQ(run.Text(10, 38, 6), " Move ");
  EXPECT_EQ(run.Text(6, 11, 20), desktop.rows[5].substr(10, 20));  // the old place shows the desktop again
  // Closing has to put back what lies under the new place, not what was saved when the window
  // opened.
  window.Close();
  EXPECT_EQ(run.Take(), desktop);
}

// The bottom right corner moves from (8, 31) to (12, 41), so 3 rows become 7 and 20 columns become
// 30. The contents are cleared, which means that a caller getting Resized must draw them again.
TEST(WindowManagement, ResizableWindowIsResizedByItsCornerAndCleared) {
  DesktopRun run;
  const DesktopRun::Snapshot desktop = run.Take();
  Window window(run.console, WindowSpec{.top = 5, .left = 11, .bottom = 7, .right = 30, .resizable = true});
  window.Print("text", PrintMode::Line);
  run.backend.Append({{platform::InputEvent::Type::MouseDown, {}, false, 8, 31},
                      {platform::InputEvent::Type::MouseUp, {}, false, 12, 41}});
  EXPECT_EQ(RunWindow(window, {}).code, WindowEventCode::Resized);
  EXPECT_EQ(window.rows(), 7);
  EXPECT_EQ(window.columns(), 30);
  EXPECT_EQ(run.screen().cell(12, 41).ch, line::kBottomRight);
  EXPECT_EQ(run.Text(5, 11, 4), "    ");
  // The saved background must have grown with the window, or the cells gained by the resize would
  // stay covered.
  window.Close();
  EXPECT_EQ(run.Take(), desktop);
}

// The overlay is kept apart from the cells. Reading an event through NextInputEvent is what moves
// the pointer to the event's row and column.
TEST(MousePointer, ShowAndHideSetTheOverlayAndEventsMoveIt) {
  DesktopRun run("{Click 7 33}");
  ShowMousePointer(run.screen());
  EXPECT_TRUE(run.screen().overlay().pointer_visible);
  NextInputEvent(run.console);
  EXPECT_EQ(run.screen().overlay().pointer_row, 7);
  EXPECT_EQ(run.screen().overlay().pointer_col, 33);
  HideMousePointer(run.screen());
  EXPECT_FALSE(run.screen().overlay().pointer_visible);
}

}  // namespace
}  // namespace kes::toolkit
