/*
 * Runs a modal list in its own window and turns keys and clicks into a 1-based answer, or 0 for a
 * cancel. Each turn of the loop redraws the list and the caret, waits for one event and lets it
 * change two numbers: the selected index and the index of the first row shown, both counted from
 * 0. Keys move the selection and pull the view after it; the scroll marks move the view alone, so
 * the selection may lie out of sight.
 */
#include "platform/toolkit/list_box.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "platform/palette.h"
#include "platform/toolkit/mouse_pointer.h"
#include "platform/toolkit/window.h"

namespace kes::toolkit {

namespace ega = platform::ega;

namespace {

using platform::InputEvent;
using platform::Key;

constexpr Colours kListColours{ega::kBlack, ega::kLightGrey};
constexpr Colours kHighlighted{ega::kLightGrey, ega::kBlack};
constexpr uint8_t kUpMark = 24;
constexpr uint8_t kDownMark = 25;

// The bounds given are those of the inner area; the border lies one cell outside. With 5 entries,
// top is 2 + 17 / 2 + 1 = 11 and bottom 15, so the border takes rows 10 and 16. With the full 20
// rows, top is 4 and the border takes rows 3 and 24.
WindowSpec CentredSpec(int entries, int width) {
  const int rows = std::min(entries, kListBoxMaxRows);
  // The box with its border lies within rows 2..25, below the menu bar.
  const int top = 2 + (24 - (rows + 2)) / 2 + 1;
  const int left = (80 - width) / 2 + 1;
  return WindowSpec{.top = top,
                    .left = left,
                    .bottom = top + rows - 1,
                    .right = left + width - 1,
                    .text = kListColours,
                    .border = kListColours};
}

class ListBoxRun {
 public:
  ListBoxRun(platform::Console& console, std::span<const std::string> texts, int width)
      : console_(console),
        texts_(texts),
        count_(static_cast<int>(texts.size())),
        visible_(std::min(count_, kListBoxMaxRows)),
        window_(console, CentredSpec(count_, width)) {}

  int Run() {
    std::optional<int> answer;
    // A release counts only after a press read by this loop, so letting go of a button that was
    // already down when the box opened does nothing.
    bool held = false;  // a mouse button went down at `pressed` and is not yet released
    InputEvent pressed;
    while (!answer) {
      DrawList();
      ShowCursor();
      const InputEvent event = NextInputEvent(console_);
      if (event.type == InputEvent::Type::Key) {
        answer = OnKey(event.key);
      } else if (event.type == InputEvent::Type::MouseDown) {
        held = true;
        pressed = event;
      } else if (held) {
        answer = OnClick(pressed, event);
        held = false;
      }
    }
    console_.screen().overlay().caret_visible = false;
    console_.screen().NoteChange();
    window_.Close();
    return *answer;
  }

 private:
  // Steps past either end need no check here, since Select brings the index back into the list. An
  // empty result keeps the loop running.
  std::optional<int> OnKey(Key key) {
    namespace scan = platform::scan;
    if (key.extended()) {
      switch (key.scan) {
        case scan::kUp: Select(selected_ - 1); break;
        case scan::kDown: Select(selected_ + 1); break;
        case scan::kPgUp: Select(selected_ - visible_); break;
        case scan::kPgDn: Select(selected_ + visible_); break;
        case scan::kHome: Select(0); break;
        case scan::kEnd: Select(count_ - 1); break;
        default: break;
      }
      return std::nullopt;
    }
    if (key.ch == platform::ascii::kEnter) return selected_ + 1;
    if (key.ch == platform::ascii::kEscape) return 0;
    if (key.ch > platform::ascii::kSpace) SelectByInitial(static_cast<char>(key.ch));
    return std::nullopt;
  }

