#pragma once

// The field behaviours that every front end shares, as one table of cases
// that each front end's window tests run against its real window, with real
// key presses. Texts are UTF-8.
//
// A runner, for each case: builds a fresh window (the calculator's initial
// texts: "1" in the quantity, every other field empty); puts the focus into
// `field` as a program would, caret at the end of its text; runs the steps
// in order; then expects `field` to show `expected_text` and the control
// named `expected_focus` to hold the keyboard focus.

#include <ostream>
#include <span>
#include <string_view>

#include "window_model/window_description.h"

namespace abacus {

enum class EditAction {
  type,           // types `text` key by key, as the player would
  paste,          // puts `text` on the clipboard, then presses Ctrl+V
  program_write,  // the program writes `text` into the case's field (FieldStore::write)
  alt_chord,      // presses the one-character key `text` with Alt held
  tab,            // presses Tab
  shift_tab,      // presses Shift+Tab
  select_all,     // presses Ctrl+A
  home,           // presses Home: the caret to the start, nothing selected
};

struct EditStep {
  EditAction action;
  std::string_view text = {};
};

struct SharedEditCase {
  std::string_view name;  // letters, digits and '_' only: a test's name
  std::string_view field;
  std::span<const EditStep> steps;
  std::string_view expected_text;
  std::string_view expected_focus;
};

inline void PrintTo(const SharedEditCase& value, std::ostream* out) {
  *out << value.name;
}

namespace shared_edit_steps {

using enum EditAction;

// Typed characters pass the field's filter, by kind.
inline constexpr EditStep kTypeNumberWithLetters[] = {{type, "1a-2.b3."}};
inline constexpr EditStep kTypeIntegerWithPoint[] = {{type, "x2.5"}};
inline constexpr EditStep kTypeFloatingWithExponent[] = {{type, "1.5e"}};
// The limit refuses the character beyond it; over a selection it counts only
// the text that stays.
inline constexpr EditStep kTypeBeyondTheLimit[] = {{type, "12345678"}};
inline constexpr EditStep kTypeOverASelection[] = {{type, "123456"}, {select_all}, {type, "98"}};
// Pastes: unfiltered, cut to the limit in GBK bytes, first line only, and
// nothing at all when nothing fits.
inline constexpr EditStep kPasteLetters[] = {{paste, "abc"}};
inline constexpr EditStep kPasteTooLong[] = {{paste, "1234567890"}};
inline constexpr EditStep kPasteChinese[] = {{paste, "魔法珍珠"}};
inline constexpr EditStep kPasteTwoLines[] = {{paste, "12\r\n34"}};
inline constexpr EditStep kPasteIntoAFullBox[] = {{type, "123456"}, {paste, "7"}};
inline constexpr EditStep kPasteOverASelection[] = {
    {type, "123456"}, {select_all}, {paste, "9876543"}};
// Leaving a field by Tab tidies it, each kind its own way.
inline constexpr EditStep kTidyDouble[] = {{type, "05.10"}, {tab}};
inline constexpr EditStep kTidyInteger[] = {{type, "007"}, {tab}};
inline constexpr EditStep kTidyFloating[] = {{type, "123456.5"}, {tab}};
inline constexpr EditStep kTidyZero[] = {{type, "0"}, {tab}};
inline constexpr EditStep kTidyBackAgain[] = {{type, "05"}, {tab}, {shift_tab}};
// After a program write the caret stands where the old selection began, cut
// to the new text; the next typed character shows where.
inline constexpr EditStep kWriteShorter[] = {{type, "12345"}, {program_write, "7"}, {type, "8"}};
inline constexpr EditStep kWriteLonger[] = {
    {type, "12"}, {home}, {program_write, "3456"}, {type, "9"}};
inline constexpr EditStep kWriteOverASelection[] = {
    {type, "123"}, {select_all}, {program_write, "45"}, {type, "6"}};
// Alt chords type nothing; Alt+D clears every field and leaves the focus
// where it was, without tidying.
inline constexpr EditStep kAltDigit[] = {{type, "5"}, {alt_chord, "7"}};
inline constexpr EditStep kAltD[] = {{type, "5"}, {alt_chord, "d"}};
inline constexpr EditStep kAltDInTheQuantity[] = {{alt_chord, "d"}};
// The tab order runs by tab position and wraps both ways.
inline constexpr EditStep kTab[] = {{tab}};
inline constexpr EditStep kShiftTab[] = {{shift_tab}};
inline constexpr EditStep kTwoTabs[] = {{tab}, {tab}};
// Read-only fields take the focus and refuse typing and pastes.
inline constexpr EditStep kTypeIntoReadOnly[] = {{type, "5"}};
inline constexpr EditStep kPasteIntoReadOnly[] = {{paste, "5"}};

}  // namespace shared_edit_steps

inline constexpr std::string_view kPearl = "编辑框_魔法珍珠";
inline constexpr std::string_view kQuantity = "编辑框_数量";

inline constexpr SharedEditCase kSharedEditCases[] = {
    // name, field, steps, expected text, expected focus
    {"DoubleFieldTakesDigitsMinusAndPoint", kPearl, shared_edit_steps::kTypeNumberWithLetters,
     "1-2.3.", kPearl},
    {"IntegerFieldTakesDigitsAndMinus", kQuantity, shared_edit_steps::kTypeIntegerWithPoint, "125",
     kQuantity},
    {"FloatingFieldTakesDigitsMinusAndPoint", "编辑框_单个成本",
     shared_edit_steps::kTypeFloatingWithExponent, "1.5", "编辑框_单个成本"},
    {"TypingStopsAtTheLimit", kPearl, shared_edit_steps::kTypeBeyondTheLimit, "123456", kPearl},
    {"TypingOverASelectionReplacesIt", kPearl, shared_edit_steps::kTypeOverASelection, "98",
     kPearl},
    {"PasteIsNotFiltered", kPearl, shared_edit_steps::kPasteLetters, "abc", kPearl},
    {"PasteIsCutToTheLimit", kPearl, shared_edit_steps::kPasteTooLong, "123456", kPearl},
    {"PastedChineseCountsTwoBytes", kPearl, shared_edit_steps::kPasteChinese, "魔法珍", kPearl},
    {"PasteTakesTheFirstLine", kPearl, shared_edit_steps::kPasteTwoLines, "12", kPearl},
    {"PasteIntoAFullBoxChangesNothing", kPearl, shared_edit_steps::kPasteIntoAFullBox, "123456",
     kPearl},
    {"PasteOverASelectionFitsInItsPlace", kPearl, shared_edit_steps::kPasteOverASelection, "987654",
     kPearl},
    {"LeavingTidiesADouble", kPearl, shared_edit_steps::kTidyDouble, "5.1", "编辑框_璀璨玫瑰"},
    {"LeavingTidiesAnInteger", kQuantity, shared_edit_steps::kTidyInteger, "1007", "编辑框_售价"},
    {"LeavingTidiesAFloating", "编辑框_单个成本", shared_edit_steps::kTidyFloating, "123457",
     kQuickClearButton},
    {"LeavingTurnsZeroIntoNothing", kPearl, shared_edit_steps::kTidyZero, "", "编辑框_璀璨玫瑰"},
    {"ReturningFindsTheTidiedText", kPearl, shared_edit_steps::kTidyBackAgain, "5", kPearl},
    {"AfterAShorterWriteTheCaretIsAtItsEnd", kPearl, shared_edit_steps::kWriteShorter, "78",
     kPearl},
    {"AfterAWriteTheCaretStaysWhereItWas", kPearl, shared_edit_steps::kWriteLonger, "93456",
     kPearl},
    {"AfterAWriteOverASelectionTheCaretIsAtItsStart", kPearl,
     shared_edit_steps::kWriteOverASelection, "645", kPearl},
    {"AnAltChordTypesNothing", kPearl, shared_edit_steps::kAltDigit, "5", kPearl},
    {"AltDClearsAndKeepsTheFocus", kPearl, shared_edit_steps::kAltD, "", kPearl},
    {"AltDClearsTheQuantityToo", kQuantity, shared_edit_steps::kAltDInTheQuantity, "", kQuantity},
    {"TabGoesToTheNextTabPosition", kPearl, shared_edit_steps::kTab, "", "编辑框_璀璨玫瑰"},
    {"ShiftTabFromTheFirstWrapsToTheButton", kPearl, shared_edit_steps::kShiftTab, "",
     kQuickClearButton},
    {"TabFromTheLastFieldReachesTheButtonThenWraps", "编辑框_单个成本", shared_edit_steps::kTwoTabs,
     "", kPearl},
    {"ReadOnlyFieldRefusesTyping", "编辑框_总售价", shared_edit_steps::kTypeIntoReadOnly, "",
     "编辑框_总售价"},
    {"ReadOnlyFieldRefusesAPaste", "编辑框_总售价", shared_edit_steps::kPasteIntoReadOnly, "",
     "编辑框_总售价"},
};

}  // namespace abacus
