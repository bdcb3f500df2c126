// The printer of the statistics printout and the key list.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/errors.h"

namespace kes::platform {

class Printer {
 public:
  virtual ~Printer() = default;
  // Prints one line; raises error 25 (device fault) or 24 (device timeout)
  // when the printer does not take it.
  virtual void PrintLine(std::string_view line) = 0;
  // Ends the document: the lines printed since the last end go out as one job.
  virtual void EndJob() = 0;
};

// The environment variable naming a file that takes the printed lines in
// place of the print spooler.
inline constexpr char kPrintFileVariable[] = "KESTRELLA_PRINT_FILE";

// Sends documents to the system print spooler with `lp` (text on its standard
// input, no shell involved). A spooler without a default destination, or a
// job it refuses, is a device fault. When KESTRELLA_PRINT_FILE names a file
// (relative names count from the current directory), each line is appended to
// it as it is printed instead, ended by LF as the spooler is given it, so the
// file holds every job one after the other; a file that cannot be written is a
// device fault too.
class SpoolerPrinter : public Printer {
 public:
  void PrintLine(std::string_view line) override;
  void EndJob() override;

 private:
  void SpoolLine(std::string_view line);

  std::string pending_;
  bool checked_ = false;
};

// Keeps the printed lines, for headless runs and tests; can be told to fail.
class CapturedPrinter : public Printer {
 public:
  void PrintLine(std::string_view line) override;
  void EndJob() override { ++jobs_; }

  // Every later line fails with `code` (or succeeds again with nothing).
  void FailWith(std::optional<ErrorCode> code) { failure_ = code; }
  const std::vector<std::string>& lines() const { return lines_; }
  int jobs() const { return jobs_; }
  // Called with each printed line, for kshot's event list.
  void SetListener(std::function<void(const std::string&)> listener) { listener_ = std::move(listener); }

 private:
  std::vector<std::string> lines_;
  int jobs_ = 0;
  std::optional<ErrorCode> failure_;
  std::function<void(const std::string&)> listener_;
};

}  // namespace kes::platform
