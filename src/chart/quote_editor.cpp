// The quote entry's form: four lines of a label and a price, one of them
// selected; Enter types a new price into the selected line, Up and Down move
// the selection, Esc leaves and checks what the lines hold.
#include "chart/quote_editor.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/palette.h"
#include "shared/number_form.h"
#include "shared/text_items.h"

namespace kes::chart {

namespace ega = platform::ega;

namespace {

using platform::Key;
namespace ascii = platform::ascii;
namespace scan = platform::scan;

constexpr uint8_t kSelected = ega::kWhite;
constexpr uint8_t kOther = ega::kCyan;
constexpr uint8_t kWarning = ega::kLightRed;
constexpr int kFirstLineRow = 13;  // line k stands on row 12 + k
constexpr int kLabelColumn = 32;
constexpr int kFieldColumn = 46;
constexpr int kFieldWidth = 15;
constexpr int kLines = 4;
constexpr std::array<const char*, kLines> kLabels{"Current Price: ", "   High Price: ", "    Low Price: ",
                                                  "Opening Price: "};

// The four values in the form's order: close, high, low, open.
using FormValues = std::array<float, kLines>;

void WriteAt(platform::Graphics& g, int row, int col, uint8_t colour, std::string_view text) {
  g.SetColour(colour);
  g.Locate(row, col);
  g.Print(text);
}

void WriteHelpLines(platform::Graphics& g) {
  WriteAt(g, 20, 26, ega::kWhite, "PRESS ENTER TO CHANGE PRICES");
  WriteAt(g, 21, 26, ega::kYellow, "USE ARROW KEYS TO MOVE & EDIT");
  WriteAt(g, 22, 29, ega::kYellow, "USE ESCAPE KEY TO EXIT!");
  g.SetColour(ega::kWhite);
}

void BlankFrom2(platform::Graphics& g, int row) {
  g.Locate(row, 2);
  g.Print(std::string(76, ' '));
}

bool AnyZero(const FormValues& v) {
  return std::any_of(v.begin(), v.end(), [](float p) { return p == 0.0f; });
}

// Close or open outside the high-low range, or the low above the high.
bool FormsNoBar(const FormValues& v) {
  const float close = v[0], high = v[1], low = v[2], open = v[3];
  return close > high || close < low || open > high || open < low || low > high;
}

class QuoteForm {
 public:
  QuoteForm(platform::Console& console, const FormValues& values) : console_(console), values_(values) {}

  const FormValues& values() const { return values_; }

  void Show(bool added_bar) {
    platform::Graphics& g = console_.graphics();
    if (added_bar) {
      g.Locate(11, 24);
      g.Print("These are the Last Prices Entered");
    } else {
      g.Locate(11, 14);
      g.Print("ENTER CURRENT PRICES - The last days prices are shown");
    }
    for (int k = 0; k < kLines; ++k) WriteLine(k, k == 0 ? kSelected : kOther, true);
    WriteHelpLines(g);
  }

  // Keys until Esc or Ctrl+C. Returns whether the form is still untouched:
  // no Enter, Up or Down since it was shown or since the last refusal.
  bool EditUntilLeft() {
    for (;;) {
      const Key key = console_.input().WaitKey();
      if (key == Key::Char(ascii::kEscape) || key == Key::Char(ascii::Ctrl('C'))) return untouched_;
      if (key == Key::Char(ascii::kEnter)) {
        untouched_ = false;
        TypeIntoSelected();
      } else if (key == Key::Extended(scan::kUp) || key == Key::Extended(scan::kDown)) {
        untouched_ = false;
        MoveSelection(key.scan == scan::kUp ? kLines - 1 : 1);
      }
    }
  }

  // A and E, upper or lower case, answer the warning; other keys are ignored.
  bool AbortAfterZeroWarning() {
    platform::Graphics& g = console_.graphics();
    for (int row = 20; row <= 22; ++row) BlankFrom2(g, row);
    WriteAt(g, 20, 26, kWarning, "WARNING! A ZERO ENTRY EXISTS");
    WriteAt(g, 21, 26, kWarning, "DO YOU WANT TO ABORT OR EDIT?");
    WriteAt(g, 22, 34, kWarning, "PRESS A or E");
    for (;;) {
      const Key key = console_.input().WaitKey();
      if (key.ch == 'A' || key.ch == 'a') return true;
      if (key.ch == 'E' || key.ch == 'e') {
        WriteHelpLines(g);
        return false;
      }
    }
  }

  void RefuseTypographicalError() {
    platform::Graphics& g = console_.graphics();
    BlankFrom2(g, 11);
    WriteAt(g, 11, 15, kWarning, "A TYPOGRAPHICAL ERROR HAS OCCURRED - CHECK  ENTRIES");
    g.SetColour(ega::kWhite);
    untouched_ = true;  // so that an Esc straight after the message cancels the entry
  }

 private:
  int RowOf(int k) const { return kFirstLineRow + k; }

  // The label and the value; a value of 0 only `with_zero`.
  void WriteLine(int k, uint8_t colour, bool with_zero) {
    std::string text = kLabels[k];
    if (with_zero || values_[k] != 0.0f) text += PrintedNumber(values_[k]);
    WriteAt(console_.graphics(), RowOf(k), kLabelColumn, colour, text);
  }

  void BlankField(int k) {
    platform::Graphics& g = console_.graphics();
    g.Locate(RowOf(k), kFieldColumn);
    g.Print(std::string(kFieldWidth, ' '));
    g.Locate(RowOf(k), kFieldColumn);
  }

  // The typed text counts by its leading number, so text that is no number
  // leaves 0 (which the zero warning then questions).
  void TypeIntoSelected() {
    BlankField(selected_);
    values_[selected_] = static_cast<float>(Val(console_.InputLine()));
    console_.graphics().SetColour(kOther);
    BlankField(selected_);
    WriteLine(selected_, kOther, true);
    selected_ = (selected_ + 1) % kLines;
    WriteLine(selected_, kSelected, true);
  }

  void MoveSelection(int step) {
    WriteLine(selected_, kOther, false);
    selected_ = (selected_ + step) % kLines;
    WriteLine(selected_, kSelected, false);
  }

  platform::Console& console_;
  FormValues values_;
  int selected_ = 0;
  bool untouched_ = true;
};

}  // namespace

QuoteAnswer QuoteEditor(platform::Console& console, float& close, float& high, float& low, float& open,
                        bool added_bar) {
  QuoteForm form(console, {close, high, low, open});
  form.Show(added_bar);
  for (;;) {
    if (form.EditUntilLeft()) return QuoteAnswer::Cancelled;
    if (AnyZero(form.values())) {
      if (!form.AbortAfterZeroWarning()) continue;
    } else if (FormsNoBar(form.values())) {
      form.RefuseTypographicalError();
      continue;
    }
    close = form.values()[0];
    high = form.values()[1];
    low = form.values()[2];
    open = form.values()[3];
    return QuoteAnswer::Accepted;
  }
}

}  // namespace kes::chart
