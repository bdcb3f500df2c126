/*
 * Checks the three ways a Screen leaves the program: as a composed frame of palette indices, as a
 * PNG file and as a UTF-8 text dump. The frame tests set the caret and pointer in the screen's
 * overlay and compare ComposeFrame's result with the screen's own pixels, which the overlay must
 * not touch. The PNG tests decode the written file with libpng or compare whole files byte for
 * byte. The dump tests split the text into lines and check them against the cells that were set.
 */
#include "platform/frame.h"

#include <gtest/gtest.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace kes::platform {
namespace {

// Not zero, so that an exclusive-or can be told from a plain store. The caret gives 9 ^ 0x0F = 6,
// the pointer 9 ^ 0x07 = 14 and both together 1, all different from 9.
constexpr uint8_t kBackground = 0x09;

Screen FilledScreen(ScreenMode mode) {
  Screen screen;
  screen.SetMode(mode);
  // The second corner is inclusive, hence the -1 on both sizes.
  screen.FillRect(0, 0, Screen::kWidth - 1, Screen::kHeight - 1, kBackground);
  return screen;
}

int ChangedPixels(const Screen& screen, const std::vector<uint8_t>& frame) {
  int changed = 0;
  for (size_t i = 0; i < frame.size(); ++i) changed += frame[i] != screen.pixels()[i];
  return changed;
}

// Frames are stored row by row: pixel (72, 38) is at 38 * 640 + 72 = 24392.
uint8_t At(const std::vector<uint8_t>& frame, int x, int y) { return frame[y * Screen::kWidth + x]; }

struct OverlayCase {
  const char* name;
  ScreenMode mode;
  bool caret;
  bool pointer;
  // Counted from 1, and given to both the caret and the pointer; the flags choose which one shows.
  int row, col;
  // The count and the two corners together pin down the shape: 16 pixels between (0, 6) and (7, 7)
  // leave room only for a full 8 by 2 bar.
  int changed;               // pixels the overlay alters
  int first_x, first_y;      // the top-left altered pixel
  int last_x, last_y;        // the bottom-right altered pixel
  uint8_t mask;              // what the pixels are exclusive-ored with
};

// A cell starts at x = (col - 1) * 8 and y = (row - 1) * cell height. Row 25 of 14-row cells
// starts at 24 * 14 = 336, and its caret takes the last two rows, 348 and 349. Row 43 of 8-row
// cells also starts at 336, with the caret at 342 and 343.
const OverlayCase kOverlayCases[] = {
    {"caret top left, 8-row cells", ScreenMode::Graphics, true, false, 1, 1, 16, 0, 6, 7, 7, 0x0F},
    {"caret bottom right, 43 rows", ScreenMode::Text43, true, false, 43, 80, 16, 632, 342, 639, 343, 0x0F},
    {"caret bottom right, 25 rows", ScreenMode::Text25, true, false, 25, 80, 16, 632, 348, 639, 349, 0x0F},
    {"caret in 14-row cell", ScreenMode::Text25, true, false, 2, 3, 16, 16, 26, 23, 27, 0x0F},
    {"pointer in 14-row cell", ScreenMode::Text25, false, true, 2, 3, 8 * 14, 16, 14, 23, 27, 0x07},
    {"pointer in 8-row cell", ScreenMode::Graphics, false, true, 43, 1, 8 * 8, 0, 336, 7, 343, 0x07},
};

TEST(ComposeFrame, DrawsCaretAndPointerOverTheirCells) {
  for (const OverlayCase& c : kOverlayCases) {
    SCOPED_TRACE(c.name);
    Screen screen = FilledScreen(c.mode);
    Overlay& overlay = screen.overlay();
    overlay = {c.caret, c.row, c.col, c.pointer, c.row, c.col};
    const std::vector<uint8_t> frame = ComposeFrame(screen);
    // Must hold before the helpers below index the frame.
    ASSERT_EQ(frame.size(), size_t{Screen::kWidth * Screen::kHeight});
    EXPECT_EQ(ChangedPixels(screen, frame), c.changed);
    EXPECT_EQ(At(frame, c.first_x, c.first_y), kBackground ^ c.mask);
    EXPECT_EQ(At(frame, c.last_x, c.last_y), kBackground ^ c.mask);
  }
}

TEST(ComposeFrame, CaretAndPointerOnOneCellCombine) {
  Screen screen = FilledScreen(ScreenMode::Graphics);
  // Row 5, column 10 covers x 72-79 and y 32-39. The pointer fills the whole cell and the caret
  // only rows 38 and 39.
  screen.overlay() = {true, 5, 10, true, 5, 10};
  const std::vector<uint8_t> frame = ComposeFrame(screen);
  EXPECT_EQ(At(frame, 72, 32), kBackground ^ 0x07);
  EXPECT_EQ(At(frame, 72, 37), kBackground ^ 0x07);
  EXPECT_EQ(At(frame, 72, 38), kBackground ^ 0x0F ^ 0x07);
  EXPECT_EQ(At(frame, 79, 39), kBackground ^ 0x0F ^ 0x07);
  // 64 and not 80, because the caret's 16 pixels lie inside the pointer's cell. The two masks do
  // not cancel out: 0x0F ^ 0x07 leaves 0x08.
  EXPECT_EQ(ChangedPixels(screen, frame), 64);
}

TEST(ComposeFrame, HiddenOrOffGridOverlayLeavesPixels) {
  struct Case {
    const char* name;
    ScreenMode mode;
    Overlay overlay;
  };
  // Positions just outside the grid. Row 26 exists in the 43-row modes but not with 25 rows, and
  // row 0 would start at y = -8, before the first pixel.
  const Case cases[] = {
      {"hidden", ScreenMode::Graphics, {false, 3, 3, false, 3, 3}},
      {"caret below 25 rows", ScreenMode::Text25, {true, 26, 1, false, 1, 1}},
      {"pointer past column 80", ScreenMode::Text25, {false, 1, 1, true, 1, 81}},
      {"caret in row 0", ScreenMode::Graphics, {true, 0, 1, false, 1, 1}},
      {"pointer below 43 rows", ScreenMode::Text43, {false, 1, 1, true, 44, 1}},
  };
  for (const Case& c : cases) {
    Screen screen = FilledScreen(c.mode);
    screen.overlay() = c.overlay;
    EXPECT_EQ(ChangedPixels(screen, ComposeFrame(screen)), 0) << c.name;
  }
}

// ---- PNG ----

struct PngContents {
  png_uint_32 width = 0, height = 0;
  int bit_depth = 0, colour_type = 0;
  std::vector<png_color> palette;
  std::vector<uint8_t> pixels;
};

// libpng reports errors by longjmp, so every C++ object is made before setjmp.
bool ReadPng(const std::string& path, PngContents& out) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  out.pixels.resize(Screen::kWidth * Screen::kHeight);
  // Room for the largest palette, so that the assign after setjmp does not allocate.
  out.palette.reserve(PNG_MAX_PALETTE_LENGTH);
  // Returns 0 when first called. An error in a later libpng call jumps back here with a nonzero
  // value, and this branch then frees both structs and closes the file.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_read_info(png, info);
  png_get_IHDR(png, info, &out.width, &out.height, &out.bit_depth, &out.colour_type, nullptr, nullptr, nullptr);
  png_colorp palette = nullptr;
  int entries = 0;
  png_get_PLTE(png, info, &palette, &entries);
  // The palette belongs to the libpng structs, so it is copied before they are destroyed.
  out.palette.assign(palette, palette + entries);
  // The buffer is sized for one 640 by 350 frame. With another size or depth no row is read, yet
  // the function returns true with zeroed pixels, and the caller's header checks show the
  // mismatch.
  if (out.width == Screen::kWidth && out.height == Screen::kHeight && out.bit_depth == 8) {
    for (png_uint_32 y = 0; y < out.height; ++y) png_read_row(png, out.pixels.data() + y * out.width, nullptr);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  return true;
}

TEST(WritePng, WritesTheComposedFrameWithTheEgaPalette) {
  Screen screen;
  // The first and last pixels plus one in between, so shifted or swapped coordinates show up.
  screen.SetPixel(0, 0, 15);
  screen.SetPixel(639, 349, 4);
  screen.SetPixel(100, 200, 9);
  screen.overlay().caret_visible = true;  // the caret at (1, 1) turns pixel (3, 7) from 0 to 15
  const test::TempDir dir;
  const std::string path = (dir.path() / "shot.png").string();
  WritePng(screen, path);

  PngContents png;
  ASSERT_TRUE(ReadPng(path, png));
  EXPECT_EQ(png.width, 640u);
  EXPECT_EQ(png.height, 350u);
  EXPECT_EQ(png.bit_depth, 8);
  EXPECT_EQ(png.colour_type, PNG_COLOR_TYPE_PALETTE);
  ASSERT_EQ(png.palette.size(), kEgaPalette.size());
  for (size_t i = 0; i < kEgaPalette.size(); ++i) {
    EXPECT_EQ(png.palette[i].red, kEgaPalette[i].r) << "entry " << i;
    EXPECT_EQ(png.palette[i].green, kEgaPalette[i].g) << "entry " << i;
    EXPECT_EQ(png.palette[i].blue, kEgaPalette[i].b) << "entry " << i;
  }
  ASSERT_EQ(png.pixels.size(), size_t{640 * 350});
  EXPECT_EQ(png.pixels[0], 15);
  EXPECT_EQ(png.pixels[349 * 640 + 639], 4);
  EXPECT_EQ(png.pixels[200 * 640 + 100], 9);
  // Row 7 lies in the caret's bar, while row 5 is just above it and keeps the screen's 0.
  EXPECT_EQ(png.pixels[7 * 640 + 3], 15);
  EXPECT_EQ(png.pixels[5 * 640 + 3], 0);
}

TEST(WritePng, UnwritablePathThrows) {
  Screen screen;
  const test::TempDir dir;
  EXPECT_THROW(WritePng(screen, dir.path() / "no such folder" / "shot.png"), std::runtime_error);
}

TEST(WriteNewPng, WritesWhatWritePngWritesOnlyWhereNoFileIs) {
  Screen screen;
  screen.SetPixel(10, 20, 12);
  const test::TempDir dir;
  // The reference file must exist before the table below is built, as the table reads its bytes.
  WritePng(screen, dir.path() / "expected.png");
  dir.Write("taken.png", "a file of the user's");
  const struct {
    const char* name;
    std::string file;
    bool written;
    std::string contents;  // of the file afterwards
  } cases[] = {
      {"a new file", "new.png", true, dir.Read("expected.png")},
      {"a file that exists is left alone", "taken.png", false, "a file of the user's"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WriteNewPng(screen, dir.path() / c.file), c.written);
    EXPECT_EQ(dir.Read(c.file), c.contents);
  }
  // False is kept for a file that already exists; a missing folder throws instead.
  EXPECT_THROW(WriteNewPng(screen, dir.path() / "no such folder" / "shot.png"), std::runtime_error);
}

// ---- Text record ----

std::vector<std::string> Lines(const std::string& dump) {
  std::vector<std::string> lines;
  size_t start = 0;
  // Each pass takes the text up to the next newline and moves start past it.
  for (size_t end; (end = dump.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(dump.substr(start, end - start));
  }
  // Holds only if the text is empty or ends in a newline: for "a\nb" start stops at 2 while the
  // size is 3.
  EXPECT_EQ(start, dump.size()) << "text after the last line ending";
  return lines;
}

TEST(TextRecordDump, ShowsEveryRowAsUtf8) {
  Screen screen;
  screen.SetMode(ScreenMode::Text25);
  screen.SetCell(1, 1, {'A', 7, 0, true});
  screen.SetCell(1, 80, {219, 7, 0, true});
  screen.SetCell(3, 5, {0, 7, 0, true});
  screen.SetCell(25, 2, {250, 7, 0, true});
  const std::vector<std::string> lines = Lines(TextRecordDump(screen));
  ASSERT_EQ(lines.size(), 25u);
  // 80 columns: one letter, 78 blanks and the block. The comparison is by bytes, and the block
  // alone takes three.
  EXPECT_EQ(lines[0], "A" + std::string(78, ' ') + "█");
  EXPECT_EQ(lines[1], std::string(80, ' '));
  EXPECT_EQ(lines[2], std::string(80, ' ')) << "code 0 shows as a blank";
  EXPECT_EQ(lines[24], " ·" + std::string(78, ' '));
}

TEST(TextRecordDump, HasOneLinePerRowOfTheMode) {
  // The 350 pixel rows give 25 rows of 14, or 43 rows of 8 with six pixel rows left over.
  const std::pair<ScreenMode, size_t> cases[] = {
      {ScreenMode::Graphics, 43}, {ScreenMode::Text43, 43}, {ScreenMode::Text25, 25}};
  for (const auto& [mode, rows] : cases) {
    Screen screen;
    screen.SetMode(mode);
    EXPECT_EQ(Lines(TextRecordDump(screen)).size(), rows) << "mode " << static_cast<int>(mode);
  }
}

}  // namespace
}  // namespace kes::platform
