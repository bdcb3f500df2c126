// What the parameters editor shows: its window for numbers and texts, the
// help boxes, the warnings and the two choice windows, every text with its
// blanks.
#include <gtest/gtest.h>

#include <vector>

#include "menu_run.h"

namespace kes::test {
namespace {

// Five cells wide, as a corner, three line characters and a corner, so that the edges meet the two
// upright borders round a three-cell field.
const std::string kTop = "\xDA\xC4\xC4\xC4\xBF";
const std::string kBottom = "\xC0\xC4\xC4\xC4\xD9";

// `n` must not be negative: the cast would turn it into a huge size and the string constructor
// would throw.
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// A workspace that starts without the title window.
struct Workspace {
  // The second argument is the return flag. With 1 the program goes straight to the desktop, so
  // the key scripts below can begin with {Alt+P}; with 0 the title window would take the first
  // key.
  Workspace() { dir.Write("screen.dis", ScreenFileLine(0, 1)); }
  TempDir dir;
};

// Where a centred line of a box of `width` columns from `left` starts.
int CentredCol(int left, int width, const std::string& line) {
  // The division rounds down, so an odd remainder leaves the extra blank on the right: six
  // characters in 61 columns get 27 blanks before them and 28 after. Blanks at either end of
  // `line` count in its length and so move its start. A line more than one column wider than the
  // box would start left of it.
  return left + (width - static_cast<int>(line.size())) / 2;
}

// The lines of a centred alert box from `row` on, each at its place.
void ExpectCentredLines(const MenuRun& menu, int row, int left, int width, const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int r = row + static_cast<int>(i);
    const std::string& line = lines[i];
    // An empty entry demands a blank row over the full width, which shows that nothing of the
    // window underneath shines through. Entries left out at the end of `lines` are not looked at.
    if (line.empty()) {
      EXPECT_EQ(menu.Text(r, left, width), Blanks(width)) << "row " << r;
      continue;
    }
    const int col = CentredCol(left, width, line);
    EXPECT_EQ(menu.Text(r, col, static_cast<int>(line.size())), line) << "row " << r;
    // The row left of the line must be blank too; otherwise a longer text that merely ends in the
    // expected one would pass.
    EXPECT_EQ(menu.Text(r, left, col - left), Blanks(col - left)) << "row " << r << " before the line";
  }
}

// The inside of the window is columns 15 to 66, 52 cells. The label takes 30 of them, so the box
// has its borders at columns 45 and 49 and its three cells at 46 to 48; 17 blanks follow. The row
// of the separator is read from column 14 and two cells wider, to take in the window's own
// borders.
TEST(EditorScreens, ANumberIsEditedInABoxOfThreeCells) {
  Workspace w;
  const MenuRun menu(w.dir, "{Alt+P}M");
  EXPECT_EQ(menu.Text(8, 15, 52), Blanks(30) + kTop + Blanks(17));
  EXPECT_EQ(menu.Text(9, 15, 52), " Moving Average # of Days:    \xB3 14\xB3" + Blanks(17));
  EXPECT_EQ(menu.Text(10, 15, 52), Blanks(30) + kBottom + Blanks(17));
  EXPECT_EQ(menu.Text(11, 15, 52), Blanks(9) + "(Current value displayed in Box.)" + Blanks(10));
  EXPECT_EQ(menu.Text(12, 14, 54), "\xC3" + std::string(52, '\xC4') + "\xB4");
  EXPECT_EQ(menu.Text(13, 15, 52), Blanks(8) + "< OK >" + Blanks(18) + "< HELP >" + Blanks(12));
  // Column 47 is the middle cell of the box, the digit 1: black on light grey.
  EXPECT_EQ(menu.Cell(9, 47).fg, 0);
  EXPECT_EQ(menu.Cell(9, 47).bg, 7);
  // The text cursor after the value, on the box's last cell; no button has the default look.
  EXPECT_TRUE(menu.run.console.screen().overlay().caret_visible);
  EXPECT_EQ(menu.run.console.screen().overlay().caret_row, 9);
  EXPECT_EQ(menu.run.console.screen().overlay().caret_col, 48);
  // The two columns are those of the "<" of each button: 15 + 8 = 23 for OK, and 23 + 6 + 18 = 47
  // for HELP. A default button would have foreground 15, as in the choice windows.
  EXPECT_EQ(menu.Cell(13, 23).fg, 0);
  EXPECT_EQ(menu.Cell(13, 47).fg, 0);
}

TEST(EditorScreens, ATextIsEditedInABoxOfTwentyCells) {
  Workspace w;
  // The path has 25 characters and the box 20 cells, one of which the cursor needs. So 19
  // characters stay in view and the first six, "C:\KES", are scrolled off to the left.
  w.dir.Write("DCVALU", " 14,M, 7, 21, 7, 7, 5, 9, 5, 1,DC,I,DCHLOVI,C:\\KESTRELLA\\PRICES\\DAILY,,,\r\n");
  const MenuRun menu(w.dir, "{Alt+P}h");
  EXPECT_EQ(menu.Text(8, 45, 22), "\xDA" + std::string(20, '\xC4') + "\xBF");
  // The 25 characters scroll so that the cursor after them stays in view.
  EXPECT_EQ(menu.Text(9, 15, 52),
            " Input Data Path Name:        \xB3"
            "TRELLA\\PRICES\\DAILY \xB3");
  EXPECT_EQ(menu.Text(10, 45, 22), "\xC0" + std::string(20, '\xC4') + "\xD9");
}

TEST(EditorScreens, HelpShowsTheFieldsBoxOverTheEditor) {
  Workspace w;
  // Focus goes round in a ring of field, OK and HELP, so one step back from the field lands on
  // HELP.
  const MenuRun menu(w.dir, "{Alt+P}M{ShiftTab}{Enter}");
  // The list covers rows 7 to 17. Its three empty entries at the end make sure that the rest of
  // the help box is blank where it lies over the editor.
  ExpectCentredLines(menu, 7, 9, 61,
                     {"Help Window", "", "The Moving Average value may be an integer from 1 to 99. ",
                      "A Note to new traders:  The MA value of 9 is one of      ",
                      "commodity trading's Holy Grails.  Thousands have played  ",
                      "with different values in the past.  Thousands will change",
                      "it in the Future.  Here's you're chance to find the magic",
                      "number.  Good Luck!                                      ", "", "", ""});
  EXPECT_EQ(menu.Text(19, 9, 61), Blanks(27) + "< OK >" + Blanks(28));
}

TEST(EditorScreens, EveryFieldKeyOpensTheHelpOfItsGroup) {
  // The first item of each group carries the group's full text. The other keys, S and L after g,
  // and R, C and O after P, give only the first line, which is enough to tell which box was
  // opened. Texts are compared letter by letter, with their blanks, because blanks take part in
  // the centring.
  const struct {
    char item;
    std::vector<std::string> lines;  // from the line after the heading's empty line
  } cases[] = {
      {'g',
       {"MACD LAG: May be integer 1 to 99 (Usual value = 7) ", "",
        "MACD LONG TERM MOVING AVERAGE: May be interger     ", "1 to 99 (Usual value = 14)                         ",
        "", "MACD SHORT TERM MOVING AVERAGE: May be integer     ", "1 to 99 (Usual value = 9)                         ",
        "", ""}},
      {'S', {"MACD LAG: May be integer 1 to 99 (Usual value = 7) "}},
      {'L', {"MACD LAG: May be integer 1 to 99 (Usual value = 7) "}},
      {'P',
       {"STOCASTIC PERIOD: May be integer 1 to 99 (Usual value = 9)", "",
        "RSI PERIOD: May be interger 1 to 99 (Usual Value = 14)     ", "",
        "RATE OF HANGE: May be integer 1 to 99 (Usual value = 9)   ", "",
        "OPEN/CLOSE RANGE MOV AVG: May be integer 1 to 99 (Usual    ",
        "value = 5)                                                 "}},
      {'R', {"STOCASTIC PERIOD: May be integer 1 to 99 (Usual value = 9)"}},
      {'C', {"STOCASTIC PERIOD: May be integer 1 to 99 (Usual value = 9)"}},
      {'O', {"STOCASTIC PERIOD: May be integer 1 to 99 (Usual value = 9)"}},
      {'v',
       {"Enter the number of the Communications Port that ", "You want to be activated for quote data download.",
        "Normally, this is an integer value ranging from 1", "to 4.                                            ", "",
        "", ""}},
      {'E',
       {"Enter the three letter file extension of the input   ", "Data Sets that you want to be charted by",
        "KESTRELLA!", "", "Example: Input Data Set Name = BP9209.PRN            ",
        "The File Name = BP9209, The Extension = PRN, which   ",
        "is seperated from the File Name by a period (.)      ",
        "Enter 'PRN' in the edit field of the previous Window."}},
      {'i',
       {"Describe the sequence of the fields as they appear   ",
        "in the input data record.  Use the following letters ",
        "for the fields:  D = Date; O = Open; C = Close: H =  ",
        "High; L = Low; V = Volume; I = Open Interest         ",
        "Enter the letters in the box in the same order as the",
        "Fields appear in the input data record.              ", "",
        "(i.e. OHLDCVI = Open,Hi,Low,Date,Close,Vol,OpenInt.) "}},
      {'h',
       {"Enter the Drive letter, a ':' and the Directories,if ",
        "any, that describes the data path to the input       ",
        "data sets that you want to chart and analyze with    ", "KESTRELLA! Max length is 55 characters long. 11   ",
        "characters are reserved for the filename & extension.",
        "This DataPath Name (also the extension name, and data",
        "format) will be added to the directory list as the   ",
        "first entry (See Menu option 'Directories').         ",
        "Example:  A:\\DOWDATA\\                                "}},
      {'B',
       {"Enter the Drive letter, a ':' and the Directories,if", "any, that describes the data path That you want to  ",
        "use for backup purposes.                            ", "                                                    ",
        "Example:  A:\\KSSBKUP                                "}},
      {'y',
       {"Enter the Drive letter, a ':' and the Directories,if", "any, that describes the data path to the input      ",
        "data sets that you download daily from SIGNAL, DTN, ", "RADIO EXCHANGE, or Bonneville.                      ",
        "(If you do not use one of these services, Egnore.)  "}},
  };
  // One directory serves all the cases: each script stops inside the help box, so nothing is
  // stored and "Quit" is never reached.
  Workspace w;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("item ") + c.item);
    // HELP by Tab and Enter.
    const MenuRun menu(w.dir, std::string("{Alt+P}") + c.item + "{Tab}{Tab}{Enter}");
    // The heading and its empty line fill rows 7 and 8, which is why the lines of the case start
    // at row 9.
    ExpectCentredLines(menu, 7, 9, 61, {"Help Window", ""});
    ExpectCentredLines(menu, 9, 9, 61, c.lines);
  }
}

