// Saves screen rectangles and puts them back, as a stack of at most five saves
// within a fixed save space.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/screen.h"

namespace kes::platform {

class ScreenPatch {
 public:
  // The save space holds 0x2000 paragraphs of 16 bytes, the off-screen memory
  // from segment 0xA800 up to 0xC800; a rectangle needs
  // floor(|x1 - x2| * |y1 - y2| * 4 / 16) + 1 paragraphs (four planes).
  static constexpr int32_t kFirstParagraph = 0xA800;
  static constexpr int32_t kEndParagraph = 0xC800;
  static constexpr int kMaxSaves = 5;

  explicit ScreenPatch(Screen& screen) : screen_(screen) {}

  // The call of the programs: mode 0 saves the rectangle of byte columns
  // x1..x2 (1..80) and scan lines y1..y2, mode -1 restores the last save and
  // writes its rectangle back into the arguments; other modes do nothing.
  void Call(int& x1, int& y1, int& x2, int& y2, int mode);
  void Save(int x1, int y1, int x2, int y2);
  void Restore();

  // Empties the marker: every save is forgotten.
  void Forget();

  bool active() const { return active_; }   // the marker reads "Patch"
  int depth() const { return static_cast<int>(saves_.size()) + 1; }
  bool overflow() const { return overflow_; }
  static int32_t ParagraphsFor(int x1, int y1, int x2, int y2);

 private:
  struct Saved {
    int x1, y1, x2, y2;
    int32_t paragraph;
    std::vector<uint8_t> pixels;
    std::vector<TextCell> cells;
  };

  Screen& screen_;
  bool active_ = false;
  bool overflow_ = false;
  int32_t next_free_ = kFirstParagraph;
  std::vector<Saved> saves_;
};

}  // namespace kes::platform
