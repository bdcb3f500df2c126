/*
 * Joins a scripted key source and a console working from an absolute directory, and reads screen
 * rows back without their trailing blanks.
 */
#include "support/headless_run.h"

namespace kes::test {

HeadlessRun::HeadlessRun(std::string_view keys, const std::filesystem::path& dir)
    : backend(platform::ParseKeyScript(keys)),
      console(backend, platform::Files(std::filesystem::absolute(dir), platform::DriveMap())) {}

std::string HeadlessRun::Row(int row) const {
  std::string text = console.screen().RowText(row);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace kes::test
