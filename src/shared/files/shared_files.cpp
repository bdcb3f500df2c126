/*
 * Connects the shared files to their parsers and formatters. Each load goes through ReadIfPresent
 * and falls back to a default-constructed value when the file does not exist; each write formats
 * the whole value and hands it over in one call. The functions keep no state of their own, so a
 * load reads the disk anew each time.
 */
#include "shared/files/shared_files.h"

namespace kes {

std::optional<std::string> ReadIfPresent(const platform::Files& files, std::string_view name) {
  // A negative probe result is taken as absence, which is an ordinary case here and not an error.
  if (files.Probe(name) < 0) return std::nullopt;
  return files.ReadAll(name);
}

Settings LoadSettings(const platform::Files& files) {
  const auto text = ReadIfPresent(files, kSettingsFileName);
  return text ? ParseSettings(*text) : Settings{};
}

ScreenFile LoadScreenFile(const platform::Files& files) {
  const auto text = ReadIfPresent(files, kScreenFileName);
  return text ? ParseScreenFile(*text) : ScreenFile{};
}

SymbolKeys LoadSymbolKeys(const platform::Files& files) {
  const auto text = ReadIfPresent(files, kSymbolKeyFileName);
  return text ? ParseSymbolKeys(*text) : SymbolKeys{};
}

DirectoryList LoadDirectoryList(const platform::Files& files) {
  const auto text = ReadIfPresent(files, kDirectoryListFileName);
  return text ? ParseDirectoryList(*text) : DirectoryList{};
}

void WriteSettings(const platform::Files& files, const Settings& settings) {
  files.WriteAll(kSettingsFileName, FormatSettings(settings));
}

void WriteScreenFile(const platform::Files& files, const ScreenFile& values) {
  files.WriteAll(kScreenFileName, FormatScreenFile(values));
}

void WriteSymbolKeys(const platform::Files& files, const SymbolKeys& keys) {
  files.WriteAll(kSymbolKeyFileName, FormatSymbolKeys(keys));
}

void WriteDirectoryList(const platform::Files& files, const DirectoryList& list) {
  files.WriteAll(kDirectoryListFileName, FormatDirectoryList(list));
}

void RemoveRewriteLeftovers(const platform::Files& files, std::string_view data_path) {
  // The empty name stands for the current directory.
  files.RemoveStaleTemporaries("");
  // The utilities name the data directory without its leading blanks.
  const std::size_t first = data_path.find_first_not_of(' ');
  // An empty or all-blank path has no first character to start from, and substr would throw on
  // npos, so such a path is passed over. With two leading blanks, the name starts at index 2.
  if (first != std::string_view::npos) files.RemoveStaleTemporaries(data_path.substr(first));
}

}  // namespace kes
