/*
 * Lays out a window with text above a row of buttons and runs it until a button is chosen or Esc
 * is pressed. Each pass of the loop in AlertBox calls RunWindow afresh with the focused button and
 * either returns a result or moves the focus. Buttons are numbered from 1 throughout, so their
 * numbers serve directly as results.
 */
#include "platform/toolkit/alert_box.h"

#include <algorithm>
#include <cctype>

#include "platform/toolkit/event_loop.h"

namespace kes::toolkit {

namespace {

constexpr int kMaxButtons = 3;

// The sizes are compared first because std::equal reads as many characters of kCancel as the label
// has. The cast keeps characters above 127 from reaching tolower as negative values.
bool IsCancel(std::string_view label) {
  constexpr std::string_view kCancel = "cancel";
  return label.size() == kCancel.size() && std::equal(label.begin(), label.end(), kCancel.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

// The first match counts. AlertBox has already dropped surplus labels, so a "Cancel" in fourth
// place is not found.
int CancelButton(const std::vector<std::string>& labels) {
  const auto it = std::find_if(labels.begin(), labels.end(), [](const std::string& l) { return IsCancel(l); });
  return it == labels.end() ? 0 : static_cast<int>(it - labels.begin()) + 1;
}

void PrintLines(Window& window, PrintMode style, std::string_view text) {
  // The last row stays free for the buttons. Five rows give text in rows 1 to 3 and the line in
  // row 4; two rows give one text row and no line; a single row shows no text.
  const int text_rows = window.rows() >= 3 ? window.rows() - 2 : window.rows() - 1;
  const std::vector<std::string> lines = AlertLines(text);
  for (int i = 0; i < static_cast<int>(lines.size()) && i < text_rows; ++i) {
    window.Locate(i + 1, 1);
    window.Print(lines[i], style);
  }
  if (window.rows() >= 3) window.HorizontalLine(window.rows() - 1);
}

}  // namespace

std::vector<std::string> AlertLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    // Without a further bar, find gives npos and min turns that into the end of the text. "a||b"
    // gives "a", an empty line and "b"; an empty text gives no lines.
    const std::size_t bar = std::min(text.find('|', start), text.size());
    lines.emplace_back(text.substr(start, bar - start));
    start = bar + 1;
    if (bar + 1 == text.size()) break;
  }
  return lines;
}

int AlertBox(platform::Console& console, PrintMode style, std::string_view text, int row1, int col1, int row2, int col2,
             std::vector<std::string> labels, int focus) {
  if (row1 < 2 || row2 > 25 || row1 > row2 || col1 < 1 || col2 > 80 || col1 > col2) return 0;
  if (labels.empty()) labels.emplace_back("OK");
  if (labels.size() > kMaxButtons) labels.resize(kMaxButtons);
  const int count = static_cast<int>(labels.size());
  // Clamped after the labels are cut, so the focus names an existing button: with two buttons, 0
  // becomes 1 and 3 becomes 2.
  focus = std::clamp(focus, 1, count);

  Window window(console, WindowSpec{.top = row1,
                                    .left = col1,
                                    .bottom = row2,
                                    .right = col2,
                                    .text = kAlertColours,
                                    .border = kAlertColours,
                                    .highlight = kAlertHighlight});
  PrintLines(window, style, text);
  const std::vector<int> columns = EvenButtonColumns(window.columns(), labels);
  for (int k = 1; k <= count; ++k) {
    window.OpenButton(k, k == focus ? ButtonState::Default : ButtonState::Normal, labels[k - 1], window.rows(),
                      columns[k - 1]);
  }
  for (;;) {
    const WindowEvent event = RunWindow(window, Focus{.button = focus});
    int next = focus;
    switch (event.code) {
      case WindowEventCode::ButtonPressed: return event.button;
      case WindowEventCode::Enter:
      case WindowEventCode::Space: return focus;
      case WindowEventCode::Escape: return CancelButton(labels);
      case WindowEventCode::Tab: next = focus % count + 1; break;
      // Adding count keeps the dividend from going negative: of three buttons, 1 goes to (1 + 3 -
      // 2) % 3 + 1 = 3, and a lone button stays at 1.
      case WindowEventCode::ShiftTab: next = (focus + count - 2) % count + 1; break;
      default: break;
    }
    // Normal comes before Default, so that a button that keeps the focus ends in the default look.
    window.SetButtonState(focus, ButtonState::Normal);
    window.SetButtonState(next, ButtonState::Default);
    focus = next;
  }
}

}  // namespace kes::toolkit
