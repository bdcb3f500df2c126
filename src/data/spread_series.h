// The spread's reading of its second series from a text price file.
#pragma once

#include <string_view>

#include "data/load_result.h"
#include "data/price_loader.h"
#include "platform/files.h"
#include "shared/byte_source.h"

namespace kes::data {

// The header-line reader of the loader for "CSV" files (nothing to read
// without a record after the header lines); for the other text files the
// spread's own variants of the standard-date and number-date readers, in
// which every record counts and a file of 399 records or more is refused
// (TooManyLines, TooManyPoints).
SeriesLoad ReadSecondTextFile(ByteSource& bytes, const TextPriceRequest& request);

// The same for the file FullName of `files`; a missing file is Unreadable
// (file not found) here.
SeriesLoad LoadSecondTextFile(const platform::Files& files, const TextPriceRequest& request);

}  // namespace kes::data
