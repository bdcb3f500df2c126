// The MetaStock reader: a data directory holding the index "master" of its
// securities and, for the security with file number n, the data file F<n>.DAT
// of MBF singles and the text field file F<n>.DOP naming the data fields.
#pragma once

#include <string>
#include <string_view>

#include "data/price_loader.h"
#include "data/record_file.h"
#include "platform/console.h"

namespace kes::data {

// Loads the security named by state.FileName from the directory of the
// DataPath setting. A name whose second character starts a number addresses
// the index directly (F12.DOP is entry 12); any other name, and F0.DOP, is
// looked up by its symbol, which shows the entry found and waits for a key.
// Sets IssueName, the bars and Count, or LoadFailed when the symbol cannot be
// served. An empty field file ends the chart program after a message; a
// missing file raises the file services' error for the chart program's
// handler; a damaged index or data file is reported and fails the load.
void ReadMetaStock(const LoadEnvironment& env, LoadState& state, const FileSource& files);

// The fields a field file describes, one letter per line that holds a comma,
// in field order: D, O, H, L, C, V, I for the fields the chart uses (date,
// open, high, low, close, volume, open interest) and Z for any other.
std::string DataLayout(std::string_view field_file);

// The message of a symbol that no entry of the index carries, shared by the
// MetaStock and CSI readers: at row 10, column 1 on a cleared screen, then a
// key; the screen is cleared again and the colour set to 15 after it.
void ShowSymbolNotInMaster(platform::Console& console);

}  // namespace kes::data
