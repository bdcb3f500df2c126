/*
 * Each load puts the defaults in place before it reads, so a read that the handler skips leaves
 * them standing. Saving the settings also rewrites the colour file from the values the state holds
 * at that moment.
 */
#include "menu/core/record_files.h"

#include "menu/core/menu_errors.h"
#include "shared/files/shared_files.h"

namespace kes::menu {

void LoadSettingsRecord(MenuState& state) {
  state.settings = Settings{};
  UnderErrorHandler(state, [&] { state.settings = LoadSettings(state.console.files()); });
  state.SettingsChanged = false;
}

void WriteSettingsRecord(MenuState& state) {
  UnderErrorHandler(state, [&] { WriteSettings(state.console.files(), state.settings); });
  // The mark is cleared even when the handler skipped the failing write.
  state.SettingsChanged = false;
  state.colour_file.ReturnFlag = 0;
  WriteColourFile(state);
}

void LoadColourFile(MenuState& state) {
  state.colour_file = ScreenFile{};
  const FlagSet tolerated(state.EndOfFileTolerated);
  UnderErrorHandler(state, [&] { state.colour_file = LoadScreenFile(state.console.files()); });
}

void WriteColourFile(MenuState& state) {
  UnderErrorHandler(state, [&] { WriteScreenFile(state.console.files(), state.colour_file); });
}

}  // namespace kes::menu
