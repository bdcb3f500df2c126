/*
 * Turns error numbers into messages and raises them as exceptions. Raise builds an Error, whose
 * constructor has Describe compose the what() text from the table's message and the caller's
 * detail. ErrorMessage searches the same table for a bare number, so both ways give the same
 * wording. The table is constant and is the one place where number and text are paired.
 */
#include "shared/errors.h"

#include <array>

namespace kes {

namespace {

// One row of the table. The number is stored with the text because the numbering has gaps (15 and
// 21 to 23, for example), so a row's position says nothing about its number.
struct MessageEntry {
  int number;
  std::string_view text;
};

// Numbers 1..89. The entries up to 76 name the failures the programs meet; the
// others name faults in the programs' own structure, definitions, record
// buffers and index files, which a correct build never raises.
constexpr std::array kMessages{
    MessageEntry{1, "Loop end without its start"},
    MessageEntry{2, "Statement not understood"},
    MessageEntry{3, "Return without a call"},
    MessageEntry{4, "Out of built-in data"},
    MessageEntry{5, "Illegal function call"},
    MessageEntry{6, "Overflow"},
    MessageEntry{7, "Out of memory"},
    MessageEntry{8, "Jump to a place not defined"},
    MessageEntry{9, "Subscript out of range"},
    MessageEntry{10, "Name defined twice"},
    MessageEntry{11, "Division by zero"},
    MessageEntry{12, "Not allowed while running"},
    MessageEntry{13, "Type mismatch"},
    MessageEntry{14, "Out of string space"},
    MessageEntry{16, "Text expression too complex"},
    MessageEntry{17, "Program cannot continue"},
    MessageEntry{18, "Function not defined"},
    MessageEntry{19, "Error handler did not resume"},
    MessageEntry{20, "Resume outside the error handler"},
    MessageEntry{24, "Device timeout"},
    MessageEntry{25, "Device fault"},
    MessageEntry{26, "Loop start without its end"},
    MessageEntry{27, "Out of paper"},
    MessageEntry{29, "While loop without its end"},
    MessageEntry{30, "While end without its start"},
    MessageEntry{33, "Label defined twice"},
    MessageEntry{35, "Procedure not defined"},
    MessageEntry{37, "Wrong number of arguments"},
    MessageEntry{38, "Table not defined"},
    MessageEntry{40, "Variable required"},
    MessageEntry{50, "Record field overflow"},
    MessageEntry{51, "Internal error"},
    MessageEntry{52, "Bad file name or number"},
    MessageEntry{53, "File not found"},
    MessageEntry{54, "Bad file mode"},
    MessageEntry{55, "File already open"},
    MessageEntry{56, "Record field layout active"},
    MessageEntry{57, "Device I/O error"},
    MessageEntry{58, "File already exists"},
    MessageEntry{59, "Bad record length"},
    MessageEntry{61, "Disk full"},
    MessageEntry{62, "Input past end of file"},
    MessageEntry{63, "Bad record number"},
    MessageEntry{64, "Bad file name"},
    MessageEntry{67, "Too many files"},
    MessageEntry{68, "Device unavailable"},
    MessageEntry{69, "Communication-buffer overflow"},
    MessageEntry{70, "Permission denied"},
    MessageEntry{71, "Disk not ready"},
    MessageEntry{72, "Disk-media error"},
    MessageEntry{73, "Feature unavailable"},
    MessageEntry{74, "Rename across disks"},
    MessageEntry{75, "Path/File access error"},
    MessageEntry{76, "Path not found"},
    MessageEntry{80, "Index file damaged"},
    MessageEntry{81, "Index key not found"},
    MessageEntry{82, "Index record too long"},
    MessageEntry{83, "Index file full"},
    MessageEntry{84, "Index file not open"},
    MessageEntry{85, "Index already defined"},
    MessageEntry{86, "Record buffer too small"},
    MessageEntry{87, "Record buffer not defined"},
    MessageEntry{88, "Record type mismatch"},
    MessageEntry{89, "Record number out of range"},
};

// Composes the full text: FileNotFound with the detail "DATA.DIR" becomes "File not found:
// DATA.DIR", and without a detail the colon is left out too.
std::string Describe(ErrorCode code, const std::string& detail) {
  std::string text(ErrorMessage(static_cast<int>(code)));
  // A code without a row still gets a readable text, such as "Error 15", so what() is not left
  // blank.
  if (text.empty()) text = "Error " + std::to_string(static_cast<int>(code));
  if (!detail.empty()) text += ": " + detail;
  return text;
}

}  // namespace

// The base class is initialized before the members, so Describe has read the detail by the time it
// is moved into detail_. Moving it any earlier would drop it from the what() text.
Error::Error(ErrorCode code, std::string detail)
    : std::runtime_error(Describe(code, detail)), code_(code), detail_(std::move(detail)) {}

// Does not return, which lets callers use it as a guard with no return statement after it.
void Raise(ErrorCode code, std::string detail) { throw Error(code, std::move(detail)); }

// The view returned points at a string literal in the table, so it stays valid for the whole run
// and needs no copy.
std::string_view ErrorMessage(int number) {
  for (const MessageEntry& entry : kMessages) {
    if (entry.number == number) return entry.text;
  }
  // An empty view is the sign for "no such number"; Describe tests for it.
  return {};
}

}  // namespace kes
