// The load faults of the readers: for each kind, the message the user sees
// and where the program goes on, as the error handler does for numbered
// errors.
#include "chart/load_faults.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "chart/error_handler.h"
#include "platform/control.h"
#include "platform/palette.h"
#include "shared/errors.h"

namespace kes::chart {

namespace ega = platform::ega;

namespace {

using data::LoadFault;
using data::LoadFaultKind;

void ClearText(platform::Graphics& g) {
  g.ResetTextViewport();
  g.ClearScreen();
}

void WaitThenClear(platform::Console& console) {
  console.input().WaitKey();
  platform::Graphics& g = console.graphics();
  ClearText(g);
  g.SetColour(ega::kWhite);
}

// At column 13 of the cursor's row, under the lines of a refusal.
void AskToCheckTheEntries(platform::Graphics& g) {
  g.Locate(g.cursor_row(), 13);
  g.Print("Please press enter to exit and then check your entries");
}

void ShowSymbolNotInMaster(platform::Console& console) {
  platform::Graphics& g = console.graphics();
  ClearText(g);
  g.Locate(10, 1);
  g.Print("The Ticker Symbol you entered did not Match any Symbol in the Master file");
  g.Locate(11, 1);
  AskToCheckTheEntries(g);
  WaitThenClear(console);
}

// A file that cannot serve as a price file: its name, then why. A damaged
// binary file's message is written over what the load left outside its
// strip; the others clear the whole screen first.
void ShowUnusableFile(platform::Console& console, const std::string& file, const std::string& reason,
                      bool whole_screen = true) {
  platform::Graphics& g = console.graphics();
  if (whole_screen) g.ResetViewport();
  ClearText(g);
  g.Locate(10, 1);
  g.Print("PROBLEM - The file " + file + " can not be used");
  g.NewLine();
  g.Print(reason);
  g.NewLine();
  AskToCheckTheEntries(g);
  WaitThenClear(console);
}

void ShowMostlyZeroData(platform::Console& console) {
  platform::Graphics& g = console.graphics();
  g.ClearScreen();
  g.Locate(15, 15);
  g.Print("PROBLEM - This file contains lots of zero data ( > 60% )");
  g.Locate(16, 15);
  g.Print("Please PRESS <enter> to try a new symbol");
  console.input().WaitKey();
}

[[noreturn]] void EndOnUnreadableFieldFile(platform::Console& console) {
  platform::Graphics& g = console.graphics();
  g.ClearScreen();
  g.Print("An Error has occurred in reading the DOP file");
  g.NewLine();
  g.Print("Press any key to return to the system");
  console.input().WaitKey();
  platform::EndProgram();
}

void RefuseTooManyLines(platform::Console& console) {
  platform::Graphics& g = console.graphics();
  g.SetColour(ega::kRed);
  g.Locate(15, 20);
  g.Print("ERROR - Data File has more than 400 lines");
  g.SetColour(ega::kWhite);
  for (std::string_view line : {"", " You can not graph this Ticker Symbol with its current size.",
                                " In order for you to access this Ticker Symbol;",
                                " you must edit the Data File and reduce its size.", "", " Press any key to continue! "}) {
    g.NewLine();
    g.Print(line);
  }
  console.input().WaitKey();
}

[[noreturn]] void EndOnTooManyPoints(platform::Graphics& g) {
  g.NewLine();  // under the progress display
  g.Print("ERROR - data file has too many data points ( more than 400 )");
  platform::EndProgram();
}

// Where the program goes on after a file it names as unusable: the symbol
// prompt, which in the spread is left to the chart program's flow.
LoadOutcome AfterUnusableFile(LoadRole role) {
  return role == LoadRole::Chart ? LoadOutcome::Failed : LoadOutcome::NewSymbol;
}

// A file the file services could not read: permission to read it denied,
// or, in the spread, the second file missing, are named here; the other
// failures go to the chart program's handler.
LoadOutcome ShowUnreadableFile(const LoadEnvironment& env, const LoadState& state, const LoadFault& fault,
                               LoadRole role) {
  if (fault.error == ErrorCode::PermissionDenied) {
    ShowUnusableFile(env.console, fault.file, "It can not be opened for reading.");
    return AfterUnusableFile(role);
  }
  const bool missing = fault.error == ErrorCode::FileNotFound || fault.error == ErrorCode::BadFileName;
  if (!missing || role == LoadRole::Chart) Raise(fault.error, fault.file);
  ShowFileNotFound(env.console, state.FileName);
  return LoadOutcome::NewSymbol;
}

}  // namespace

LoadOutcome ShowLoadFault(const LoadEnvironment& env, const LoadState& state, const LoadFault& fault,
                          LoadRole role) {
  platform::Console& console = env.console;
  platform::Graphics& g = console.graphics();
  switch (fault.kind) {
    case LoadFaultKind::NoPriceLines:
      platform::SwitchProgram(platform::ProgramId::Menu);
    case LoadFaultKind::NameWithoutDot:
      g.Print("error- invalid filename");
      platform::SwitchProgram(platform::ProgramId::Menu);
    case LoadFaultKind::Unreadable:
      return ShowUnreadableFile(env, state, fault, role);
    case LoadFaultKind::TooFewFields:
    case LoadFaultKind::EndsEarly:
    case LoadFaultKind::TooManyFields:
      ShowUnusableFile(console, fault.file, fault.reason);
      return AfterUnusableFile(role);
    case LoadFaultKind::TooManyLines:
      RefuseTooManyLines(console);
      break;
    case LoadFaultKind::TooManyPoints:
      EndOnTooManyPoints(g);
    case LoadFaultKind::Damaged:
      ShowUnusableFile(console, fault.file, fault.reason, false);
      break;
    case LoadFaultKind::NotInIndex:
      ShowSymbolNotInMaster(console);
      break;
    case LoadFaultKind::Unserved:
      break;
    case LoadFaultKind::EndOfIndex:
      ClearText(g);
      break;
    case LoadFaultKind::NoFieldNames:
      EndOnUnreadableFieldFile(console);
    case LoadFaultKind::MostlyZeroData:
      ShowMostlyZeroData(console);
      break;
  }
  return LoadOutcome::Failed;
}

}  // namespace kes::chart
