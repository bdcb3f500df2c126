/*
 * Runs a price reader over files in a temporary directory and keeps the results for the tests.
 * State sets the names and queues the keys, Read or Load calls the reader with them, and Record
 * notes whether it loaded. Files, settings and DataDir have to be in place before that call.
 */
#include "binary_load.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/headless/key_script.h"
#include "shared/errors.h"

namespace kes::chart {

namespace {

std::string TrimmedRow(const platform::Screen& screen, int row) {
  std::string text = screen.RowText(row);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

platform::InputEvent WaitRecordingBackend::WaitEvent(const platform::Screen& screen) {
  // The screen is stored before the base class is asked for the key, so a wait that finds no key
  // left is recorded as well.
  ScreenText rows;
  for (int row = 1; row <= screen.rows(); ++row) rows.push_back(TrimmedRow(screen, row));
  waits.push_back(std::move(rows));
  return HeadlessBackend::WaitEvent(screen);
}

// The console uses the backend and the directory, so both must stay declared before it in the
// class.
BinaryLoad::BinaryLoad() : console(backend, platform::Files(dir.path(), platform::DriveMap())) {
  console.graphics().SetMode(platform::ScreenMode::Graphics);
}

void BinaryLoad::Write(std::string_view folder, const test::FileSet& files) {
  for (const auto& [name, contents] : files) Write(folder, name, contents);
}

void BinaryLoad::Write(std::string_view folder, std::string_view file_name, std::string_view contents) {
  // The folder comes with its own separator, as in "DATA\", so the name is simply appended once
  // the backslashes are turned.
  std::string path(folder);
  std::replace(path.begin(), path.end(), '\\', '/');
  dir.Write(path + std::string(file_name), contents);
}

LoadState BinaryLoad::State(std::string file_name, std::string_view keys) {
  // FileName is set first: the argument is empty-handed after the move, and the full name is built
  // from the member. DataDir must end in its separator.
  FileName = std::move(file_name);
  full_name_ = DataDir + FileName;
  backend.Append(platform::ParseKeyScript(keys));
  return LoadState{series, FileName, full_name_, DataDir, IssueName};
}

void BinaryLoad::Read(std::string file_name, std::string_view keys) {
  LoadState state = State(std::move(file_name), keys);
  Record(ReadSymbol(LoadEnvironment{console, settings, kChartBottomRow}, state, LoadRole::Chart));
}

void BinaryLoad::Load(std::string file_name, std::string_view keys) {
  LoadState state = State(std::move(file_name), keys);
  Record(LoadPriceSeries(LoadEnvironment{console, settings, kChartBottomRow}, state));
}

std::string BinaryLoad::Row(int row) const { return TrimmedRow(console.screen(), row); }

std::string BinaryLoad::RowAtWait(std::size_t wait, int row) const {
  // The text sets a wait that never happened apart from an empty row, which a test may well
  // expect.
  if (wait >= backend.waits.size()) return "(no such wait)";
  const ScreenText& rows = backend.waits[wait];
  return row >= 1 && row <= static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(row - 1)] : "";
}

void ExpectUnusableFile(const BinaryLoad& load, std::string_view file, std::string_view reason) {
  EXPECT_TRUE(load.LoadFailed);
  EXPECT_EQ(load.series.Count, 0);
  ASSERT_EQ(load.Waits(), 1u);
  EXPECT_EQ(load.RowAtWait(0, 10), "PROBLEM - The file DATA\\" + std::string(file) + " can not be used");
  EXPECT_EQ(load.RowAtWait(0, 11), reason);
}

void ExpectFileNotFound(BinaryLoad& load, std::string file_name, std::string_view missing) {
  try {
    load.Read(std::move(file_name));
    ADD_FAILURE() << missing << " missing was not noticed";
  } catch (const Error& error) {
    EXPECT_EQ(error.code(), ErrorCode::FileNotFound) << missing;
  }
}

}  // namespace kes::chart
