// The CSI reader: a data directory holding the index QMASTER of up to 120
// entries and, for entry r, the data file F<r>.DTA with r written in three
// digits (F012.DTA). A symbol missing from the index can be looked for in the
// directories listed in the text file "qpath" in the daily path.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/price_loader.h"
#include "data/record_file.h"

namespace kes::data {

// Loads the symbol of state.FileName (the part before its first ".") from
// the directory state.DataDir. A name F<r> with r from 2 to 120 addresses
// entry r directly; a name whose characters 2 to 4 give no number above 0 is
// looked for in the index. When the index does not have it the user may walk
// on through the directories of "qpath", and the directory where the walk
// stands becomes DataDir. On success the part of FileName before the "." is
// the entry's key. Sets the bars (the first record used lands in slot 0, before
// the first bar) and Count, or LoadFailed. A missing QMASTER or data file
// raises the file services' error for the chart program's handler; a damaged
// one is reported and fails the load.
void ReadCsi(const LoadEnvironment& env, LoadState& state, const FileSource& files);

// The key an index entry (a QMASTER record) is known by: for commodities the
// commodity code with the contract parts or, for an option, the strike and
// option letter; for stocks the stock symbol. An entry of another kind has
// none and never matches.
std::optional<std::string> EntryKey(const Record& entry);

// A raw price of a data record as a price by the entry's conversion factor:
// factor f >= 0 divides by 10^f; f = -1 .. -4 write the last digit in eighths
// or the last two digits in 16ths, 32nds or 64ths.
float ConvertedPrice(uint16_t raw, int factor);

}  // namespace kes::data
