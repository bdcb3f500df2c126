/*
 * Checks RunShot, which runs a program on a script of keys and records its events, its final
 * screen and its status, and ParseShotArguments, which turns a command line into ShotOptions. Two
 * small programs stand in the table, EchoProgram as the chart program and MenuProgram as the menu,
 * and each can switch to the other. Shoot gathers the status and both output streams of a run. The
 * argument tests start no program: they look at the options returned and at the text written to
 * the error stream.
 */
#include "platform/headless/shot.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/printer.h"
#include "support/temp_dir.h"

namespace kes::platform {
namespace {

// A small program in the shape of the real ones: it draws, waits for keys and
// reacts to them until Esc.
void EchoProgram(Console& console) {
  Graphics& g = console.graphics();
  g.SetMode(ScreenMode::Graphics);
  g.FillBox(0, 0, 639, 7, 1);
  g.Locate(2, 1);
  g.Print("echo");
  // Only Esc ends the loop by a return. The letters b, p and s cause an event and are then echoed
  // like other characters, since their branches fall through to the last line.
  for (;;) {
    const Key key = console.input().WaitKey();
    if (key.ch == ascii::kEscape) return;
    if (key.ch == 'b') g.Print("\a");
    if (key.ch == 'p') {
      console.printer().PrintLine("a printed line");
      console.printer().EndJob();
    }
    if (key.ch == 's') console.RunShell();
    if (key.ch == 'm') SwitchProgram(ProgramId::Menu);
    if (key.ch == 'e') EndProgram();
    if (key.ch == 'x') throw std::logic_error("broken");
    // Extended keys carry no character to print and are passed over.
    if (!key.extended()) g.Print(std::string(1, static_cast<char>(key.ch)));
  }
}

void MenuProgram(Console& console) {
  console.graphics().SetMode(ScreenMode::Text25);
  console.graphics().Print("menu");
  // One key of the script is used up here, whatever it is, before the chart program comes back.
  console.input().WaitKey();
  SwitchProgram(ProgramId::Chart);
}

struct ShotResult {
  int status;
  std::string out;
  std::string err;
};

// The first program of the table is the one started unless options.menu is set, and also the one
// that ProgramId::Chart leads back to.
ShotResult Shoot(const ShotOptions& options) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunShot(options, ProgramTable{EchoProgram, MenuProgram}, out, err);
  return {status, out.str(), err.str()};
}

TEST(Shot, WritesTheScreenAndTheTextRecordWhenTheKeysRunOut) {
  test::TempDir dir;
  ShotOptions options;
  options.dir = dir.path();
  options.keys = "hi";
  options.png = dir.path() / "screen.png";
  options.text = dir.path() / "screen.txt";
  const ShotResult r = Shoot(options);
  // Running out of keys is the normal end of a shot: the status is 0 and no "end" is reported.
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  const std::string text = dir.Read("screen.txt");
  // Each row of the text file is 80 characters and a line end, so row 2 starts at position 81.
  // "echo" and the two typed keys take 6 columns, and 74 blanks fill the rest.
  EXPECT_EQ(text.substr(81, 80), "echohi" + std::string(74, ' '));
  // Graphics mode has 43 text rows, each closed by a line end.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 43);
  EXPECT_TRUE(std::filesystem::file_size(options.png) > 100);
}

TEST(Shot, ReportsEventsInOrder) {
  test::TempDir dir;
  ShotOptions options;
  options.dir = dir.path();
  options.keys = "bps{Esc}";
  const ShotResult r = Shoot(options);
  EXPECT_EQ(r.status, 0);
  // The final "end" comes from Esc, which makes the program return.
  EXPECT_EQ(r.out, "bell\nprint: a printed line\nshell\nend\n");
}

TEST(Shot, FollowsAProgramThatReplacesItself) {
  test::TempDir dir;
  ShotOptions options;
  options.dir = dir.path();
  // The m leaves for the menu, the k is the key the menu waits for, and the z goes to the chart
  // program after its restart.
  options.keys = "mkz";
  options.text = dir.path() / "screen.txt";
  const ShotResult r = Shoot(options);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "exec kmenu\nexec kgraph\n");
  // The restarted program has set up its screen anew, so nothing of the first run's echo is left
  // before the z.
  EXPECT_EQ(dir.Read("screen.txt").substr(81, 5), "echoz");
}

TEST(Shot, StartsTheMenuProgramWhenAsked) {
  test::TempDir dir;
  ShotOptions options;
  options.menu = true;
  options.dir = dir.path();
  options.text = dir.path() / "screen.txt";
  // No keys are given, so the run stops at the menu's first wait, with the menu already drawn.
  const ShotResult r = Shoot(options);
  EXPECT_EQ(r.status, 0);
  const std::string text = dir.Read("screen.txt");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25);
  EXPECT_EQ(text.substr(0, 4), "menu");
}

TEST(Shot, ProgramEndingItselfIsReported) {
  test::TempDir dir;
  ShotOptions options;
  options.dir = dir.path();
  options.keys = 'e';
  // EndProgram is reported just like a program that returns.
  EXPECT_EQ(Shoot(options).out, "end\n");
}