TEST(EditorScreens, TheWarningsOfAnExtensionAndAFieldOrder) {
  Workspace w;
  // The letters are typed after the default "DC", which makes the text longer than three. The
  // first Enter leaves the field and the second presses OK, which brings up the warning.
  const MenuRun extension(w.dir, "{Alt+P}Eabcd{Enter}{Enter}");
  ExpectCentredLines(extension, 7, 9, 61,
                     {"WARNING! ", "", "", "File Extension is ONLY 3 Letters in length.", "Try Again. "});
  EXPECT_EQ(extension.Text(19, 9, 61), Blanks(27) + "< OK >" + Blanks(28));
  // One backspace takes the last of the seven letters away, so six are left when OK is pressed.
  const MenuRun order(w.dir, "{Alt+P}i{Bksp}{Enter}{Enter}");
  ExpectCentredLines(
      order, 7, 9, 61,
      {"WARNING! ", "", "", "Account for all 7 Fields, even if they do not  ",
       "exist in the data set.  Also, make sure that no", "more than 7 are accounted for.  Try Again.     "});
  // After OK the editor opens again with the value kept.
  const MenuRun again(w.dir, "{Alt+P}i{Bksp}{Enter}{Enter}{Enter}");
  // Column 46 is the first cell of the box. The full seven letters there mean that the shortened
  // text was dropped, not kept for correction.
  EXPECT_EQ(again.Text(9, 46, 7), "DCHLOVI");
}

