// The menu program's error handler: each row's notice and how the program
// goes on, the retry of a failing operation, and failures met on the way.
#include "menu/core/menu_errors.h"

#include <gtest/gtest.h>

#include <optional>

#include "menu/menu_program.h"
#include "menu_run.h"
#include "platform/control.h"

namespace kes::test {
namespace {

using menu::Resume;

// The handler's answer to one error, with `keys` for its notice; none when
// the program ended.
struct Handled {
  // Left empty when the handler throws `ProgramEnd` instead of returning.
  std::optional<Resume> resume;
  bool printer_cancelled = false;
  // `Handle` sets the flag to 1 beforehand, so a 0 afterwards can only come from the handler.
  int16_t return_flag = 1;
  std::vector<std::string> rows;  // the text screen afterwards, rows 7 to 12
};

// Both are off unless a case sets them, so `{}` in the table means that no error is expected in
// advance.
struct Flags {
  bool ignore_file_not_found = false;
  bool end_of_file_tolerated = false;
};

Handled Handle(ErrorCode code, Flags flags, std::string_view keys) {
  HeadlessRun run(keys);
  run.graphics().SetMode(platform::ScreenMode::Text25);
  // The state lives outside the try block so that its fields can still be read after the handler
  // has thrown.
  menu::MenuState state(run.console);
  state.colour_file.ReturnFlag = 1;
  state.IgnoreFileNotFound = flags.ignore_file_not_found;
  state.EndOfFileTolerated = flags.end_of_file_tolerated;
  Handled handled;
  // The two exceptions mean different things. `ProgramEnd` is a proper outcome and shows as an
  // empty `resume`; `InputExhausted` means that a notice was still waiting when the keys ran out,
  // which fails the test. A case with no keys thus also proves that no notice appeared.
  try {
    handled.resume = menu::HandleMenuError(state, Error(code, "test"));
  } catch (const platform::ProgramEnd&) {
  } catch (const platform::InputExhausted&) {
    ADD_FAILURE() << "the notice waits for more keys than " << keys;
  }
  handled.printer_cancelled = state.PrinterCancelled;
  handled.return_flag = state.colour_file.ReturnFlag;
  for (int row = 7; row <= 12; ++row) handled.rows.push_back(run.Row(row));
  return handled;
}

// The notice of an error as it waits for its answer, rows 7 to 12 of the box
// without its borders and blanks round the lines.
std::vector<std::string> NoticeLines(ErrorCode code) {
  // With no keys the handler throws as soon as the notice waits for its answer, and the box is
  // still on the screen to be read.
  HeadlessRun run;
  run.graphics().SetMode(platform::ScreenMode::Text25);
  menu::MenuState state(run.console);
  EXPECT_THROW(menu::HandleMenuError(state, Error(code, "test")), platform::InputExhausted);
  std::vector<std::string> lines;
  for (int row = 7; row <= 12; ++row) {
    // Index 8 is column 9, the first one inside the left border; the box is 61 columns wide
    // inside.
    std::string text = run.console.screen().RowText(row).substr(8, 61);
    const std::size_t first = text.find_first_not_of(' ');
    // A blank row has no first character, and `substr` with npos would throw, so it becomes an
    // empty string.
    text = first == std::string::npos ? "" : text.substr(first);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    lines.push_back(text);
  }
  return lines;
}

TEST(MenuErrorHandler, EachRowGoesOnAsItsTableSays) {
  // An empty string for each of the rows 7 to 12.
  const std::vector<std::string> blank(6, "");
  const struct {
    const char* name;
    ErrorCode code;
    Flags flags;
    const char* keys;
    std::optional<Resume> resume;  // none: the program ends
    bool printer_cancelled;
    int16_t return_flag;
  } cases[] = {
      {"file not found while ignored", ErrorCode::FileNotFound, {true, false}, "", Resume::Skip, false, 1},
      {"file not found otherwise", ErrorCode::FileNotFound, {}, "{Enter}", std::nullopt, false, 1},
      {"disk not ready", ErrorCode::DiskNotReady, {}, "{Enter}", Resume::Retry, false, 1},
      {"printer timeout, OK", ErrorCode::DeviceTimeout, {}, "{Enter}", Resume::Retry, false, 1},
      {"printer timeout, Cancel", ErrorCode::DeviceTimeout, {}, "{Tab}{Enter}", Resume::Skip, true, 1},
      {"printer fault, Esc", ErrorCode::DeviceFault, {}, "{Esc}", Resume::Skip, true, 1},
      {"printer fault, OK", ErrorCode::DeviceFault, {}, " ", Resume::Retry, false, 1},
      {"end of file while tolerated", ErrorCode::InputPastEndOfFile, {false, true}, "", Resume::Skip, false, 0},
      {"end of file otherwise", ErrorCode::InputPastEndOfFile, {}, "", std::nullopt, false, 1},
      {"end of file tolerated does not cover others",
       ErrorCode::Overflow,
       {false, true},
       "{Enter}",
       std::nullopt,
       false,
       1},
      {"a missing file does not count as an end of file",
       ErrorCode::FileNotFound,
       {false, true},
       "{Enter}",
       std::nullopt,
       false,
       1},
  };
  // The table pairs each error with the answer to its notice. Retry is the answer to OK; Cancel
  // and Esc both skip the printer operation and set PrinterCancelled, which tells them apart from
  // a skipped missing file. A tolerated end of file is skipped without a notice and also sets the
  // return flag to 0. Each tolerance covers just its own error: the last two cases set the
  // end-of-file one and still end the program.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Handled handled = Handle(c.code, c.flags, c.keys);
    EXPECT_EQ(handled.resume, c.resume);
    EXPECT_EQ(handled.printer_cancelled, c.printer_cancelled);
    EXPECT_EQ(handled.return_flag, c.return_flag);
    // Every box is closed again; a program that ended has cleared the screen.
    EXPECT_EQ(handled.rows, blank);
  }
}

TEST(MenuErrorHandler, TheNoticesSayWhatToDo) {
  EXPECT_EQ(NoticeLines(ErrorCode::DiskNotReady),
            (std::vector<std::string>{"NOTICE", "", "Input Drive is NOT READY.  Make it ready, then press",
                                      "ENTER, or click 'OK'.", "", ""}));
  EXPECT_EQ(NoticeLines(ErrorCode::DeviceTimeout),
            (std::vector<std::string>{"NOTICE", "", "The Printer has TIMED OUT.  Make sure it is powered",
                                      "on, Ready, & switched to this computer.",
                                      "After fixing the problem, press ENTER, or click 'OK'.", ""}));
  EXPECT_EQ(NoticeLines(ErrorCode::DeviceFault),
            (std::vector<std::string>{"NOTICE", "", "The Printer is NOT READY.  Make it ready, then press",
                                      "ENTER, or click 'OK'.", "", ""}));
  // A full disk has no notice of its own and stands here for the errors that end the program.
  EXPECT_EQ(NoticeLines(ErrorCode::DiskFull),
            (std::vector<std::string>{"Unrecoverable error --> #61", "Error Msg = Disk full",
                                      "Make note of # & message.  Please report to KESTRELLA!",
                                      "Program will abort when 'OK' is pressed.", "", ""}));
}

TEST(MenuErrorHandler, TheFatalNoticeNamesEveryNumberOfTheTable) {
  const struct {
    int number;
    const char* message;
  } cases[] = {{53, "Error Msg = File not found"},
               {75, "Error Msg = Path/File access error"},
               {69, "Error Msg = Communication-buffer overflow"},
               {1, "Error Msg = Loop end without its start"},
               {15, "Error Msg ="},
               {90, "Error Msg ="}};
  // Numbers 15 and 90 have no message, so the second line stops after the equals sign; the blanks
  // behind it were trimmed by `NoticeLines`.
  for (const auto& c : cases) {
    const std::vector<std::string> lines = NoticeLines(static_cast<ErrorCode>(c.number));
    EXPECT_EQ(lines[0], "Unrecoverable error --> #" + std::to_string(c.number));
    EXPECT_EQ(lines[1], c.message);
  }
}

TEST(MenuErrorHandler, ARetriedOperationRunsAgainAndASkippedOneDoesNot) {
  // One Enter for each of the two failures that follow.
  HeadlessRun run("{Enter}{Enter}");
  run.graphics().SetMode(platform::ScreenMode::Text25);
  menu::MenuState state(run.console);
  int runs = 0;
  menu::UnderErrorHandler(state, [&] {
    // Runs 1 and 2 raise the error and run 3 returns, so the count also shows that the whole
    // operation is started again from its beginning.
    if (++runs < 3) Raise(ErrorCode::DiskNotReady);
  });
  EXPECT_EQ(runs, 3);
  // No key is left over, so there were exactly two notices.
  EXPECT_EQ(run.backend.remaining(), 0u);

  // The keys are used up by now. A notice would throw for lack of input, so this error has to be
  // skipped silently, and after the skip the operation is not run a second time.
  state.IgnoreFileNotFound = true;
  runs = 0;
  menu::UnderErrorHandler(state, [&] {
    ++runs;
    Raise(ErrorCode::FileNotFound);
  });
  EXPECT_EQ(runs, 1);
}

TEST(MenuErrors, AnUnreadableSettingsRecordEndsTheProgramWithTheFatalNotice) {
  TempDir dir;
  // A directory under the name of the record exists but cannot be read as a file. That gives error
  // 75 and not 53, "File not found", which a first start without DCVALU would meet.
  std::filesystem::create_directory(dir.path() / "DCVALU");
  {
    // Without keys the notice stays open and can be read; the second run below answers it with
    // Enter and ends.
    const MenuRun menu(dir, "");
    EXPECT_NE(menu.Row(7).find("Unrecoverable error --> #75"), std::string::npos) << menu.Row(7);
    EXPECT_NE(menu.Row(8).find("Error Msg = Path/File access error"), std::string::npos) << menu.Row(8);
  }
  const MenuShot shot = ShootMenu(dir, "{Enter}");
  EXPECT_EQ(shot.events, "end\n");
}

TEST(MenuErrors, AnExponentTooLargeForAPeriodIsAnOverflow) {
  TempDir dir;
  dir.Write("screen.dis", ScreenFileLine(0, 1));
  {
    // "9E9" just fits the three cells, but as a number it is 9,000,000,000, more than even a
    // 32-bit integer holds.
    const MenuRun menu(dir, "{Alt+P}M{Bksp}{Bksp}{Bksp}9E9{Enter}{Enter}");
    // The blank after the 6 keeps a longer number such as #61 from matching.
    EXPECT_NE(menu.Row(7).find("Unrecoverable error --> #6 "), std::string::npos) << menu.Row(7);
    EXPECT_NE(menu.Row(8).find("Error Msg = Overflow"), std::string::npos) << menu.Row(8);
  }
  // The third Enter answers the notice; the first two left the field and pressed OK.
  const MenuShot shot = ShootMenu(dir, "{Alt+P}M{Bksp}{Bksp}{Bksp}9E9{Enter}{Enter}{Enter}");
  EXPECT_EQ(shot.events, "end\n");
  // An end through the fatal notice does not write the settings, unlike "Quit".
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "DCVALU"));
}

