// A program's console on the headless backend, for tests that drive screens.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/console.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/key_script.h"

namespace kes::test {

struct HeadlessRun {
  explicit HeadlessRun(std::string_view keys = {}, const std::filesystem::path& dir = ".");

  platform::HeadlessBackend backend;
  platform::Console console;

  platform::Screen& screen() { return console.screen(); }
  platform::Graphics& graphics() { return console.graphics(); }
  // The text record of a row as text, trailing blanks removed.
  std::string Row(int row) const;
  // Feeds more keys in the key notation.
  void Type(std::string_view keys) { backend.Append(platform::ParseKeyScript(keys)); }
};

}  // namespace kes::test
