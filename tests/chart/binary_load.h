// One run of the MetaStock or CSI reader over files written into a fresh
// directory, on a headless console in the chart program's graphics mode that
// keeps the text of the screen at every wait for a key (the readers clear
// their messages away once the key has come).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/price_load.h"
#include "data/fixture_writers.h"
#include "platform/console.h"
#include "platform/headless/headless_backend.h"
#include "shared/price_series.h"
#include "shared/settings.h"
#include "support/temp_dir.h"

namespace kes::chart {

// The text rows 1..43 of a screen, trailing blanks removed.
using ScreenText = std::vector<std::string>;

class WaitRecordingBackend : public platform::HeadlessBackend {
 public:
  WaitRecordingBackend() : HeadlessBackend({}) {}
  platform::InputEvent WaitEvent(const platform::Screen& screen) override;

  std::vector<ScreenText> waits;  // the screen at each wait, in order
};

class BinaryLoad {
 public:
  static constexpr int kChartBottomRow = 27;

  BinaryLoad();

  // Writes the files into `folder` of the directory ("" or a name ending in "\").
  void Write(std::string_view folder, const test::FileSet& files);
  void Write(std::string_view folder, std::string_view file_name, std::string_view contents);

  // Reads FileName `file_name` by the reader of the DataExtension setting,
  // with `keys` typed ahead; a load that waits for more keys raises
  // InputExhausted.
  void Read(std::string file_name, std::string_view keys = "");
  // The same through the load step's LoadPriceSeries, which also sets
  // FileName to the symbol and the data extension.
  void Load(std::string file_name, std::string_view keys = "");

  // Row `row` of the screen as it is now, or as it was at wait `wait` (from 0).
  std::string Row(int row) const;
  std::string RowAtWait(std::size_t wait, int row) const;
  std::size_t Waits() const { return backend.waits.size(); }
  std::size_t KeysLeft() const { return backend.remaining(); }

  test::TempDir dir;
  WaitRecordingBackend backend;
  platform::Console console;
  Settings settings;
  PriceSeries series;
  std::string FileName;
  std::string DataDir;
  std::string IssueName;
  bool LoadFailed = false;

 private:
  LoadState State(std::string file_name, std::string_view keys);
  void Record(LoadOutcome outcome) { LoadFailed = outcome != LoadOutcome::Loaded; }
  std::string full_name_;
};

// A damage done to the files of a directory and what the load then says: the
// file named on the fault screen and the reason given under it.
struct DamageCase {
  const char* what;
  std::function<void(test::FileSet&)> damage;
  const char* file;
  const char* reason;
};

// The load failed with nothing read, after one wait on the screen that names
// DATA\`file` as one that can not be used and says why.
void ExpectUnusableFile(const BinaryLoad& load, std::string_view file, std::string_view reason);

// Reading `file_name` raises FileNotFound, which the chart program's handler
// shows; `missing` names the file taken away.
void ExpectFileNotFound(BinaryLoad& load, std::string file_name, std::string_view missing);

}  // namespace kes::chart
