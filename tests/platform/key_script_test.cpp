/*
 * Checks ParseKeyScript, which turns a short text script into a list of input events. Plain
 * characters stand for themselves, a caret marks a Ctrl key, and braces hold named keys, Alt and
 * Ctrl combinations and mouse clicks. A malformed script throws KeyScriptError with the position
 * of the offending item.
 */
#include "platform/headless/key_script.h"

#include <gtest/gtest.h>

namespace kes::platform {
namespace {

struct ScriptCase {
  const char* script;
  Key key;
  bool ctrl;
};

TEST(KeyScript, EachNotationGivesItsKey) {
  // A Ctrl character keeps the low five bits of its code, so both T (84) and t (116) give 20. The
  // ctrl flag is what separates ^[ from {Esc}, as both are character 27. A brace or caret meant
  // literally is written {{ or {^}, while a lone closing brace needs no escape. The two UTF-8
  // bytes of the middle dot make one key, with its code page 437 code 250.
  const ScriptCase cases[] = {
      {"a", Key::Char('a'), false},
      {"^T", Key::Char(20), true},
      {"^t", Key::Char(20), true},
      {"^\\", Key::Char(28), true},
      {"^[", Key::Char(27), true},
      {"^_", Key::Char(31), true},
      {"^^", Key::Char(30), true},
      {"{Enter}", Key::Char(13), false},
      {"{Esc}", Key::Char(27), false},
      {"{Tab}", Key::Char(9), false},
      {"{Bksp}", Key::Char(8), false},
      {"{ShiftTab}", Key::Extended(15), false},
      {"{Up}", Key::Extended(72), false},
      {"{Down}", Key::Extended(80), false},
      {"{Left}", Key::Extended(75), false},
      {"{Right}", Key::Extended(77), false},
      {"{Home}", Key::Extended(71), false},
      {"{End}", Key::Extended(79), false},
      {"{PgUp}", Key::Extended(73), false},
      {"{PgDn}", Key::Extended(81), false},
      {"{Ins}", Key::Extended(82), false},
      {"{Del}", Key::Extended(83), false},
      {"{F1}", Key::Extended(59), false},
      {"{F10}", Key::Extended(68), false},
      {"{^F1}", Key::Extended(94), true},
      {"{^F10}", Key::Extended(103), true},
      {"{^Left}", Key::Extended(115), true},
      {"{^Right}", Key::Extended(116), true},
      {"{^Up}", Key::Extended(141), true},
      {"{^Down}", Key::Extended(145), true},
      {"{Alt+S}", Key::Extended(31), false},
      {"{Alt+D}", Key::Extended(32), false},
      {"{Alt+1}", Key::Extended(120), false},
      {"{Alt+7}", Key::Extended(126), false},
      {"{Alt+9}", Key::Extended(128), false},
      {"{{", Key::Char('{'), false},
      {"{^}", Key::Char('^'), false},
      {"}", Key::Char('}'), false},
      {"\xc2\xb7", Key::Char(250), false},
  };
  for (const ScriptCase& c : cases) {
    const auto events = ParseKeyScript(c.script);
    // Stops the test before events[0] is read from an empty list.
    ASSERT_EQ(events.size(), 1u) << c.script;
    EXPECT_EQ(events[0].type, InputEvent::Type::Key) << c.script;
    EXPECT_EQ(events[0].key, c.key) << c.script;
    EXPECT_EQ(events[0].ctrl, c.ctrl) << c.script;
  }
}

TEST(KeyScript, SequenceKeepsItsOrder) {
  const auto events = ParseKeyScript("SP_U{Enter}^T{Right}");
  // Four characters, Enter, Ctrl+T and Right; the underscore is a plain character here.
  ASSERT_EQ(events.size(), 7u);
  EXPECT_EQ(events[3].key, Key::Char('U'));
  EXPECT_EQ(events[4].key, Key::Char(13));
  EXPECT_EQ(events[6].key, Key::Extended(77));
}

TEST(KeyScript, ClickGivesPressAndReleaseAtTheCell) {
  // Row first, then column, both counted from 1.
  const auto events = ParseKeyScript("{Click 1 12}");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].type, InputEvent::Type::MouseDown);
  EXPECT_EQ(events[1].type, InputEvent::Type::MouseUp);
  EXPECT_EQ(events[0].row, 1);
  EXPECT_EQ(events[0].col, 12);
}

TEST(KeyScript, MalformedScriptsAreRefusedWithThePosition) {
  using namespace std::string_view_literals;
  const struct {
    // A string_view keeps its length, which the script with a zero byte needs: converted from a
    // plain literal, it would end at that byte.
    std::string_view script;
    // Counted from 1, and it points at the start of the bad item, not at the place where parsing
    // gave up: in "ab{Nope}c" that is the brace, 3.
    std::size_t position;
  } cases[] = {{"ab{Enter", 3}, {"^", 1}, {"x^1", 2}, {"{F11}", 1}, {"ab{Nope}c", 3},
               {"{Click 0 5}", 1}, {"{Click 3}", 1}, {"{Click 2 81}", 1}, {"{Alt+}", 1}, {"{^F0}", 1},
               // A zero byte would read as the start of an extended key.
               {"a\0b"sv, 2},
               // Broken UTF-8: cut short, a stray continuation byte, a lead
               // byte without its continuation, an overlong form of "A".
               {"x\xE2\x99", 2}, {"a\xA9", 2}, {"\xC3(b", 1}, {"ab\xC1\x81", 3}, {"\xF8\x88\x80\x80\x80", 1}};
  for (const auto& c : cases) {
    // PrintToString escapes the unprintable bytes, so a failure stays readable.
    SCOPED_TRACE(testing::PrintToString(std::string(c.script)));
    try {
      ParseKeyScript(c.script);
      // Unlike FAIL, this does not return, so the remaining scripts are still tried.
      ADD_FAILURE() << "accepted";
    } catch (const KeyScriptError& e) {
      EXPECT_EQ(e.position(), c.position);
    }
  }
}

}  // namespace
}  // namespace kes::platform
