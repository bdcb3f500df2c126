// Reading back a picture of the screen that kshot wrote.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace kes::test {

// A PNG of the 640 x 350 screen as EGA palette indices (255 for any other
// colour). Throws std::runtime_error for a file that is no such picture.
std::vector<uint8_t> ReadScreenPng(const std::filesystem::path& file);

}  // namespace kes::test
