// The text price files of a data directory: one record per trading day, the
// fields in the order of the FieldOrder setting, read by one of three readers
// chosen by the data extension and the date format.
#pragma once

#include <string_view>

#include "data/load_result.h"
#include "platform/files.h"
#include "shared/byte_source.h"
#include "shared/settings.h"

namespace kes::data {

struct TextPriceRequest {
  std::string_view FileName;  // symbol, ".", extension: the symbol rules read it
  std::string_view FullName;  // DataDir + FileName
  const Settings& settings;   // DataExtension, DateFormat, FieldOrder
};

// The series of a text price file's contents: the header-line reader for the
// extension "CSV", the standard-date reader for DateFormat "S", else the
// number-date reader. A first line that names the columns is no record, and
// its names are the field order of the file. Only the last 399 records are
// kept. Fewer than 2 lines is a fault (NoPriceLines), as are a standard-date
// name without ".", items that end inside a record (TooFewFields, EndsEarly)
// and a first record with more fields than the header line names
// (TooManyFields).
SeriesLoad ReadTextPriceFile(ByteSource& bytes, const TextPriceRequest& request);

using TextReader = SeriesLoad (*)(ByteSource& bytes, const TextPriceRequest& request);

// The file FullName of `files` through `read`, a window at a time; a file
// that cannot be read is Unreadable.
SeriesLoad ReadTextFile(const platform::Files& files, const TextPriceRequest& request, TextReader read);

// ReadTextPriceFile over the file FullName of `files`; a file that does not
// exist has no lines.
SeriesLoad LoadTextPriceFile(const platform::Files& files, const TextPriceRequest& request);

}  // namespace kes::data