  // A press and release in the same cell: on an entry, on a scroll mark, or
  // outside the box.
  std::optional<int> OnClick(const InputEvent& down, const InputEvent& up) {
    if (down.row != up.row || down.col != up.col) return std::nullopt;
    const int row = up.row - window_.spec().top + 1;
    const int col = up.col - window_.spec().left + 1;
    if (!window_.inner().Framed().Contains(up.row, up.col)) return 0;
    if (row < 1 || row > visible_) return std::nullopt;
    // The column just right of the inner area is the border with the scroll marks. Scrolling moves
    // first_ only and stops where no more entries lie beyond the view.
    if (col == window_.columns() + 1) {
      if (row == 1 && first_ > 0) --first_;
      if (row == visible_ && first_ + visible_ < count_) ++first_;
      return std::nullopt;
    }
    if (col < 1 || col > window_.columns()) return std::nullopt;
    // first_ counts from 0 and row from 1, so the sum is already the 1-based answer: with first_
    // 6, a click on row 3 gives entry 9.
    return first_ + row;
  }

  void Select(int index) {
    selected_ = std::clamp(index, 0, count_ - 1);
    // Scrolls just far enough to show the selection. With 20 rows shown and first_ 0, selecting
    // index 25 allows first_ 6 to 25 and gives 6, which puts the entry on the bottom row.
    first_ = std::clamp(first_, selected_ - visible_ + 1, selected_);
  }

  void SelectByInitial(char c) {
    const auto same = [c](char d) {
      return std::toupper(static_cast<unsigned char>(c)) == std::toupper(static_cast<unsigned char>(d));
    };
    // Starts after the current entry and reaches that entry last, so repeating a letter walks
    // through all its matches and a sole match stays selected.
    for (int step = 1; step <= count_; ++step) {
      const int index = (selected_ + step) % count_;
      const std::string& text = texts_[index];
      if (!text.empty() && same(text.front())) {
        Select(index);
        return;
      }
    }
  }

  void DrawList() {
    platform::Screen& screen = console_.screen();
    const int width = window_.columns();
    for (int r = 0; r < visible_; ++r) {
      const int index = first_ + r;
      // The leading blank takes one column, hence width - 1 characters of text; the padding wipes
      // what a longer entry left on the row before scrolling.
      std::string shown = ' ' + texts_[index].substr(0, width - 1);
      shown.resize(width, ' ');
      WriteText(screen, window_.ScreenRow(r + 1), window_.ScreenCol(1), shown,
                index == selected_ ? kHighlighted : kListColours);
    }
    const int mark_col = window_.ScreenCol(width + 1);
    const uint8_t up = first_ > 0 ? kUpMark : line::kVertical;
    const uint8_t down = first_ + visible_ < count_ ? kDownMark : line::kVertical;
    screen.WriteCell(window_.ScreenRow(1), mark_col, up, kListColours.fg, kListColours.bg);
    screen.WriteCell(window_.ScreenRow(visible_), mark_col, down, kListColours.fg, kListColours.bg);
  }

  void ShowCursor() {
    platform::Overlay& overlay = console_.screen().overlay();
    // After scrolling by the marks the selection may be outside the rows shown; the caret is then
    // hidden, as its computed row would fall outside the list.
    overlay.caret_visible = selected_ >= first_ && selected_ < first_ + visible_;
    overlay.caret_row = window_.ScreenRow(selected_ - first_ + 1);
    overlay.caret_col = window_.ScreenCol(2);
    console_.screen().NoteChange();
  }

  platform::Console& console_;
  std::span<const std::string> texts_;
  // count_ and visible_ must stay declared before window_: members are initialised in declaration
  // order, and window_ is built from count_.
  int count_;
  int visible_;
  Window window_;
  int selected_ = 0;
  int first_ = 0;
};

}  // namespace

int ListBox(platform::Console& console, std::span<const std::string> texts, int width) {
  // An empty list must not reach the loop: Select would clamp to the range 0 to -1, and Enter
  // would answer 1 for an entry that does not exist.
  if (texts.empty()) return 0;
  ListBoxRun run(console, texts, std::clamp(width, kListBoxMinWidth, kListBoxMaxWidth));
  return run.Run();
}

}  // namespace kes::toolkit
