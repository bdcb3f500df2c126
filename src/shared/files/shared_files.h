// Reading and writing the four files the programs share, in the current
// directory. Rewriting replaces a file safely: the new contents go to a
// temporary file beside it that is renamed over the old one, so a failure
// never leaves the user without the old file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "shared/directory_list.h"
#include "shared/screen_file.h"
#include "shared/settings.h"
#include "shared/symbol_keys.h"

namespace kes {

// The contents of a file, or nothing when it does not exist.
std::optional<std::string> ReadIfPresent(const platform::Files& files, std::string_view name);

// Each load starts from the defaults (or empty entries) and reads the file
// over them when it exists.
Settings LoadSettings(const platform::Files& files);
ScreenFile LoadScreenFile(const platform::Files& files);
SymbolKeys LoadSymbolKeys(const platform::Files& files);
DirectoryList LoadDirectoryList(const platform::Files& files);

void WriteSettings(const platform::Files& files, const Settings& settings);
void WriteScreenFile(const platform::Files& files, const ScreenFile& values);
void WriteSymbolKeys(const platform::Files& files, const SymbolKeys& keys);
void WriteDirectoryList(const platform::Files& files, const DirectoryList& list);

// Clears away what rewrites cut short left behind (Files::RemoveStaleTemporaries)
// in the current directory and, when one is given, in the data directory
// whose price files the utilities rewrite.
void RemoveRewriteLeftovers(const platform::Files& files, std::string_view data_path = {});

}  // namespace kes