// The column of the "<" of button `label` on `row`.
int ButtonCol(const MenuRun& menu, int row, const std::string& label) {
  // `find` counts from 0 and the screen's columns from 1. A label that is not on the row would
  // give column 0, so callers ask only for buttons that the window has.
  return static_cast<int>(menu.run.console.screen().RowText(row).find("< " + label + " >")) + 1;
}

TEST(EditorScreens, TheChoiceWindowsNameTheCurrentValueAndFocusItsButton) {
  Workspace w;
  const MenuRun type(w.dir, "{Alt+P}A");
  // The five leading blanks of the third choice line up the numbers: "1.  Simple" has 10
  // characters and starts at 5 + 30 = column 35; the padded line has 20 and starts at 5 + 25 = 30,
  // which puts its "3" at column 35 as well.
  ExpectCentredLines(type, 5, 5, 71,
                     {"Moving Average Type", "", "Moving Average Type current setting = Median", "", "1.  Simple",
                      "2.  Median", "     3.  Exponential", "", "(Select appropriate button to set new type,",
                      " or press 'ENTER' to retain the current type.)"});
  // Three buttons of five cells and four gaps of 14 make up the 71 columns.
  EXPECT_EQ(type.Text(16, 5, 71), Blanks(14) + "< 1 >" + Blanks(14) + "< 2 >" + Blanks(14) + "< 3 >" + Blanks(14));
  // Foreground 15 marks the button that Enter would press. The current type is Median, so that is
  // button 2 and button 1 stays black.
  EXPECT_EQ(type.Cell(16, ButtonCol(type, 16, "1")).fg, 0);
  EXPECT_EQ(type.Cell(16, ButtonCol(type, 16, "2")).fg, 15);

  const MenuRun format(w.dir, "{Alt+P}F");
  ExpectCentredLines(format, 5, 5, 71,
                     {"Quote Date Format", "", "Quote Date Format current setting = Integer", "",
                      "1.  Standard (10/30/92)", "2.  Integer  (921030)  ", "",
                      "(Select appropriate button to set new type,", " or press 'ENTER' to retain the current type.)"});
  EXPECT_EQ(format.Cell(16, ButtonCol(format, 16, "2")).fg, 15);

  // Choosing "Standard" and opening the window again names it "String".
  const MenuRun standard(w.dir, "{Alt+P}F{Tab}{Enter}{Alt+P}F");
  EXPECT_NE(standard.Row(7).find("Quote Date Format current setting = String"), std::string::npos);
  EXPECT_EQ(standard.Cell(16, ButtonCol(standard, 16, "1")).fg, 15);
  const MenuRun shown(w.dir, "{Alt+P}F{Tab}{Enter}{Alt+P}");
  EXPECT_EQ(shown.Text(14, 4, 30), "12.Data File Date Format = S  ");
}

TEST(EditorScreens, ADateFormatNeitherSNorIHasNoNameBeforeOneWasShown) {
  Workspace w;
  // The record is the default one except for its date format, Q.
  w.dir.Write("DCVALU", " 14,M, 7, 21, 7, 7, 5, 9, 5, 1,DC,Q,DCHLOVI,,,,\r\n");
  const MenuRun format(w.dir, "{Alt+P}F");
  const std::string line = "Quote Date Format current setting = ";
  // The line is centred with its closing blank: 36 characters in 71 columns start at 5 + 17 =
  // column 22. A name after it would lengthen the line and move that start, and the one extra cell
  // read here must be blank too.
  EXPECT_EQ(format.Text(7, CentredCol(5, 71, line), static_cast<int>(line.size()) + 1), line + " ");
}

}  // namespace
}  // namespace kes::test
