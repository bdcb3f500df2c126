/*
 * Turns a text price file into a series, and its failures into faults on the returned load.
 * LoadTextPriceFile passes through ReadTextFile, which hands the opened bytes to
 * ReadTextPriceFile. There the head is read first, since it says where the records start.
 */
#include "data/price_loader.h"

#include <string>

#include "data/file_bytes.h"
#include "data/text_reader_common.h"
#include "shared/errors.h"

namespace kes::data {

namespace {

constexpr int kFewestLines = 2;

bool HeaderLines(const Settings& settings) { return settings.DataExtension == "CSV"; }

}  // namespace

SeriesLoad ReadTextPriceFile(ByteSource& bytes, const TextPriceRequest& request) {
  const Settings& settings = request.settings;
  const TextHead head = ReadTextHead(bytes, HeaderLines(settings));
  TextScan scan(bytes, head.records_from);
  if (scan.LineCount() < kFewestLines) return FailedLoad(LoadFaultKind::NoPriceLines, std::string(request.FullName));
  SeriesLoad load;
  // The readers store bars and faults in `load` through `file`.
  const TextPriceFile file(request, bytes, head, load);
  if (HeaderLines(settings)) {
    ReadHeaderLineFile(file, scan);
  } else if (settings.DateFormat == "S") {
    ReadStandardDateFile(file, scan);
  } else {
    ReadNumberDateFile(file, scan);
  }
  return load;
}

SeriesLoad ReadTextFile(const platform::Files& files, const TextPriceRequest& request, TextReader read) {
  try {
    platform::MappedFile file = files.Open(request.FullName);
    FileBytes bytes(file);
    // Reading stays inside the try, so an error midway also becomes a fault, and the bars read
    // until then are dropped.
    return read(bytes, request);
  } catch (const Error& error) {
    SeriesLoad load;
    load.fault = UnreadableFile(error);
    return load;
  }
}

SeriesLoad LoadTextPriceFile(const platform::Files& files, const TextPriceRequest& request) {
  SeriesLoad load = ReadTextFile(files, request, ReadTextPriceFile);
  // Other read errors stay Unreadable.
  if (load.fault && load.fault->kind == LoadFaultKind::Unreadable && load.fault->error == ErrorCode::FileNotFound) {
    return FailedLoad(LoadFaultKind::NoPriceLines, std::string(request.FullName));
  }
  return load;
}

}  // namespace kes::data
