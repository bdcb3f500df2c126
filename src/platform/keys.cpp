/*
 * Builds a key's string form, choosing by whether its character is zero.
 */
#include "platform/keys.h"

namespace kes::platform {

std::string Key::AsString() const {
  if (!extended()) return std::string(1, static_cast<char>(ch));
  return std::string{'\0', static_cast<char>(scan)};
}

}  // namespace kes::platform
