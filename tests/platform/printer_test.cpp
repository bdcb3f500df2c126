/*
 * Checks where SpoolerPrinter sends its lines: to the default printer through the lpstat and lp
 * commands, or to the file named by an environment variable. Each test first arranges the
 * environment with ScopedVariable and FakeSpooler, then prints, then reads what arrived. These
 * helpers change variables of the whole process, so two such tests must not run at once in one
 * process. Their destructors put the old values back in reverse order of construction.
 */
#include "platform/printer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "support/temp_dir.h"

namespace kes::platform {
namespace {

// Sets an environment variable (or removes it, given nothing) for one test.
class ScopedVariable {
 public:
  // Only the pointer to the name is kept, so the name must outlive this object. The old value is
  // copied into a string at once, because setenv may overwrite the storage that getenv points to.
  ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  // A variable that was not set is removed again rather than set to an empty text, as the two are
  // different states.
  ~ScopedVariable() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  // A copy would restore the variable a second time, at the wrong moment.
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// A print spooler of shell scripts first on PATH: `lpstat -d` answers with
// `destination` (or fails without one), and `lp` copies each job to
// spooled.txt beside them.
class FakeSpooler {
 public:
  // The system folders stay on PATH behind the scripts' own, because the lp script itself needs
  // cat.
  explicit FakeSpooler(std::optional<std::string> destination)
      : path_("PATH", dir_.path().string() + ":/usr/bin:/bin") {
    const std::string lpstat = destination ? "echo 'system default destination: " + *destination + "'\n"
                                           : "echo 'no system default destination'\nexit 1\n";
    Install("lpstat", lpstat);
    Install("lp", "cat >> '" + (dir_.path() / "spooled.txt").string() + "'\n");
  }
  // The file appears with the first job, so a spooler that received nothing gives an empty text
  // instead of a failed read.
  std::string Spooled() const { return std::filesystem::exists(dir_.path() / "spooled.txt") ? dir_.Read("spooled.txt") : ""; }

 private:
  void Install(const std::string& name, const std::string& body) const {
    const std::filesystem::path script = dir_.Write(name, "#!/bin/sh\n" + body);
    // The shell scripts can be run through PATH only with the execute bit set.
    chmod(script.c_str(), 0755);
  }

  // Must stay declared before path_, whose initial value is built from it. Destruction then runs
  // the other way, and PATH is restored before the folder goes.
  test::TempDir dir_;
  ScopedVariable path_;
};

void PrintJob(Printer& printer, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) printer.PrintLine(line);
  printer.EndJob();
}

// Gives the code of the Error that the line raised, or nothing if it was printed. Exceptions of
// other types pass through and fail the test.
std::optional<ErrorCode> FailureOf(Printer& printer, const std::string& line) {
  try {
    printer.PrintLine(line);
  } catch (const Error& e) {
    return e.code();
  }
  return std::nullopt;
}

TEST(SpoolerPrinter, SendsEachJobToTheDefaultPrinterAsOneDocument) {
  const ScopedVariable no_file(kPrintFileVariable, std::nullopt);
  const FakeSpooler spooler("office");
  SpoolerPrinter printer;
  PrintJob(printer, {"STOCK.CSV 40227 C= 21.5", ""});
  PrintJob(printer, {"F1  = STOCK"});
  // The empty line of the first job arrives as a bare line end, and the second job follows
  // directly with no separator.
  EXPECT_EQ(spooler.Spooled(), "STOCK.CSV 40227 C= 21.5\n\nF1  = STOCK\n");
}

TEST(SpoolerPrinter, WithoutADefaultPrinterTheFirstLineIsADeviceFault) {
  // An empty variable counts as no print file, so both rounds reach the spooler and fail there in
  // the same way.
  for (const std::optional<std::string>& file_variable : {std::optional<std::string>(), std::optional<std::string>("")}) {
    SCOPED_TRACE(file_variable ? "KESTRELLA_PRINT_FILE empty" : "KESTRELLA_PRINT_FILE not set");
    const ScopedVariable variable(kPrintFileVariable, file_variable);
    const FakeSpooler spooler(std::nullopt);
    SpoolerPrinter printer;
    EXPECT_EQ(FailureOf(printer, "a line"), ErrorCode::DeviceFault);
    EXPECT_EQ(spooler.Spooled(), "");
  }
}

TEST(SpoolerPrinter, WithoutASpoolerAtAllTheFirstLineIsADeviceFault) {
  const ScopedVariable no_file(kPrintFileVariable, std::nullopt);
  const test::TempDir empty;
  // PATH holds just one empty folder, so neither lpstat nor lp can be found.
  const ScopedVariable path("PATH", empty.path().string());
  SpoolerPrinter printer;
  EXPECT_EQ(FailureOf(printer, "a line"), ErrorCode::DeviceFault);
}

TEST(SpoolerPrinter, ThePrintFileTakesTheLinesOfEveryJobAfterWhatItHeld) {
  const test::TempDir dir;
  // The blank in the folder name checks that the path is taken whole.
  const std::filesystem::path file = dir.Write("my prints/printed.txt", "an earlier job\n");
  const ScopedVariable variable(kPrintFileVariable, file.string());
  // This spooler has a default printer and could take the jobs, which shows that the print file
  // goes first.
  const FakeSpooler spooler("office");
  SpoolerPrinter printer;
  PrintJob(printer, {"STOCK.CSV 40227 C= 21.5", ""});
  PrintJob(printer, {"F1  = STOCK"});
  EXPECT_EQ(dir.Read("my prints/printed.txt"), "an earlier job\nSTOCK.CSV 40227 C= 21.5\n\nF1  = STOCK\n");
  EXPECT_EQ(spooler.Spooled(), "") << "nothing goes to the spooler";
}

TEST(SpoolerPrinter, APrintFileThatCannotBeWrittenIsADeviceFaultAndTheNextLineTriesAgain) {
  const test::TempDir dir;
  const ScopedVariable variable(kPrintFileVariable, (dir.path() / "missing folder" / "printed.txt").string());
  SpoolerPrinter printer;
  EXPECT_EQ(FailureOf(printer, "a line"), ErrorCode::DeviceFault);
  // Making the folder removes the cause of the fault, and the same printer object must then
  // succeed. The refused line is not kept for later: the file ends up with the second line alone.
  std::filesystem::create_directory(dir.path() / "missing folder");
  EXPECT_EQ(FailureOf(printer, "the line again"), std::nullopt);
  printer.EndJob();
  EXPECT_EQ(dir.Read("missing folder/printed.txt"), "the line again\n");
}

}  // namespace
}  // namespace kes::platform
