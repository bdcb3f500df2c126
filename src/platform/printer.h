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

// Sends documents to the system print spooler with `lp` (text on its standard
// input, no shell involved). A spooler that cannot be reached, or a job it
// refuses, is a device fault.
class SpoolerPrinter : public Printer {
 public:
  void PrintLine(std::string_view line) override;
  void EndJob() override;

 private:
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
