#include "data/price_loader.h"

#include "data/csi_reader.h"
#include "data/metastock_reader.h"
#include "data/text_reader_common.h"
#include "platform/control.h"
#include "shared/errors.h"
#include "shared/number_form.h"

namespace kes::data {

namespace {

// A price file that does not exist reads as an empty text.
std::string ReadPriceText(const platform::Files& files, std::string_view full_name) {
  try {
    return files.ReadAll(full_name);
  } catch (const Error& error) {
    if (error.code() != ErrorCode::FileNotFound) throw;
    return {};
  }
}

// A file of fewer than two lines starts the menu program instead.
void ReadTextPriceFile(const LoadEnvironment& env, LoadState& state) {
  const std::string text = ReadPriceText(env.console.files(), state.FullName);
  const TextPriceFile file{env, state, text, CountLineEnds(text), FieldMap(env.settings.FieldOrder)};
  if (file.LineCount < 2) platform::SwitchProgram(platform::ProgramId::Menu);
  if (env.settings.DataExtension == "CSV") {
    ReadHeaderLineFile(file);
  } else if (env.settings.DateFormat == "S") {
    ReadStandardDateFile(file);
  } else {
    ReadNumberDateFile(file);
  }
}

// Chooses the reader by the data extension: the binary formats of the outside
// data services by theirs, every other extension a text price file.
void ReadPriceFile(const LoadEnvironment& env, LoadState& state) {
  if (env.settings.DataExtension == "DOP") {
    ReadMetaStock(env, state, DiskFiles(env.console.files()));
  } else if (env.settings.DataExtension == "DTA") {
    ReadCsi(env, state, DiskFiles(env.console.files()));
  } else {
    ReadTextPriceFile(env, state);
  }
}

}  // namespace

void LoadPriceSeries(const LoadEnvironment& env, LoadState& state) {
  state.series.Count = 0;
  ReadPriceFile(env, state);
  state.FileName = state.FileName.substr(0, state.FileName.find('.')) + "." + env.settings.DataExtension;
}

void ShowLoadProgress(platform::Console& console, int row, int slot, float date) {
  platform::Graphics& graphics = console.graphics();
  graphics.Locate(row, 32);
  graphics.Print(PrintedNumber(static_cast<float>(slot)));
  graphics.Locate(row, 49);
  graphics.Print(PrintedNumber(date));
}

}  // namespace kes::data
