// libFuzzer target: the text price file readers, the loader's and the
// spread's, over any file contents. The first three bytes of an input pick
// the reader with its settings, the symbol (which chooses the number-date
// reader's repair rules) and the field order; the rest is the file.
//
// Beyond running clean under the sanitizers, a read keeps what the readers
// promise: at most 399 bars, and the scan's jump to a record lands where
// reading the items one by one arrives.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "data/load_result.h"
#include "data/price_loader.h"
#include "data/spread_series.h"
#include "data/text_scan.h"
#include "shared/byte_source.h"
#include "shared/settings.h"
#include "shared/text_items.h"

namespace {

struct Reader {
  const char* extension;
  const char* date_format;
  bool spread;
};

constexpr std::array<Reader, 8> kReaders{{
    {"DC", "I", false},   // number-date
    {"ASC", "I", false},  // number-date, other extensions
    {"PRN", "S", false},  // standard-date, blanks or commas
    {"CSV", "I", false},  // header lines
    {"DC", "I", true},
    {"PRN", "S", true},
    {"CSV", "S", true},
    {"RE", "I", false},   // number-date, prices in 32nds for some names
}};

// Names of every symbol rule: plain, index, contract, hyphen, digit, fund,
// money fund, the advance count and the treasuries quoted in 32nds.
constexpr std::array<const char*, 9> kSymbols{"IBM", "$SPX", "SP_U", "TRH-Z", "SP3", "ABCDX", "ABCXX", "$ADVCO", "TN-U"};

constexpr std::array<const char*, 9> kFieldOrders{"DCHLOVI", "DOHLCVI", "DTCHLOVI", "DCHLOV", "D",
                                                  "",        "ZTCHL",   "CDHLOVI",  "DCHLOVIZZ"};

// Where each record of `letters` number items starts, read item by item, is
// where the scan says item (record - 1) * letters starts.
void CheckRecordStarts(std::string_view text, int letters) {
  if (letters == 0) return;
  kes::MemoryBytes bytes(text);
  kes::data::TextScan scan(bytes, 0);
  kes::TextCursor cursor(bytes);
  for (int64_t item = 0;; ++item) {
    const std::optional<std::string_view> next = cursor.ReadNumberItem();
    if (!next) {
      if (item != scan.Items()) std::abort();
      return;
    }
    if (item % letters == 0 && scan.ItemOffset(item) != static_cast<uint64_t>(next->data() - text.data())) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const Reader& reader = kReaders[data[0] % kReaders.size()];
  const std::string symbol = kSymbols[data[1] % kSymbols.size()];
  const std::string field_order = kFieldOrders[data[2] % kFieldOrders.size()];
  const std::string_view text(reinterpret_cast<const char*>(data) + 3, size - 3);

  kes::Settings settings;
  settings.DataExtension = reader.extension;
  settings.DateFormat = reader.date_format;
  settings.FieldOrder = field_order;
  const std::string file_name = symbol + "." + settings.DataExtension;
  const std::string full_name = "BONDS.RE\\" + file_name;
  const kes::data::TextPriceRequest request{file_name, full_name, settings};
  kes::MemoryBytes bytes(text);
  const kes::data::SeriesLoad load =
      reader.spread ? kes::data::ReadSecondTextFile(bytes, request) : kes::data::ReadTextPriceFile(bytes, request);
  if (load.series.Count < 0 || load.series.Count > 399) std::abort();
  CheckRecordStarts(text, static_cast<int>(field_order.size()));
  return 0;
}
