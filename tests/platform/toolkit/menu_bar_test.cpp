/*
 * Runs the menu bar and its pull-downs with scripted input and checks the choices, the keys passed
 * on and the drawing. Entries are defined first, then the bar is drawn, and from then on all input
 * goes through ReadKey: it returns a key the menus have no use for, and nothing when the bar
 * handled the event itself. A choice closes the pull-down and stays pending until TakeChoiceMenu
 * collects the menu number; ChoiceItem then gives the item.
 */
#include "platform/toolkit/menu_bar.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "desktop_run.h"
#include "platform/control.h"
#include "shared/errors.h"

namespace kes::toolkit {
namespace {

using test::DesktopRun;

// At 39 characters this is longer than the 30 shown, which is why the Parameters pull-down is 34
// columns wide: 30 of text, a blank on each side and two borders.
constexpr const char* kLongItem = "14.Data Path = C:\\MARKETS\\FUTURES\\DAILY";

// Titles on row 1: "Parameters" 2..13 (P at 3), "Symbols" 15..23 (S at 16),
// "Data" 25..30 (a at 27). Pull-downs: Parameters columns 2..35 with items on
// rows 3..6 (1, 2, the separator 18, 19); Symbols columns 15..36, rows 3..5
// (item 3 disabled); Data columns 25..43, rows 3..4.
void DefineMenus(MenuBar& bar) {
  // Item 0 is the menu's title. The last number is the place of the access letter counted from 1,
  // so 2 in "Data" is the first "a" and 10 in "Download SIGNAL" is the "S".
  bar.Define(1, 0, "Parameters", 1);
  bar.Define(1, 1, "1. Moving Average        =  9", 4);
  bar.Define(1, 2, kLongItem, 12);
  // Item numbers may have gaps: 1, 2, 18 and 19 fill four consecutive rows. A text of "-" makes a
  // separator, which the highlight skips.
  bar.Define(1, 18, "-", 1);
  bar.Define(1, 19, "Note: field displays may be", 6);
  bar.Define(2, 0, "Symbols", 1);
  bar.Define(2, 1, "Display Symbols", 1);
  bar.Define(2, 2, "Change/Add Symbols", 1);
  bar.Define(2, 3, "Print Keys/Symbols", 1, MenuItemState::Disabled);
  bar.Define(3, 0, "Data", 2);
  bar.Define(3, 1, "Prodigy", 1);
  bar.Define(3, 2, "Download SIGNAL", 10);
  // As the drawing tests show, entries are 0 on 7 with the access letter in 4, disabled ones are
  // in 8, and the highlighted one is 15 on 0 with its letter in 12.
  bar.SetColours({0, 7, 4, 8, 15, 0, 12});
}

struct MenuRun : DesktopRun {
  // The keys are only queued here and nothing reads them until ReadKey, so a test can still change
  // states or entries after construction. The snapshot is taken after drawing and stands for the
  // bar with all menus closed.
  explicit MenuRun(std::string_view keys) : DesktopRun(keys), bar(console) {
    DefineMenus(bar);
    bar.Draw();
    drawn = Take();
  }
  MenuBar bar;
  Snapshot drawn;
};

// Titles start at column 3 with three blanks between them, and the bar's background runs on to
// column 80.
TEST(MenuBar, DrawsTheTitlesOnRowOneWithTheirAccessLetters) {
  MenuRun run("");
  EXPECT_EQ(run.Row(1), "  Parameters   Symbols   Data");
  const platform::Screen& s = run.screen();
  EXPECT_EQ(s.cell(1, 3).fg, 4);
  EXPECT_EQ(s.cell(1, 4).fg, 0);
  EXPECT_EQ(s.cell(1, 26).fg, 0);
  EXPECT_EQ(s.cell(1, 27).fg, 4);
  EXPECT_EQ(s.cell(1, 80).bg, 7);
  EXPECT_EQ(s.cell(1, 80).ch, ' ');
  EXPECT_EQ(run.Row(2), run.drawn.rows[1].substr(0, run.Row(2).size())) << "nothing below the bar";
}

struct ChoiceCase {
  const char* keys;
  int menu, item;
};

class MenuChoice : public testing::TestWithParam<ChoiceCase> {};

// Every event up to the choice must be swallowed, so ReadKey has to return nothing each time. The
// pull-down must be gone before the choice is collected, since the caller may draw at once. Taking
// the menu number ends the pending state, yet ChoiceItem still answers afterwards, so the menu is
// taken first.
TEST_P(MenuChoice, IsPendingUntilTakenAndTheMenuIsClosed) {
  const ChoiceCase& c = GetParam();
  MenuRun run(c.keys);
  while (!run.bar.ChoicePending()) EXPECT_EQ(run.bar.ReadKey(), std::nullopt) << c.keys;
  EXPECT_EQ(run.backend.remaining(), 0u) << c.keys << ": chosen with the last event";
  EXPECT_EQ(run.bar.open_menu(), 0) << c.keys;
  EXPECT_EQ(run.Take(), run.drawn) << c.keys << ": the pull-down is gone";
  EXPECT_EQ(run.bar.TakeChoiceMenu(), c.menu) << c.keys;
  EXPECT_FALSE(run.bar.ChoicePending()) << c.keys;
  EXPECT_EQ(run.bar.ChoiceItem(), c.item) << c.keys;
}

// The highlight wraps both ways and passes over disabled items and separators: in Symbols two
// Downs go from 1 to 2 and back to 1, and in Parameters from 1 to 2 and on to 19. Left from the
// first menu leads to the last. A disabled item's letter or a click on it leaves the menu open, so
// a later event can still choose. Letters work in either case and belong to the open menu: "p"
// picks Prodigy once Alt+A has switched to Data.
INSTANTIATE_TEST_SUITE_P(
    KeysAndClicks, MenuChoice,
    testing::Values(ChoiceCase{"{Alt+S}{Enter}", 2, 1}, ChoiceCase{"{Alt+S}{Down}{Enter}", 2, 2},
                    ChoiceCase{"{Alt+S}c", 2, 2}, ChoiceCase{"{Alt+S}C", 2, 2},
                    ChoiceCase{"{Alt+S}{Down}{Down}{Enter}", 2, 1},  // skips the disabled item, wraps round
                    ChoiceCase{"{Alt+S}{Up}{Enter}", 2, 2}, ChoiceCase{"{Alt+P}{Down}{Down}{Enter}", 1, 19},
                    ChoiceCase{"{Alt+P}{End}{Enter}", 1, 19}, ChoiceCase{"{Alt+P}{End}{Home}{Enter}", 1, 1},
                    ChoiceCase{"{Alt+P}{Right}{Enter}", 2, 1}, ChoiceCase{"{Alt+P}{Left}{Enter}", 3, 1},
                    ChoiceCase{"{Alt+A}{Enter}", 3, 1}, ChoiceCase{"{Alt+A}s", 3, 2}, ChoiceCase{"{F10}{Enter}", 1, 1},
                    ChoiceCase{"{Alt+S}{Alt+A}p", 3, 1}, ChoiceCase{"{Alt+S}p{Esc}{Alt+S}d", 2, 1},
                    ChoiceCase{"{Click 1 18}{Click 4 20}", 2, 2}, ChoiceCase{"{Click 1 27}{Click 3 30}", 3, 1},
                    ChoiceCase{"{Click 1 18}{Click 5 20}{Click 3 35}", 2, 1},
                    ChoiceCase{"{Click 1 18}{Click 1 18}{Click 1 3}{Click 6 10}", 1, 19},
                    ChoiceCase{"{Click 1 18}{Click 1 3}{Click 4 34}", 1, 2},
                    ChoiceCase{"{Alt+S}{Click 1 27}{Enter}", 3, 1}));

// The press alone opens the menu, and the release on row 4 picks the second item, so press and
// release have to be handled as separate events.
TEST(MenuChoice, DragFromTheTitleToAnItemChoosesIt) {
  MenuRun run("");
  run.backend.Append({{platform::InputEvent::Type::MouseDown, {}, false, 1, 17},
                      {platform::InputEvent::Type::MouseUp, {}, false, 4, 25}});
  run.bar.ReadKey();
  EXPECT_EQ(run.bar.open_menu(), 2);
  run.bar.ReadKey();
  ASSERT_TRUE(run.bar.ChoicePending());
  EXPECT_EQ(run.bar.TakeChoiceMenu(), 2);
  EXPECT_EQ(run.bar.ChoiceItem(), 2);
}

class MenuWithoutChoice : public testing::TestWithParam<const char*> {};

// Loops on the remaining input, not on a pending choice, because none is expected to come.
TEST_P(MenuWithoutChoice, LeavesTheBarAsDrawn) {
  MenuRun run(GetParam());
  while (run.backend.remaining() > 0) run.bar.ReadKey();
  EXPECT_FALSE(run.bar.ChoicePending()) << GetParam();
  EXPECT_EQ(run.bar.open_menu(), 0) << GetParam();
  EXPECT_EQ(run.Take(), run.drawn) << GetParam();
}

// A second click on the open title, F10, Escape and a click outside each close the menu. A typed
// "-" does not choose the separator, and (2, 20) is on the pull-down's top border, where there is
// no item. Column 40 of the bar is beyond the last title.
INSTANTIATE_TEST_SUITE_P(Closings, MenuWithoutChoice,
                         testing::Values("{Alt+S}{Esc}", "{Alt+S}{F10}", "{Alt+S}p{Esc}", "{Alt+P}-{Esc}",
                                         "{Click 1 18}{Click 1 18}", "{Click 1 18}{Click 20 70}",
                                         "{Click 1 18}{Click 5 20}{Esc}", "{Click 1 18}{Click 2 20}{Esc}",
                                         "{Click 1 40}", "{Alt+Z}x{Enter}"));

// With no menu open, Enter is an ordinary key, and so is an Alt letter that belongs to no title.
TEST(MenuBar, KeysThatOpenNoMenuAreHandedBack) {
  MenuRun run("x{F1}{Alt+Z}{Enter}");
  EXPECT_EQ(run.bar.ReadKey(), platform::Key::Char('x'));
  EXPECT_EQ(run.bar.ReadKey(), platform::Key::Extended(platform::scan::F(1)));
  EXPECT_EQ(run.bar.ReadKey(), platform::Key::Extended(platform::scan::AltLetter('Z')));
  EXPECT_EQ(run.bar.ReadKey(), platform::Key::Char(13));
}

// The box is 22 columns wide for its longest text of 18. Down has moved the highlight to item 2 on
// row 4, and the open menu's title on row 1 is highlighted too.
TEST(MenuBar, OpenMenuShowsItsItemsInTheMenuColours) {
  MenuRun run("{Alt+S}{Down}");
  // Reading until the input runs out is how a test looks at an open menu: the exception arrives
  // while the pull-down is still displayed.
  EXPECT_THROW(for (;;) run.bar.ReadKey(), platform::InputExhausted);
  const platform::Screen& s = run.screen();
  EXPECT_EQ(s.cell(1, 15).bg, 0);
  EXPECT_EQ(s.cell(1, 16).fg, 12);
  EXPECT_EQ(s.cell(1, 17).fg, 15);
  EXPECT_EQ(run.Text(2, 15, 22), "\xDA" + std::string(20, '\xC4') + "\xBF");
  EXPECT_EQ(run.Text(3, 15, 22), "\xB3 Display Symbols    \xB3");
  EXPECT_EQ(run.Text(4, 15, 22), "\xB3 Change/Add Symbols \xB3");
  EXPECT_EQ(s.cell(4, 16).bg, 0);
  EXPECT_EQ(s.cell(4, 17).fg, 12);
  EXPECT_EQ(s.cell(4, 18).fg, 15);
  EXPECT_EQ(s.cell(3, 17).fg, 4);
  EXPECT_EQ(s.cell(5, 17).fg, 8) << "a disabled item has no access letter";
  EXPECT_EQ(run.Text(6, 15, 22), "\xC0" + std::string(20, '\xC4') + "\xD9");
}

// The keys lead through items 19, 1, 2, 1, 19 and 1 again. Each move must restore the row it
// leaves; rows 4 and 6 have both been highlighted on the way.
TEST(MenuBar, OnlyOneItemIsHighlightedAtATime) {
  MenuRun run("{Alt+P}{End}{Home}{Down}{Up}{Up}{Home}");
  EXPECT_THROW(for (;;) run.bar.ReadKey(), platform::InputExhausted);
  EXPECT_EQ(run.screen().cell(3, 3).bg, 0);
  EXPECT_EQ(run.screen().cell(4, 3).bg, 7);
  EXPECT_EQ(run.screen().cell(6, 3).bg, 7);
}

// The separator on row 5 runs through both borders with tees, so it has 32 line characters where a
// text row has 30 and two blanks.
TEST(MenuBar, ItemTextIsCutAtThirtyAndASeparatorIsALine) {
  MenuRun run("{Alt+P}");
  EXPECT_THROW(for (;;) run.bar.ReadKey(), platform::InputExhausted);
  EXPECT_EQ(run.Text(4, 2, 34), "\xB3 " + std::string(kLongItem).substr(0, 30) + " \xB3");
  EXPECT_EQ(run.Text(5, 2, 34), "\xC3" + std::string(32, '\xC4') + "\xB4");
  EXPECT_EQ(run.Text(6, 4, 27), "Note: field displays may be");
}

TEST(MenuBar, TitleTextIsCutAtFifteen) {
  DesktopRun run;
  MenuBar bar(run.console);
  bar.Define(1, 0, "ABCDEFGHIJKLMNOPQRST", 1);
  bar.Draw();
  EXPECT_EQ(run.Row(1), "  ABCDEFGHIJKLMNO");
}

// With item 1 disabled the menu opens with the highlight on item 2, and Enter picks that. The
// check mark goes into the blank cell at column 16, in front of the text, so the text does not
// shift.
TEST(MenuBar, StatesDisableAndCheckItems) {
  MenuRun run("{Alt+S}{Enter}");
  run.bar.SetState(2, 1, MenuItemState::Disabled);
  run.bar.SetState(2, 2, MenuItemState::Checked);
  run.bar.ReadKey();
  EXPECT_EQ(run.screen().cell(4, 16).ch, 251);
  run.bar.ReadKey();
  EXPECT_EQ(run.bar.TakeChoiceMenu(), 2);
  EXPECT_EQ(run.bar.ChoiceItem(), 2);
}

// Two inputs need three reads, since a click arrives as a press and a release. The bar is drawn
// again after the change of state so that the title shows the disabled colour.
TEST(MenuBar, DisabledTitleOpensNoMenu) {
  MenuRun run("{Alt+S}{Click 1 18}");
  run.bar.SetState(2, 0, MenuItemState::Disabled);
  run.bar.Draw();
  EXPECT_EQ(run.screen().cell(1, 16).fg, 8);
  run.bar.ReadKey();
  run.bar.ReadKey();
  run.bar.ReadKey();
  EXPECT_EQ(run.bar.open_menu(), 0);
}

// The entry is changed after the bar was drawn, and the pull-down shows the new text because it is
// drawn on opening. The new text has exactly 30 characters and is not cut.
TEST(MenuBar, RedefiningAnEntryReplacesIt) {
  MenuRun run("{Alt+P}");
  run.bar.Define(1, 1, "1. Moving Average        =  12", 4);
  EXPECT_THROW(for (;;) run.bar.ReadKey(), platform::InputExhausted);
  EXPECT_EQ(run.Text(3, 4, 30), "1. Moving Average        =  12");
}

// Ten titles of 15 letters need 150 columns before any gaps. Draw gives up by leaving its message
// on row 1 and throwing ProgramEnd, with the mouse pointer hidden.
TEST(MenuBar, BarLongerThanTheScreenEndsTheProgram) {
  DesktopRun run;
  MenuBar bar(run.console);
  for (int menu = 1; menu <= 10; ++menu) bar.Define(menu, 0, "Fifteen letters", 1);
  EXPECT_THROW(bar.Draw(), platform::ProgramEnd);
  EXPECT_EQ(run.Row(1), "Menu bar longer than screen!  Cannot function!");
  EXPECT_FALSE(run.screen().overlay().pointer_visible);
}

// The seven titles have 53 letters; with two leading blanks and six gaps of three they end at
// column 73 of 80.
TEST(MenuBar, FullBarOfTheMenuProgramFits) {
  DesktopRun run;
  MenuBar bar(run.console);
  const char* titles[] = {"Parameters", "Symbols", "Directories", "Data", "Graphics", "Utilities", "Quit"};
  for (int menu = 1; menu <= 7; ++menu) bar.Define(menu, 0, titles[menu - 1], 1);
  bar.Draw();
  EXPECT_EQ(run.Row(1), "  Parameters   Symbols   Directories   Data   Graphics   Utilities   Quit");
}

struct RangeCase {
  int menu, item;
};

class MenuEntryRange : public testing::TestWithParam<RangeCase> {};

// The numbers tried lie just outside the range: menus 0 and 11, items -1 and 21. Define must throw
// an Error with number 9; returning normally is reported as a failure, and an exception of another
// type is not caught here.
TEST_P(MenuEntryRange, OutsideRaisesSubscriptOutOfRange) {
  DesktopRun run;
  MenuBar bar(run.console);
  try {
    bar.Define(GetParam().menu, GetParam().item, "x", 1);
    ADD_FAILURE() << GetParam().menu << " " << GetParam().item << " accepted";
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), 9);
  }
}

INSTANTIATE_TEST_SUITE_P(Numbers, MenuEntryRange,
                         testing::Values(RangeCase{0, 0}, RangeCase{11, 0}, RangeCase{1, 21}, RangeCase{1, -1}));

}  // namespace
}  // namespace kes::toolkit
