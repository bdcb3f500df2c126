// What the chart program shows of a load fault and where it goes on: a
// price file that cannot be opened for reading is named, and the symbol
// prompt follows, in the chart's own load and in the spread's.
#include <gtest/gtest.h>
#include <string>

#include "chart/load_faults.h"
#include "platform/control.h"
#include "support/headless_run.h"

namespace kes::chart {
namespace {

struct FaultRun {
  explicit FaultRun(std::string_view keys) : run(keys) { run.graphics().SetMode(platform::ScreenMode::Graphics); }

  LoadOutcome Show(const data::LoadFault& fault, LoadRole role) {
    LoadState state{series, file_name, full_name, data_dir, issue_name};
    return ShowLoadFault(LoadEnvironment{run.console, settings, 27}, state, fault, role);
  }

  test::HeadlessRun run;
  Settings settings;
  PriceSeries series;
  std::string file_name = "SP_U.PRN";
  std::string full_name = "DATA\\SP_U.PRN";
  std::string data_dir = "DATA\\";
  std::string issue_name;
};

TEST(LoadFaults, AFileThatCannotBeOpenedForReadingIsNamed) {
  const data::LoadFault fault(data::LoadFaultKind::Unreadable, "DATA\\SP_U.PRN", {}, ErrorCode::PermissionDenied);
  for (const LoadRole role : {LoadRole::Chart, LoadRole::Spread}) {
    FaultRun waiting("");
    EXPECT_THROW(waiting.Show(fault, role), platform::InputExhausted);
    EXPECT_EQ(waiting.run.Row(10), "PROBLEM - The file DATA\\SP_U.PRN can not be used");
    EXPECT_EQ(waiting.run.Row(11), "It can not be opened for reading.");
    EXPECT_EQ(waiting.run.Row(12), std::string(12, ' ') + "Please press enter to exit and then check your entries");

    FaultRun answered("x");
    EXPECT_EQ(answered.Show(fault, role), role == LoadRole::Chart ? LoadOutcome::Failed : LoadOutcome::NewSymbol);
    EXPECT_EQ(answered.run.Row(10), "");  // cleared after the key
  }
}

// Other failures of the file services go on to the chart program's handler.
TEST(LoadFaults, OtherUnreadableFilesGoToTheErrorHandler) {
  FaultRun run("");
  try {
    run.Show(data::LoadFault(data::LoadFaultKind::Unreadable, "DATA\\SP_U.PRN", {}, ErrorCode::DeviceIoError),
             LoadRole::Spread);
    ADD_FAILURE() << "no error";
  } catch (const Error& error) {
    EXPECT_EQ(error.code(), ErrorCode::DeviceIoError);
  }
}

}  // namespace
}  // namespace kes::chart
