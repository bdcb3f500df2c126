// What a reader of price files returns: the series it read and the slots its
// progress display showed, or a load fault that says what kind of failure it
// was, which file it concerns and why. The readers only read; the chart
// program decides what the user sees of a fault and where it goes on.
#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <utility>

#include "shared/errors.h"
#include "shared/price_series.h"

namespace kes::data {

enum class LoadFaultKind {
  NoPriceLines,    // a text price file that is missing, empty or of fewer than 2 lines
  NameWithoutDot,  // a standard-date file name without "."
  Unreadable,      // a file could not be read; `error` holds the file services' number
  TooFewFields,    // a text file's items ended early, and a line holds fewer fields than the order asks for
  EndsEarly,       // a text file's items ended inside a record, each line holding fields enough
  TooManyFields,   // a text file's first record holds more fields than its header line names
  TooManyLines,    // the spread's standard-date file holds 399 records or more
  TooManyPoints,   // the spread's number-date file holds 399 records or more
  Damaged,         // a binary file contradicts its own format; `reason` says how
  NotInIndex,      // no entry of a MetaStock or CSI index carries the symbol
  Unserved,        // a MetaStock or CSI name that cannot be served, failed without a word
  EndOfIndex,      // the CSI index ended (end marker or stop flag) before the entry
  NoFieldNames,    // a MetaStock field file that names no field
  MostlyZeroData,  // more than 60% of a MetaStock file's bars had no open to fill
};

struct LoadFault {
  LoadFault(LoadFaultKind kind, std::string file, std::string reason = {},
            ErrorCode error = ErrorCode::FileNotFound)
      : kind(kind), file(std::move(file)), reason(std::move(reason)), error(error) {}

  LoadFaultKind kind;
  std::string file;  // the file concerned, as the program names it
  std::string reason;
  ErrorCode error;  // Unreadable only
};

// Where the progress display of a load goes: under the heading at
// ChartBottomRow, or at row 14 (header-line files).
enum class ProgressRow { UnderHeading, Row14 };

// The slots the progress display showed, each once and in rising order, so
// that the program can show them as the load went.
struct LoadProgress {
  std::bitset<kSlots> shown;
  ProgressRow row = ProgressRow::UnderHeading;

  void Show(int slot) { shown.set(static_cast<std::size_t>(slot)); }
};

struct SeriesLoad {
  PriceSeries series;
  LoadProgress progress;
  std::optional<LoadFault> fault;

  bool failed() const { return fault.has_value(); }
};

// A series load that failed with `kind` over `file`.
SeriesLoad FailedLoad(LoadFaultKind kind, std::string file, std::string reason = {});
// A fault of the file services (a missing or unreadable file) as a load fault.
LoadFault UnreadableFile(const Error& error);

}  // namespace kes::data
