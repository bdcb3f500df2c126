// The key notation of headless runs: characters stand for themselves, ^X is
// Ctrl+X, and named keys stand in braces ({Enter}, {F1}, {^Left}, {Alt+D},
// {Click 3 12}, ...).
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input.h"

namespace kes::platform {

// A script that cannot be read; `position` is the 1-based character where the
// faulty key starts.
class KeyScriptError : public std::runtime_error {
 public:
  KeyScriptError(std::size_t position, const std::string& message);
  std::size_t position() const { return position_; }

 private:
  std::size_t position_;
};

// The input events of a script, in order; a click gives a button press and a
// release at its cell. Throws KeyScriptError.
std::vector<InputEvent> ParseKeyScript(std::string_view script);

}  // namespace kes::platform
