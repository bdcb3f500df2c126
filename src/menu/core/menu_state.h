// The menu program's program-wide data. One `MenuState` lives for a run of
// kmenu and is passed to every menu function, editor and handler.
#pragma once

#include <string>

#include "platform/console.h"
#include "platform/toolkit/menu_bar.h"
#include "shared/screen_file.h"
#include "shared/settings.h"

namespace kes::menu {

struct MenuState {
  explicit MenuState(platform::Console& console) : console(console), menu_bar(console) {}

  platform::Console& console;
  toolkit::MenuBar menu_bar;
  Settings settings;
  // The colour-file values: the four chart colours, ChartType and ReturnFlag.
  ScreenFile colour_file;
  // Which setting (or symbol or directory function) is being served.
  std::string field_key;
  bool SettingsChanged = false;  // edited and not yet written to DCVALU
  bool IgnoreFileNotFound = false;
  bool EndOfFileTolerated = false;
  bool PrinterCancelled = false;
  bool quit = false;
  // The name the date format window gave the setting last; a value that is
  // neither "S" nor "I" keeps it.
  std::string date_format_name;
};

// Sets a flag of the state for as long as it lives.
class FlagSet {
 public:
  explicit FlagSet(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagSet() { flag_ = false; }
  FlagSet(const FlagSet&) = delete;
  FlagSet& operator=(const FlagSet&) = delete;

 private:
  bool& flag_;
};

}  // namespace kes::menu