// A window that the user closes once the keys are used up.
class ClosingBackend : public platform::HeadlessBackend {
 public:
  using HeadlessBackend::HeadlessBackend;
  // Keys are passed on as usual until none is left. The next wait then throws `WindowClosed`, so
  // the program meets the closed window at the point where it would otherwise wait for another
  // key.
  platform::InputEvent WaitEvent(const platform::Screen& screen) override {
    if (remaining() == 0) throw platform::WindowClosed{};
    return HeadlessBackend::WaitEvent(screen);
  }
};

TEST(MenuErrors, ClosingTheWindowWritesDcvaluAsExitDoes) {
  TempDir dir;
  dir.Write("screen.dis", ScreenFileLine(12, 1));
  ClosingBackend backend(platform::ParseKeyScript("{Alt+P}M{Bksp}{Bksp}{Bksp}30{Enter}{Enter}"));
  platform::Console console(backend, platform::Files(dir.path(), platform::DriveMap()));
  // The exception must still reach the caller: the program saves its files on the way out but does
  // not swallow the closing.
  EXPECT_THROW(menu::RunMenuProgram(console), platform::WindowClosed);
  EXPECT_EQ(dir.Read("DCVALU"), " 30,M, 7, 21, 7, 7, 5, 9, 5, 1,DC,I,DCHLOVI,,,,\r\n");
  // The chart type 12 is kept and the return flag goes back to 0, so the next start shows the
  // title window.
  EXPECT_EQ(dir.Read("screen.dis"), ScreenFileLine(12, 0));
}

}  // namespace
}  // namespace kes::test
