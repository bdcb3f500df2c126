// The keys of random use: every key of the chart screen's tables and of the
// menu program's desktop, written in the key notation, so that the keys of a
// run are at once a script that kshot replays.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/keys.h"
#include "platform/screen.h"

namespace kes::monkey {

// A key in the key notation ("a", "^T", "{Enter}", "{Alt+D}", "{Click 3 12}").
using KeyText = std::string;

// The notation of a key as the programs read it; nothing for a key the
// notation cannot write.
std::optional<KeyText> KeyNotation(platform::Key key);

// A script cut into its keys: "a^T{Enter}" is "a", "^T" and "{Enter}".
// Throws platform::KeyScriptError for a script the notation cannot read.
std::vector<KeyText> SplitScript(std::string_view script);

// The keys a text of the notation stands for; a click is one.
int KeyCount(const KeyText& text);

// Every key of the chart screen's key tables, the study keys among them.
std::vector<KeyText> ChartTableKeys();

// Draws keys at random, weighted towards what the running program reads: the
// chart program's table keys and the numbers of its dialogues; the menu
// program's menu keys, the access letters and buttons the screen shows, and
// the text of its edit fields; and wherever a text cursor stands, the text
// and editing keys of a field. A share of every draw comes from all keys of
// both programs, and clicks fall on random cells of the screen.
class RandomKeys {
 public:
  explicit RandomKeys(uint64_t seed);

  KeyText Next(platform::ProgramId running, const platform::Screen& screen);

 private:
  struct Group {
    enum class Kind { Listed, Click, Offered, Answer };
    int weight;
    Kind kind;
    std::vector<KeyText> keys;  // of a Listed group
  };

  KeyText Pick(const std::vector<KeyText>& keys);
  KeyText PickFrom(const std::vector<Group>& groups);
  KeyText Click(const platform::Screen& screen);
  KeyText Answer(bool chart);
  // A letter drawn in a menu's access colour, as Alt+letter on the menu bar
  // and as the plain letter elsewhere; nothing when the screen shows none.
  std::optional<KeyText> OfferedLetter(const platform::Screen& screen);

  std::mt19937_64 random_;
  std::vector<Group> chart_;
  std::vector<Group> menu_;
  std::vector<Group> typing_;
};

}  // namespace kes::monkey
