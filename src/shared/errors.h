// Numbered failures shared by both programs. A failure is raised as an Error
// carrying its number; each program has one handler that maps the number to a
// message and a place to resume.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kes {

enum class ErrorCode : int16_t {
  IllegalFunctionCall = 5,
  Overflow = 6,
  OutOfMemory = 7,
  SubscriptOutOfRange = 9,
  DivisionByZero = 11,
  TypeMismatch = 13,
  OutOfStringSpace = 14,
  DeviceTimeout = 24,
  DeviceFault = 25,
  OutOfPaper = 27,
  BadFileNameOrNumber = 52,
  FileNotFound = 53,
  BadFileMode = 54,
  FileAlreadyOpen = 55,
  DeviceIoError = 57,
  FileAlreadyExists = 58,
  BadRecordLength = 59,
  DiskFull = 61,
  InputPastEndOfFile = 62,
  BadRecordNumber = 63,
  BadFileName = 64,
  TooManyFiles = 67,
  DeviceUnavailable = 68,
  CommunicationBufferOverflow = 69,
  PermissionDenied = 70,
  DiskNotReady = 71,
  DiskMediaError = 72,
  FeatureUnavailable = 73,
  RenameAcrossDisks = 74,
  PathFileAccessError = 75,
  PathNotFound = 76,
};

// A numbered failure. `detail` says what failed (a file name, an operation) for
// messages and diagnostics; the handlers decide by `code` alone.
class Error : public std::runtime_error {
 public:
  Error(ErrorCode code, std::string detail);
  ErrorCode code() const { return code_; }
  int number() const { return static_cast<int>(code_); }
  const std::string& detail() const { return detail_; }

 private:
  ErrorCode code_;
  std::string detail_;
};

[[noreturn]] void Raise(ErrorCode code, std::string detail = {});

// The message of an error number as the menu program's fatal notice shows it;
// numbers outside 1..89 and numbers without an entry give "".
std::string_view ErrorMessage(int number);

}  // namespace kes
