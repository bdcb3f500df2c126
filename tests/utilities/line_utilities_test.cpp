// "Remove Duplicate", "Remove Last" and "Insert Data" over every price file
// of the data directory: the exact bytes of each file before and after, the
// files they leave alone, and the runs they stop.
#include <gtest/gtest.h>

#include <filesystem>

#include "utilities/utilities.h"
#include "utility_run.h"

namespace kes::test {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// The form in which Remove Duplicate writes back a record: filled with blanks to 80 characters.
// The length test matters, since resize alone would cut a longer line.
std::string Padded(std::string line) {
  if (line.size() < 80) line.resize(80, ' ');
  return line;
}

// A workspace whose data directory is DATA.
struct Workspace {
  // An empty data path is replaced by DATA here, so tests of an empty path set up a TempDir
  // themselves. A path given by the test is kept.
  explicit Workspace(SettingsChange change = {}) {
    if (change.data_path.empty()) change.data_path = "DATA";
    dir.Write("DCVALU", SettingsLine(change));
    // Made even when no price file follows, so that a run over an empty data directory is
    // possible, and also when the settings name another path.
    fs::create_directories(dir.path() / "DATA");
  }
  void Price(const std::string& name, std::string_view text) const { dir.Write("DATA/" + name, text); }
  std::string Read(const std::string& name) const { return dir.Read("DATA/" + name); }
  TempDir dir;
};

// With "S" the tests' dates are written like 01/05/93; the default settings go with number dates
// such as 930105.
const SettingsChange kStandardDates{.date_format = "S"};

// A record is dropped when its date equals that of the record kept just before it, so a date that
// comes back after another day stays. Dropping one rewrites the whole file, with short lines
// padded and every line ended by CR LF; a file with nothing to drop keeps its bytes. A file of
// only two lines is left alone even when both have the same date.
TEST(RemoveDuplicate, DropsTheRecordsThatRepeatTheDateOfTheOneKept) {
  const std::string a = "01/04/93 410.5 412 408 409 12345 0";
  const std::string b = "01/05/93 411 413 409 410 12000 0";
  // Same date as b but more text, so the cases show that the date alone decides, and that it is
  // the first record that stays.
  const std::string b2 = "01/05/93 411 413 409 410 12000 0 downloaded again";
  const std::string c = "01/06/93 412 414 410 411 13000 0";
  // Has the date of c and 99 characters. Standing before c, it is the one kept, and it must come
  // back neither cut nor padded.
  const std::string longer = "01/06/93 " + std::string(90, '9');
  const struct {
    const char* name;
    std::string before;
    std::string after;
  } cases[] = {
      {"a day downloaded twice", CrLf({a, b, b2, c}), CrLf({Padded(a), Padded(b), Padded(c)})},
      {"three equal dates keep the first", CrLf({a, b, b2, b, c}), CrLf({Padded(a), Padded(b), Padded(c)})},
      {"a repeated last record", CrLf({a, b, c, c}), CrLf({Padded(a), Padded(b), Padded(c)})},
      {"a line longer than 80 characters is kept whole", CrLf({a, b, longer, c}), CrLf({Padded(a), Padded(b), longer})},
      {"line feeds alone end lines too", a + "\n" + b + "\n" + b2 + "\n" + c + "\n",
       CrLf({Padded(a), Padded(b), Padded(c)})},
      {"a last line without its end", CrLf({a, b, b2}) + c, CrLf({Padded(a), Padded(b), Padded(c)})},
      {"the end-of-text byte is no record", CrLf({a, b, b2, c}) + "\x1A", CrLf({Padded(a), Padded(b), Padded(c)})},
      // Written back as a line, the padding would be a record the chart
      // program counts and cannot read.
      {"blanks and NULs after the last line end are no record", CrLf({a, b, b2, c}) + " \0\t"s,
       CrLf({Padded(a), Padded(b), Padded(c)})},
      {"number dates after a blank", CrLf({" 930104 1 2 3", " 930105 1 2 3", " 930105 4 5 6"}),
       CrLf({Padded(" 930104 1 2 3"), Padded(" 930105 1 2 3")})},
      {"comma-separated records", CrLf({"930104,1,2,3", "930105,1,2,3", "930105,4,5,6", "930106,1,2,3"}),
       CrLf({Padded("930104,1,2,3"), Padded("930105,1,2,3"), Padded("930106,1,2,3")})},
      // The date field is found on the first record, not on the names, whose
      // "Date" would make one day of every record of a year or month.
      {"a header line of names before comma-separated records",
       CrLf({"Date,Open,High,Low,Close,Volume", "2003-02-27,1,2", "2003-02-28,1,2", "2003-02-28,3,4",
             "2003-03-03,1,2"}),
       CrLf({Padded("Date,Open,High,Low,Close,Volume"), Padded("2003-02-27,1,2"), Padded("2003-02-28,1,2"),
             Padded("2003-03-03,1,2")})},
      {"a header line of names before blank-separated records",
       CrLf({"Date Open High Low Close", "01/04/93 1", "01/05/93 2", "01/05/93 2", "01/06/93 3"}),
       CrLf({Padded("Date Open High Low Close"), Padded("01/04/93 1"), Padded("01/05/93 2"), Padded("01/06/93 3")})},
      // Files without a repeated date keep their bytes (and their date).
      {"one line", a + "\n", a + "\n"},
      {"two lines of one date", CrLf({b, b2}), CrLf({b, b2})},
      {"no repeated date", a + "\n" + b + "\n" + c, a + "\n" + b + "\n" + c},
      {"a date again after another", CrLf({a, b, a}), CrLf({a, b, a})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Workspace w(kStandardDates);
    w.Price("SP_U.DC", c.before);
    UtilityRun run(w.dir, "{Enter}");
    EXPECT_EQ(run.Run(utilities::RemoveDuplicateData), RunEnd::Returned);
    EXPECT_EQ(w.Read("SP_U.DC"), c.after);
  }
}

// The status row is overwritten as the run goes from file to file, so the test watches it and
// searches all the texts it has shown. The number counts files of the set extension: AAA.DC is 1,
// BBB.DC takes 2 without being shown, and CCC.DC is 3.
TEST(RemoveDuplicate, ShowsEachFileItExaminedAndEndsWithJobCompleted) {
  const Workspace w;
  const std::string twice = CrLf({" 930104 1", " 930105 2", " 930105 2"});
  w.Price("AAA.DC", twice);
  w.Price("BBB.DC", " 930104 1\r\n");  // counted, too short to be shown
  w.Price("CCC.DC", twice);
  w.Price("DDD.PRN", twice);  // another extension
  UtilityRun run(w.dir, "{Enter}");
  const Watch shown{7, 15, 51};  // status row 3
  run.backend.AddWatch(shown);
  EXPECT_EQ(run.Run(utilities::RemoveDuplicateData), RunEnd::Returned);
  const std::vector<std::string>& rows = run.backend.Watched(shown);
  // Rebuilds the watched row: 4 blanks, a count of 2 characters and 19 blanks make 25, then comes
  // the name, then blanks up to the full width of 51.
  const auto row = [](const std::string& count, const std::string& name) {
    return (std::string(4, ' ') + count + std::string(19, ' ') + name).append(51 - 25 - name.size(), ' ');
  };
  EXPECT_NE(std::find(rows.begin(), rows.end(), row(" 1", "AAA.DC")), rows.end());
  EXPECT_NE(std::find(rows.begin(), rows.end(), row(" 3", "CCC.DC")), rows.end());
  // The file has a repeated date, so it would have been shortened had its extension not kept it
  // out.
  EXPECT_EQ(w.Read("DDD.PRN"), twice);
  // The closing message is the one place where this run waits for a time instead of a key.
  ASSERT_EQ(run.backend.timed_waits().size(), 1u);
  const std::vector<std::string>& done = run.backend.timed_waits()[0];
  EXPECT_NE(done[3].find(" Del Dup Status "), std::string::npos);
  // Row 7 and column 15 of the watch are index 6 and offset 14 here, because the saved screen
  // counts from 0. The message replaces the count and name in that same row.
  EXPECT_EQ(done[6].substr(14, 51), std::string(12, ' ') + "++++ JOB COMPLETED ++++ " + std::string(15, ' '));
  EXPECT_EQ(done[4].substr(14, 51), std::string(51, ' '));
  // No file named dirfile may be left in the working directory after the run.
  EXPECT_FALSE(fs::exists(w.dir.path() / "dirfile"));
}

TEST(RemoveDuplicate, AFirstLineWithoutADateStopsTheRunAtThatFile) {
  const struct {
    const char* name;
    std::string first_line;
  } cases[] = {
      {"a comma first", ",930104,1,2"},
      {"no blank after the second character", "930104"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Workspace w;
    const std::string twice = CrLf({" 930104 1", " 930105 2", " 930105 2"});
    w.Price("AAA.DC", twice);
    // Three lines, because a file of one or two lines is left alone and would not stop the run.
    w.Price("BBB.DC", CrLf({c.first_line, c.first_line, c.first_line}));
    w.Price("CCC.DC", twice);
    {
      // This run has no key for the notice, so it stops there and the text can be read off the
      // screen.
      UtilityRun run(w.dir, "{Enter}");
      EXPECT_EQ(run.Run(utilities::RemoveDuplicateData), RunEnd::WaitsForInput);
      EXPECT_EQ(run.Text(9, 17, 48), "FATAL ERROR - Can't find the date in these data.");
      EXPECT_EQ(run.Text(11, 17, 36), "Press any key to return to the menu.");
    }
    // A second run over the same files, with "x" as the key that closes the notice. AAA.DC was
    // cleaned by the first run and has nothing more to lose, so the expected bytes hold after
    // both.
    UtilityRun run(w.dir, "{Enter}x");
    EXPECT_EQ(run.Run(utilities::RemoveDuplicateData), RunEnd::Returned);
    EXPECT_TRUE(run.backend.timed_waits().empty()) << "no JOB COMPLETED";
    EXPECT_EQ(w.Read("AAA.DC"), CrLf({Padded(" 930104 1"), Padded(" 930105 2")}));
    EXPECT_EQ(w.Read("BBB.DC"), CrLf({c.first_line, c.first_line, c.first_line}));
    EXPECT_EQ(w.Read("CCC.DC"), twice);
  }
}

// Tab moves from Yes to No, and Esc means the same as No. Each utility must then return to the
// menu without touching the data.
TEST(LineUtilities, NoAtTheWarningChangesNothing) {
  const struct {
    const char* name;
    void (*utility)(menu::MenuState&);
    int warning_top;
    std::vector<std::string> warning;
  } cases[] = {
      {"Remove Duplicate",
       utilities::RemoveDuplicateData,
       5,
       {"WARNING! ***  WARNING! *** WARNING!", "", "YOU ARE ABOUT TO DELETE DUPLICATE DATA FROM ALL",
        "DATA FILES IN PATH = DATA", "Select Yes to continue or No to stop & return to main menu", "", "", ""}},
      {"Remove Last",
       utilities::RemoveLastData,
       5,
       {"WARNING! ***  WARNING! *** WARNING!", "", "YOU ARE ABOUT TO DELETE THE LAST DATA ENTRY IN ALL",
        "DATA FILES IN PATH = DATA", "", "Select Yes to continue, or No to stop & return to main menu"}},
      {"Insert Data",
       utilities::InsertData,
       5,
       {"WARNING! ***  WARNING! *** WARNING!", "", "YOU ARE ABOUT TO MODIFY ALL THE DATA FILES IN", "PATH = DATA\\*.DC",
        "BY INSERTING A BLANK DATA LINE FOR A MISSING DATE.", "",
        "Select Yes to continue, or No to stop & return to main menu", ""}},
  };
  // Holds a repeated date and a last record, so Remove Duplicate and Remove Last would both change
  // it if the answer were taken as Yes.
  const std::string twice = CrLf({" 930104 1", " 930105 2", " 930105 2"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Workspace w;
    w.Price("SP_U.DC", twice);
    {
      // Without keys the run stops at the warning. As many rows are read as the case lists, so the
      // empty strings at the end of a list check that those rows are blank.
      UtilityRun shown(w.dir, "");
      shown.Run(c.utility);
      EXPECT_EQ(BoxLines(shown, 5, static_cast<int>(c.warning.size()), 9, 75), c.warning);
    }
    // Both answers run over the same workspace, which works because neither may change the file.
    for (const char* keys : {"{Tab}{Enter}", "{Esc}"}) {
      UtilityRun run(w.dir, keys);
      EXPECT_EQ(run.Run(c.utility), RunEnd::Returned) << keys;
      EXPECT_EQ(w.Read("SP_U.DC"), twice) << keys;
    }
  }
}

// Enter accepts the warning, and only then is the missing directory noticed. Closing the notice
// with the second Enter must end the program, not return to the menu as the other notices do.
TEST(LineUtilities, AMissingDataPathEndsTheProgramWithTheNotice) {
  for (void (*utility)(menu::MenuState&) : {utilities::RemoveDuplicateData, utilities::RemoveLastData}) {
    // NOWHERE is never created; the workspace makes only DATA.
    const Workspace w(SettingsChange{.data_path = "NOWHERE"});
    {
      UtilityRun run(w.dir, "{Enter}");
      EXPECT_EQ(run.Run(utility), RunEnd::WaitsForInput);
      EXPECT_EQ(
          BoxLines(run, 7, 4, 9, 69),
          (std::vector<std::string>{"Unrecoverable error --> #76", "Error Msg = Path not found",
                                    "Correct the problem and re-run.", "Program will END when 'OK' is pressed."}));
    }
    UtilityRun run(w.dir, "{Enter}{Enter}");
    EXPECT_EQ(run.Run(utility), RunEnd::ProgramEnded);
  }
}

// What is left is written with CR LF whatever ended the lines before, but without the padding of
// Remove Duplicate. An empty line that has its own line end counts as a record and is the one
// dropped, whereas blanks, NULs or the end-of-text byte after the last line end do not count, so
// the real record before them goes.
TEST(RemoveLast, DropsTheLastRecordOfEveryFile) {
  const struct {
    const char* name;
    std::string before;
    std::string after;
  } cases[] = {
      {"three records", CrLf({"a 1", "b 2", "c 3"}), CrLf({"a 1", "b 2"})},
      {"one record leaves an empty file", CrLf({"a 1"}), ""},
      {"an empty file stays empty", "", ""},
      {"a last record without its line end", "a 1\r\nb 2", CrLf({"a 1"})},
      {"line feeds alone", "a 1\nb 2\nc 3\n", CrLf({"a 1", "b 2"})},
      {"carriage returns alone", "a 1\rb 2\r", CrLf({"a 1"})},
      {"the end-of-text byte is no record", "a 1\r\nb 2\r\n\x1A", CrLf({"a 1"})},
      {"blanks and NULs after the last line end are no record", "a 1\r\nb 2\r\n  \0\0"s, CrLf({"a 1"})},
      {"an empty last line is the last record", "a 1\r\nb 2\r\n\r\n", CrLf({"a 1", "b 2"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Workspace w;
    w.Price("SP_U.DC", c.before);
    // A second file in the same directory shows that the run goes on past one file, whatever the
    // case does to the other.
    w.Price("OTHER.DC", CrLf({"x 1", "y 2"}));
    UtilityRun run(w.dir, "{Enter}");
    EXPECT_EQ(run.Run(utilities::RemoveLastData), RunEnd::Returned);
    EXPECT_EQ(w.Read("SP_U.DC"), c.after);
    EXPECT_EQ(w.Read("OTHER.DC"), CrLf({"x 1"}));
  }
}

// The same file lies in the working directory and in DATA, and only the first may lose its record.
// The settings are written directly because Workspace would fill in DATA for the empty path.
TEST(RemoveLast, AnEmptyDataPathIsTheCurrentDirectory) {
  TempDir dir;
  dir.Write("DCVALU", SettingsLine({}));
  dir.Write("SP_U.DC", CrLf({"a 1", "b 2"}));
  dir.Write("DATA/SP_U.DC", CrLf({"a 1", "b 2"}));
  UtilityRun run(dir, "{Enter}");
  EXPECT_EQ(run.Run(utilities::RemoveLastData), RunEnd::Returned);
  EXPECT_EQ(dir.Read("SP_U.DC"), CrLf({"a 1"}));
  EXPECT_EQ(dir.Read("DATA/SP_U.DC"), CrLf({"a 1", "b 2"}));
}

// Insert Data: the warning's "Yes", then the date typed over today's.
std::string InsertKeys(std::string_view date) {
  // Eight Backspaces clear today's date, which has eight characters as MM/DD/YY, before the new
  // one is typed. The last Enter confirms the window.
  return "{Enter}{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}{Bksp}" + std::string(date) + "{Enter}";
}

// An entry needs eight characters, slashes between its parts, and a month and day in range. Of the
// year, only whether it lies after today's is checked: on 22 December 2026 the later day 12/31/26
// is accepted and 01/05/27 is refused, while 93 is taken as 1993 and not as a year to come.
TEST(InsertData, TheDateWindowOffersTodayAndRefusesAWrongEntryWithABeep) {
  const Workspace w;
  {
    UtilityRun run(w.dir, "{Enter}", CalendarDate{1993, 1, 8});
    EXPECT_EQ(run.Run(utilities::InsertData), RunEnd::WaitsForInput);
    // The expected text is split in two after \xB3 because a hex escape takes in every hex digit
    // that follows; the 0 of the date would otherwise become part of it.
    EXPECT_EQ(run.Text(9, 20, 41),
              " Enter Date to be inserted: \xB3"
              "01/08/93 \xB3  ");
    EXPECT_EQ(run.Text(12, 20, 41), std::string(16, ' ') + "< OK >" + std::string(19, ' '));
  }
  const struct {
    const char* entry;
    CalendarDate today;
    bool accepted;
  } cases[] = {
      {"01/05/93", {1993, 1, 8}, true},
      {"12/31/92", {1993, 1, 8}, true},
      {"13/01/93", {1993, 1, 8}, false},
      {"1/5/93", {1993, 1, 8}, false},
      {"1/05/93 ", {1993, 1, 8}, true},  // eight characters with two "/"
      {"00/05/93", {1993, 1, 8}, false},
      {"01/32/93", {1993, 1, 8}, false},
      {"01/00/93", {1993, 1, 8}, false},
      {"01-05-93", {1993, 1, 8}, false},
      {"01/05/94", {1993, 1, 8}, false},  // a year still to come
      // A year of the last century is no year to come in this one.
      {"01/05/93", {2026, 12, 22}, true},
      {"12/31/26", {2026, 12, 22}, true},
      {"01/05/27", {2026, 12, 22}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    // The data directory is empty, so an accepted date goes through to the end with no file to
    // change, and the same workspace serves all entries.
    UtilityRun run(w.dir, InsertKeys(c.entry), c.today);
    // A refused entry leaves the window waiting for a correction.
    EXPECT_EQ(run.Run(utilities::InsertData), c.accepted ? RunEnd::Returned : RunEnd::WaitsForInput);
    // Enter is pressed once on the entry, so a refusal gives exactly one beep.
    EXPECT_EQ(run.backend.bells(), c.accepted ? 0 : 1);
  }
}

// Dates are compared as days, whatever form the file writes them in, and the new record goes
// before the first later day. Its date is written in the form the settings ask for, and its zeros
// are separated the way the file's records are. Across the century, 01/05/00 falls between 991231
// and 1000106; as a number its year 00 leaves no leading zeros, so it is written as " 105".
TEST(InsertData, TheBlankRecordGoesBeforeTheFirstLaterDay) {
  const std::string zeros6 = "  0  0  0  0  0  0";
  const std::string comma6 = ", 0, 0, 0, 0, 0, 0";
  const struct {
    const char* name;
    SettingsChange settings;
    std::string entry;
    std::string before;
    std::string after;
    // Expected for a date after every record and for an empty file, where no later day exists to
    // insert before. A date already in the file is passed over without this message.
    bool not_inserted;  // "No Data Inserted" shown
  } cases[] = {
      {"standard dates, blank-separated", kStandardDates, "01/05/93", CrLf({"01/04/93 1 2", "01/06/93 3 4"}),
       CrLf({"01/04/93 1 2", "01/05/93" + zeros6, "01/06/93 3 4"}), false},
      {"number dates after a blank",
       {},
       "01/05/93",
       CrLf({" 930104  1", " 930106  2"}),
       CrLf({" 930104  1", " 930105" + zeros6, " 930106  2"}),
       false},
      // Compared as texts, " 930105" would come before every date written
      // without the blank and the record would go first.
      {"number dates without the blank, comma-separated",
       {},
       "01/05/93",
       CrLf({"930104,1,2", "930106,3,4"}),
       CrLf({"930104,1,2", " 930105" + comma6, "930106,3,4"}),
       false},
      // Compared as texts, "01/05/93" would come before "12/30/92".
      {"standard dates over a year's end", kStandardDates, "01/05/93",
       CrLf({"12/30/92 1", "12/31/92 2", "01/04/93 3", "01/06/93 4"}),
       CrLf({"12/30/92 1", "12/31/92 2", "01/04/93 3", "01/05/93" + zeros6, "01/06/93 4"}), false},
      {"number dates over a century's end",
       {},
       "01/05/00",
       CrLf({" 991231 1", " 1000106 2"}),
       CrLf({" 991231 1", " 105" + zeros6, " 1000106 2"}),
       false},
      {"a date before every record goes first",
       {},
       "01/05/93",
       CrLf({" 930106 1", " 930107 2"}),
       CrLf({" 930105" + zeros6, " 930106 1", " 930107 2"}),
       false},
      {"headings are passed over", SettingsChange{.extension = "CSV", .date_format = "S", .field_order = "DOHLCVI"},
       "01/05/93", CrLf({"Date,Open,High,Low,Close,Volume,OpenInt", "Daily prices", "01/04/93,1,2", "01/06/93,3,4"}),
       CrLf({"Date,Open,High,Low,Close,Volume,OpenInt", "Daily prices", "01/04/93,1,2", "01/05/93" + comma6,
             "01/06/93,3,4"}),
       false},
      {"dates of other forms", kStandardDates, "01/03/00", CrLf({"12.30.99 1", "1999-12-31 2", "1-4-00 3"}),
       CrLf({"12.30.99 1", "1999-12-31 2", "01/03/00" + zeros6, "1-4-00 3"}), false},
      // One zero field for each column after the date that the header line
      // names, not for each letter of the field order.
      {"an export with a header line of six names", kStandardDates, "01/03/00",
       CrLf({"Date,Open,High,Low,Close,Volume", "1999-12-30,1,2,3,4,5", "2000-01-04,1,2,3,4,5"}),
       CrLf({"Date,Open,High,Low,Close,Volume", "1999-12-30,1,2,3,4,5", "01/03/00, 0, 0, 0, 0, 0",
             "2000-01-04,1,2,3,4,5"}),
       false},
      {"a date already there in another form", kStandardDates, "01/04/00", "1999-12-31 1\n2000-01-04 2\n",
       "1999-12-31 1\n2000-01-04 2\n", false},
      {"a field order of three letters gives one zero field", SettingsChange{.field_order = "DCH"}, "01/05/93",
       CrLf({" 930104 1", " 930106 2"}), CrLf({" 930104 1", " 930105  0", " 930106 2"}), false},
      {"line feeds become CR LF where a record goes in",
       {},
       "01/05/93",
       " 930104 1\n 930106 2\n",
       CrLf({" 930104 1", " 930105" + zeros6, " 930106 2"}),
       false},
      // Files that get no record keep their bytes.
      {"a date already there",
       {},
       "01/05/93",
       " 930104 1\n 930105 2\n 930106 3",
       " 930104 1\n 930105 2\n 930106 3",
       false},
      {"a date already there, written another way", kStandardDates, "01/05/93", "1/4/93 1\n1/5/93 2\n1/6/93 3\n",
       "1/4/93 1\n1/5/93 2\n1/6/93 3\n", false},
      {"a date after every record", {}, "01/07/93", " 930104 1\n 930106 2\n", " 930104 1\n 930106 2\n", true},
      {"an empty file", {}, "01/05/93", "", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The same copy supplies the settings line and the extension below, so the price file always
    // gets the extension the run looks for; the headings case uses CSV.
    SettingsChange settings = c.settings;
    const Workspace w(settings);
    const std::string file = "SP_U." + settings.extension;
    w.Price(file, c.before);
    // Today is set in 2000 so that the entries of January 2000 are not refused as a year to come;
    // those of 1993 pass as well.
    UtilityRun run(w.dir, InsertKeys(c.entry), CalendarDate{2000, 1, 8});
    const Watch message{8, 42, 22};  // status row 4, column 28
    run.backend.AddWatch(message);
    EXPECT_EQ(run.Run(utilities::InsertData), RunEnd::Returned);
    EXPECT_EQ(w.Read(file), c.after);
    const std::vector<std::string>& shown = run.backend.Watched(message);
    // The message may be overwritten before the run ends, so it is looked for among all the texts
    // shown there. Six blanks fill it to the watched width of 22.
    const bool told = std::find(shown.begin(), shown.end(), "No Data Inserted      ") != shown.end();
    EXPECT_EQ(told, c.not_inserted);
  }
}

// As with Remove Duplicate, the run stops at the first file without a date: AAA.DC already has its
// new record, BBB.DC is unchanged, and CCC.DC, which has room for the date, is not reached.
TEST(InsertData, AFileWithoutADateStopsTheRunWithANotice) {
  const Workspace w;
  w.Price("AAA.DC", CrLf({" 930104 1", " 930106 2"}));
  w.Price("BBB.DC", CrLf({"930104", "930106"}));
  w.Price("CCC.DC", CrLf({" 930104 1", " 930106 2"}));
  {
    UtilityRun run(w.dir, InsertKeys("01/05/93"));
    EXPECT_EQ(run.Run(utilities::InsertData), RunEnd::WaitsForInput);
    EXPECT_EQ(BoxLines(run, 5, 5, 9, 75),
              (std::vector<std::string>{"***** ERROR! *****", "", "PROBLEM - The Date can not be found in these data",
                                        "", "Select OK to return to the Main Menu."}));
  }
  // The added Enter presses OK on the notice. This run meets AAA.DC with 01/05/93 already in it
  // and passes it over, which is why a single new record is expected after two runs.
  UtilityRun run(w.dir, InsertKeys("01/05/93") + "{Enter}");
  EXPECT_EQ(run.Run(utilities::InsertData), RunEnd::Returned);
  EXPECT_EQ(w.Read("AAA.DC"), CrLf({" 930104 1", " 930105  0  0  0  0  0  0", " 930106 2"}));
  EXPECT_EQ(w.Read("BBB.DC"), CrLf({"930104", "930106"}));
  EXPECT_EQ(w.Read("CCC.DC"), CrLf({" 930104 1", " 930106 2"}));
}

// The date has been partly retyped when Esc comes; the entry is dropped, and the file stays as it
// was although it has a gap for 01/05/93.
TEST(InsertData, EscAtTheDateWindowChangesNothing) {
  const Workspace w;
  w.Price("SP_U.DC", CrLf({" 930104 1", " 930106 2"}));
  UtilityRun run(w.dir, "{Enter}{Bksp}{Bksp}{Bksp}5/93{Esc}");
  EXPECT_EQ(run.Run(utilities::InsertData), RunEnd::Returned);
  EXPECT_EQ(w.Read("SP_U.DC"), CrLf({" 930104 1", " 930106 2"}));
}

// The price file lies beside DCVALU, with no data directory at all. The settings line is written
// directly to keep the path empty.
TEST(InsertData, AnEmptyDataPathIsTheCurrentDirectory) {
  TempDir dir;
  dir.Write("DCVALU", SettingsLine({}));
  dir.Write("SP_U.DC", CrLf({" 930104 1", " 930106 2"}));
  UtilityRun run(dir, InsertKeys("01/05/93"));
  EXPECT_EQ(run.Run(utilities::InsertData), RunEnd::Returned);
  EXPECT_EQ(dir.Read("SP_U.DC"), CrLf({" 930104 1", " 930105  0  0  0  0  0  0", " 930106 2"}));
}

}  // namespace
}  // namespace kes::test