TEST(Shot, FailureOutsideTheProgramsHandlerIsNonZero) {
  test::TempDir dir;
  ShotOptions options;
  options.dir = dir.path();
  options.keys = "x";
  const ShotResult r = Shoot(options);
  EXPECT_NE(r.status, 0);
  // The exception does not leave RunShot; its message goes to the error stream.
  EXPECT_NE(r.err.find("broken"), std::string::npos);
}

TEST(Shot, MalformedKeysAreRefusedBeforeTheProgramStarts) {
  test::TempDir dir;
  ShotOptions options;
  options.dir = dir.path();
  options.keys = "ab{Nope}";
  options.text = dir.path() / "screen.txt";
  const ShotResult r = Shoot(options);
  EXPECT_EQ(r.status, 2);
  // Positions count from 1, and the brace of the unknown key name is the third character.
  EXPECT_NE(r.err.find("position 3"), std::string::npos);
  // With status 2 no screen is written, as nothing has run.
  EXPECT_FALSE(std::filesystem::exists(options.text));
}

TEST(ShotArguments, DatesTheCalendarLacksAreRefusedAtTheirFault) {
  const struct {
    const char* date;
    const char* refusal;  // "" when the date is taken
  } cases[] = {
      {"2004-02-29", ""},
      {"2000-02-29", ""},
      {"2003-12-31", ""},
      {"2003-02-31", "kshot: --date refused at position 9: 2003-02 has no day 31\n"},
      {"1900-02-29", "kshot: --date refused at position 9: 1900-02 has no day 29\n"},
      {"2003-04-31", "kshot: --date refused at position 9: 2003-04 has no day 31\n"},
      {"2003-01-00", "kshot: --date refused at position 9: 2003-01 has no day 00\n"},
      {"2003-13-01", "kshot: --date refused at position 6: there is no month 13\n"},
      {"2003-00-10", "kshot: --date refused at position 6: there is no month 00\n"},
      {"30.10.92", "kshot: --date refused at position 3: a digit expected\n"},
      {"2003/02/01", "kshot: --date refused at position 5: \"-\" expected\n"},
      {"2003-02-1", "kshot: --date refused at position 10: the date ends early\n"},
      {"2003-02-011", "kshot: --date refused at position 11: characters after the day\n"},
      {"", "kshot: --date refused at position 1: the date ends early\n"},
  };
  // Positions count from 1: the month starts at 6 and the day at 9. A date that ends early is
  // refused one past its last character, so the 9 characters of "2003-02-1" give position 10. 2000
  // is a leap year because 400 divides it, while 1900 is not.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    const char* argv[] = {"kshot", "--date", c.date};
    std::ostringstream err;
    const auto options = ParseShotArguments(3, argv, err);
    const std::string refusal = c.refusal;
    EXPECT_EQ(options.has_value(), refusal.empty());
    // Only the start is compared, so further text may follow the refusal. For a date that is taken
    // this compares two empty texts, and the next check is the one that requires silence.
    EXPECT_EQ(err.str().substr(0, refusal.size()), refusal);
    EXPECT_EQ(err.str().empty(), refusal.empty());
  }
}

TEST(ShotArguments, ReadsEveryOption) {
  const char* argv[] = {"kshot", "--menu", "--dir", "/tmp", "--keys", "ab", "--date", "1992-10-30",
                        "--png", "a.png", "--text", "a.txt"};
  std::ostringstream err;
  const auto options = ParseShotArguments(12, argv, err);
  // Stops here if the options were refused, since the checks below read through the result.
  ASSERT_TRUE(options);
  EXPECT_TRUE(options->menu);
  EXPECT_EQ(options->dir, "/tmp");
  EXPECT_EQ(options->keys, "ab");
  EXPECT_EQ(*options->date, (CalendarDate{1992, 10, 30}));
  EXPECT_EQ(options->png, "a.png");
  const char* bad[] = {"kshot", "--date", "30.10.92"};
  EXPECT_FALSE(ParseShotArguments(3, bad, err));
  const char* unknown[] = {"kshot", "--fast"};
  EXPECT_FALSE(ParseShotArguments(2, unknown, err));
}

TEST(ShotArguments, HelpAndVersionAreAnsweredWithoutARun) {
  const char* help[] = {"kshot", "--help"};
  const char* version[] = {"kshot", "--keys", "ab", "--version"};
  std::ostringstream err;
  const auto asked_help = ParseShotArguments(2, help, err);
  ASSERT_TRUE(asked_help);
  EXPECT_TRUE(asked_help->help);
  EXPECT_FALSE(asked_help->version);
  const auto asked_version = ParseShotArguments(4, version, err);
  ASSERT_TRUE(asked_version);
  EXPECT_TRUE(asked_version->version);
  // Checked before the unknown option is tried, because that refusal writes to the same stream.
  EXPECT_EQ(err.str(), "");
  // An option must match as a whole: --helper is not taken for --help, and the usage is shown with
  // the refusal.
  const char* unknown[] = {"kshot", "--helper"};
  EXPECT_FALSE(ParseShotArguments(2, unknown, err));
  EXPECT_NE(err.str().find(ShotUsage()), std::string::npos) << err.str();
}

}  // namespace
}  // namespace kes::platform
