#include "data/price_loader.h"

#include <string>

#include "data/text_reader_common.h"
#include "shared/errors.h"

namespace kes::data {

namespace {

constexpr int kFewestLines = 2;

void ReadByLayout(const TextPriceFile& file) {
  const Settings& settings = file.request.settings;
  if (settings.DataExtension == "CSV") {
    ReadHeaderLineFile(file);
  } else if (settings.DateFormat == "S") {
    ReadStandardDateFile(file);
  } else {
    ReadNumberDateFile(file);
  }
}

}  // namespace

SeriesLoad ReadTextPriceFile(std::string_view text, const TextPriceRequest& request) {
  const std::string full_name(request.FullName);
  const int lines = CountLineEnds(text);
  if (lines < kFewestLines) return FailedLoad(LoadFaultKind::NoPriceLines, full_name);
  SeriesLoad load;
  try {
    ReadByLayout(TextPriceFile{request, text, lines, FieldMap(request.settings.FieldOrder), load});
  } catch (const Error& error) {
    if (error.code() != ErrorCode::InputPastEndOfFile) throw;
    load.fault = LoadFault(LoadFaultKind::RanOut, full_name);
  }
  return load;
}

SeriesLoad LoadTextPriceFile(const platform::Files& files, const TextPriceRequest& request) {
  std::string text;
  try {
    text = files.ReadAll(request.FullName);
  } catch (const Error& error) {
    if (error.code() != ErrorCode::FileNotFound) {
      SeriesLoad load;
      load.fault = UnreadableFile(error);
      return load;
    }
  }
  return ReadTextPriceFile(text, request);
}

}  // namespace kes::data
