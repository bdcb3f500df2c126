// The chart program over a MetaStock and a CSI data directory written by the
// tests' fixture writers, run as kshot runs it.
#include <gtest/gtest.h>

#include <sstream>

#include "chart/chart_program.h"
#include "data/fixture_writers.h"
#include "platform/headless/shot.h"
#include "support/temp_dir.h"

namespace kes::chart {
namespace {

// Only the extension and the path differ between the tests: DOP goes with the MetaStock directory
// and DTA with the CSI one.
std::string SettingsFor(std::string_view extension, std::string_view path) {
  return " 14,M, 7, 21, 7, 7, 5, 9, 5, 1," + std::string(extension) + ",I,DCHLOVI," + std::string(path) + ",,,\r\n";
}

// Nineteen lines in all: the symbol in the first, the other eighteen empty.
std::string KeysWithF1(std::string_view symbol) {
  std::string text = std::string(symbol) + "\r\n";
  for (int k = 2; k <= 19; ++k) text += "\r\n";
  return text;
}

// The "/" is added here, so the folder is named without one at its end.
void WriteAll(const test::TempDir& dir, std::string_view folder, const test::FileSet& files) {
  for (const auto& [name, contents] : files) dir.Write(std::string(folder) + "/" + name, contents);
}

// Sixty school days of a slowly rising price from 4 January 1993.
struct Day {
  float date, open, high, low, close;
};
// Each month takes twenty days in a row, 4 to 23, so the dates run from 930104 to 930323. As whole
// numbers below 2^24 they are exact in a float.
std::vector<Day> Days() {
  std::vector<Day> days;
  for (int i = 0; i < 60; ++i) {
    const int month = 1 + i / 20;
    const int day = 4 + i % 20;
    const float mid = 50.0f + static_cast<float>(i % 9) + 0.25f * static_cast<float>(i);
    days.push_back(Day{static_cast<float>(930000 + month * 100 + day), mid - 0.5f, mid + 1.0f, mid - 1.0f, mid + 0.5f});
  }
  return days;
}

// Runs the chart program alone, with an empty function in the menu's place, and returns the text
// screen it leaves. Anything written to `out` counts as a failure.
std::string ChartOf(const test::TempDir& dir) {
  platform::ShotOptions options;
  options.dir = dir.path();
  options.text = dir.path() / "screen.txt";
  std::ostringstream out;
  std::ostringstream err;
  const auto menu = [](platform::Console&) {};
  EXPECT_EQ(platform::RunShot(options, platform::ProgramTable{RunChartProgram, menu}, out, err), 0) << err.str();
  EXPECT_EQ(out.str(), "") << "the chart program went on to " << out.str();
  return dir.Read("screen.txt");
}

// A row is 80 characters and a line end, so row 27 starts at 26 * 81 = 2106. A text that ends
// before the row starts makes substr throw.
std::string Row(const std::string& text, int row) { return text.substr((row - 1) * 81, 80); }

TEST(BinaryDirectories, MetaStockSecurityIsChartedUnderItsName) {
  test::TempDir dir;
  test::MetaStockSecurity security;
  security.entry.file_number = 1;
  security.entry.issue_name = "INTL BUS MACHINE";
  security.entry.symbol = "IBM";
  for (const Day& d : Days()) security.records.push_back({d.date, d.open, d.high, d.low, d.close, 25000});
  WriteAll(dir, "MSDATA", test::MetaStockDirectory({security}));
  dir.Write("DCVALU", SettingsFor("DOP", "MSDATA"));
  dir.Write("dcsymbol", KeysWithF1("F1"));
  const std::string screen = ChartOf(dir);
  // F1 was typed, but the heading must show the issue name.
  EXPECT_EQ(Row(screen, 27).substr(0, 20), "INTL BUS MACHINE  C=") << Row(screen, 27);
  // The last day has i = 59: 50 + 59 % 9 + 0.25 * 59 = 69.75, and the close lies 0.5 above it.
  EXPECT_NE(Row(screen, 27).find("C= 70.25 "), std::string::npos) << Row(screen, 27);
}

TEST(BinaryDirectories, CsiStockIsChartedUnderItsKey) {
  test::TempDir dir;
  test::QMasterEntry entry;
  entry.kind = 'S';
  entry.stock = "IBM";
  entry.factor = " 2";
  std::vector<test::CsiRecord> records;
  for (const Day& d : Days()) {
    // Prices are stored as whole hundredths. Adding 0.5 rounds where the cast alone would cut off:
    // 70.25 becomes 7025. The highest price, 72.25, is far below the 655.35 that 16 bits can hold.
    const auto raw = [](float price) { return static_cast<uint16_t>(price * 100.0f + 0.5f); };
    records.push_back(test::CsiRecord{d.date, 0, raw(d.open), raw(d.high), raw(d.low), raw(d.close), 25000, 900});
  }
  dir.Write("CSIDATA/QMASTER", test::QMasterFile({entry, test::EndOfList()}));
  dir.Write("CSIDATA/" + test::CsiDataFileName(1), test::CsiDataFile(records));
  dir.Write("DCVALU", SettingsFor("DTA", "CSIDATA"));
  dir.Write("dcsymbol", KeysWithF1("IBM"));  // found by a scan of the index
  const std::string screen = ChartOf(dir);
  EXPECT_EQ(Row(screen, 27).substr(0, 12), "IBM.DTA  C= ") << screen;
}

}  // namespace
}  // namespace kes::chart
