#pragma once

// The field behaviours that every front end shares, as one table of cases
// that each front end's window tests run against its real window, with real
// key presses and clicks. Texts are UTF-8; fields are named by `Field`, so a
// misspelt name fails the build.
//
// A runner, for each case: builds a fresh window (the calculator's initial
// texts: "1" in the quantity, every other field empty); puts the focus into
// `field` as a program would, caret at the end of its text; runs the steps
// in order; then expects `field` to show `expected_text`, `expected_focus`
// to hold the keyboard focus, each of `expected_texts_elsewhere` to show its
// text, the window to be still shown, and the store to have been told of
// exactly `expected_notifications` for `field` during the steps (each
// change once: a typed character, a paste, a program write, a tidy that
// changes the text; nothing for a refused key or an unchanged text).

#include <array>
#include <cstddef>
#include <ostream>
#include <span>
#include <string_view>

#include "cost_model/field.h"
#include "window_model/session/session_step.h"
#include "window_model/window_description.h"

namespace abacus {

// The control that holds the keyboard focus at a case's end: a field, or
// the quick clear button.
struct FocusedControl {
  constexpr FocusedControl(Field focused_field) : field(focused_field) {}
  template <std::size_t Size>
  consteval FocusedControl(const char (&name)[Size]) : field(name) {}
  static constexpr FocusedControl quick_clear_button() {
    FocusedControl button{Field{}};
    button.is_quick_clear_button = true;
    return button;
  }
  constexpr std::string_view name() const {
    return is_quick_clear_button ? kQuickClearButton : field.name();
  }

  Field field;
  bool is_quick_clear_button = false;
};

inline constexpr FocusedControl kQuickClear = FocusedControl::quick_clear_button();

// A field's text that a case expects besides its own field's.
struct FieldText {
  Field field;
  std::string_view text;
};

struct SharedEditCase {
  std::string_view name;  // letters, digits and '_' only: a test's name
  Field field;
  std::span<const session::Step> steps;
  std::string_view expected_text;
  FocusedControl expected_focus;
  std::span<const std::string_view> expected_notifications = {};
  std::span<const FieldText> expected_texts_elsewhere = {};
};

inline void PrintTo(const SharedEditCase& value, std::ostream* out) {
  *out << value.name;
}

inline constexpr Field kPearl = "编辑框_魔法珍珠";
inline constexpr Field kQuantity = "编辑框_数量";
inline constexpr Field kUnitCost = "编辑框_单个成本";
inline constexpr Field kSalePrice = "编辑框_售价";
inline constexpr Field kTotalSalePrice = "编辑框_总售价";
inline constexpr Field kRose = "编辑框_璀璨玫瑰";
inline constexpr Field kCrystal = "编辑框_魔力结晶";

namespace shared_edit_steps {

using namespace session;

// Typed characters pass the field's filter, by kind.
inline constexpr Step kTypeNumberWithLetters[] = {type("1a-2.b3.")};
inline constexpr Step kTypeIntegerWithPoint[] = {type("x2.5")};
inline constexpr Step kTypeFloatingWithExponent[] = {type("1.5e")};
inline constexpr Step kTypeIntegerWithMinus[] = {type("a.-2")};
inline constexpr Step kTypeSalePrice[] = {type(".x+30")};
inline constexpr Step kTypeNoNumberCharacter[] = {type("e +,")};
inline constexpr Step kTypeExponent[] = {type("e")};
// The limit refuses the character beyond it; over a selection it counts only
// the text that stays.
inline constexpr Step kTypeBeyondTheLimit[] = {type("12345678")};
inline constexpr Step kTypeSevenDigits[] = {type("1234567")};
inline constexpr Step kTypeTenDigits[] = {type("1234567890")};
inline constexpr std::string_view kThirtyDigits = "123456789012345678901234567890";
inline constexpr Step kTypeThirtyDigits[] = {type(kThirtyDigits)};
inline constexpr Step kTypeOverASelection[] = {type("123456"), press(Key::select_all), type("98")};
// Pastes: unfiltered, cut to the limit in GBK bytes, first line only, and
// nothing at all when nothing fits.
inline constexpr Step kPasteLetters[] = {paste("abc")};
inline constexpr Step kPasteTooLong[] = {paste("1234567890")};
inline constexpr Step kPasteChinese[] = {paste("魔法珍珠")};
inline constexpr Step kPasteTwoLines[] = {paste("12\r\n34")};
inline constexpr Step kPasteIntoAFullBox[] = {type("123456"), paste("7")};
inline constexpr Step kPasteOverASelection[] = {type("123456"), press(Key::select_all),
                                                paste("9876543")};
// Leaving a field by Tab tidies it, each kind its own way.
inline constexpr Step kTidyDouble[] = {type("05.10"), press(Key::tab)};
inline constexpr Step kTidyInteger[] = {type("007"), press(Key::tab)};
inline constexpr Step kTidyFloating[] = {type("123456.5"), press(Key::tab)};
inline constexpr Step kTidyZero[] = {type("0"), press(Key::tab)};
inline constexpr Step kTidyBackAgain[] = {type("05"), press(Key::tab), press(Key::shift_tab)};
inline constexpr Step kTidyTwice[] = {type("05"), press(Key::tab), press(Key::shift_tab),
                                      press(Key::tab)};
inline constexpr Step kTidyPastedPoint[] = {paste("1."), press(Key::tab)};
inline constexpr Step kTidyPastedLetters[] = {paste("abc"), press(Key::tab)};
inline constexpr Step kTidyPastedExponent[] = {paste("1e3"), press(Key::tab)};
inline constexpr Step kTidyPastedFraction[] = {write(kQuantity, ""), paste("12.5"),
                                               press(Key::tab)};
inline constexpr Step kTidyPastedLargeFloating[] = {paste("1234567"), press(Key::tab)};
// After a program write the caret stands where the old selection began, cut
// to the new text; the next typed character shows where.
inline constexpr Step kWriteShorter[] = {type("12345"), write(kPearl, "7"), type("8")};
inline constexpr Step kWriteLonger[] = {type("12"), press(Key::home), write(kPearl, "3456"),
                                        type("9")};
inline constexpr Step kWriteOverASelection[] = {type("123"), press(Key::select_all),
                                                write(kPearl, "45"), type("6")};
// Alt chords type nothing; Alt+D clears every field and leaves the focus
// where it was, without tidying.
inline constexpr Step kAltDigit[] = {type("5"), alt("7")};
inline constexpr Step kAltLetter[] = {alt("x")};
inline constexpr Step kAltD[] = {type("5"), alt("d")};
inline constexpr Step kAltDInTheQuantity[] = {alt("d")};
// The tab order runs by tab position and wraps both ways.
inline constexpr Step kTab[] = {press(Key::tab)};
inline constexpr Step kShiftTab[] = {press(Key::shift_tab)};
inline constexpr Step kTwoTabs[] = {press(Key::tab), press(Key::tab)};
// Read-only fields take the focus and refuse typing and pastes.
inline constexpr Step kTypeIntoReadOnly[] = {type("5")};
inline constexpr Step kPasteIntoReadOnly[] = {paste("5")};

// Each change the player makes notifies once, and a key that changes
// nothing notifies nothing.
inline constexpr Step kTypeTwoDigits[] = {type("12")};
inline constexpr Step kTypeThenBackspace[] = {type("5"), press(Key::backspace)};
inline constexpr Step kBackspaceAndDeleteInAnEmptyField[] = {press(Key::backspace),
                                                             press(Key::erase)};
inline constexpr Step kDeleteAtTheStart[] = {type("12"), press(Key::home), press(Key::erase)};
inline constexpr Step kCutEverything[] = {type("12"), press(Key::select_all), press(Key::cut)};
inline constexpr Step kUndoTheTyping[] = {type("5"), press(Key::undo)};
inline constexpr Step kWriteTheSameTwice[] = {write(kPearl, "7"), write(kPearl, "7")};
inline constexpr Step kWriteNothing[] = {write(kPearl, "")};
inline constexpr Step kInputMethodCharacters[] = {input_method("a"), input_method("5")};
inline constexpr Step kEveryEditOfAReadOnlyField[] = {
    write(kTotalSalePrice, "3"), type("5"),        paste("7"),
    press(Key::select_all),      press(Key::cut),  press(Key::undo),
    press(Key::backspace),       press(Key::erase)};
// Enter, Esc and F1 do nothing, and the window stays.
inline constexpr Step kEnterEscapeAndF1[] = {type("5"), press(Key::enter), press(Key::keypad_enter),
                                             press(Key::escape), press(Key::f1)};
// A click on the button moves the focus there, which tidies the field,
// before the clear.
inline constexpr Step kClickTheButton[] = {type("05"), click(kQuickClearButton)};

}  // namespace shared_edit_steps

// What the store is told of, per case.
namespace shared_edit_notifications {

// The text after each of the first N characters, as typing notifies.
template <std::size_t N>
constexpr std::array<std::string_view, N> each_prefix_of(std::string_view text) {
  std::array<std::string_view, N> prefixes{};
  for (std::size_t length = 1; length <= N; ++length) prefixes[length - 1] = text.substr(0, length);
  return prefixes;
}

inline constexpr std::string_view kNumberWithLetters[] = {"1",    "1-",    "1-2",
                                                          "1-2.", "1-2.3", "1-2.3."};
inline constexpr std::string_view kIntegerWithPoint[] = {"12", "125"};
inline constexpr std::string_view kIntegerWithMinus[] = {"1-", "1-2"};
inline constexpr std::string_view kSalePrice[] = {"3", "30"};
inline constexpr std::string_view kFloatingWithExponent[] = {"1", "1.", "1.5"};
inline constexpr auto kSixDigits = each_prefix_of<6>("123456");
inline constexpr auto kNineDigits = each_prefix_of<9>("123456789");
inline constexpr auto kThirtyDigits = each_prefix_of<30>(shared_edit_steps::kThirtyDigits);
inline constexpr std::string_view kSixDigitsThenTwo[] = {"1",     "12",     "123", "1234",
                                                         "12345", "123456", "9",   "98"};
inline constexpr std::string_view kLetters[] = {"abc"};
inline constexpr std::string_view kCutToTheLimit[] = {"123456"};
inline constexpr std::string_view kChinese[] = {"魔法珍"};
inline constexpr std::string_view kFirstLine[] = {"12"};
inline constexpr std::string_view kSixDigitsThenPasted[] = {"1",     "12",     "123",   "1234",
                                                            "12345", "123456", "987654"};
inline constexpr std::string_view kTidiedDouble[] = {"0", "05", "05.", "05.1", "05.10", "5.1"};
inline constexpr std::string_view kIntegerNeedsNoTidy[] = {"10", "100", "1007"};
inline constexpr std::string_view kTidiedFloating[] = {
    "1", "12", "123", "1234", "12345", "123456", "123456.", "123456.5", "123457"};
inline constexpr std::string_view kTidiedZero[] = {"0", ""};
inline constexpr std::string_view kTidiedOnce[] = {"0", "05", "5"};
inline constexpr std::string_view kTidiedPoint[] = {"1.", "1"};
inline constexpr std::string_view kTidiedLetters[] = {"abc", ""};
inline constexpr std::string_view kTidiedExponent[] = {"1e3", "1000"};
inline constexpr std::string_view kTidiedFraction[] = {"", "12.5", "12"};
inline constexpr std::string_view kTidiedLargeFloating[] = {"1234567", "1.23457e+006"};
inline constexpr std::string_view kShorterWrite[] = {"1", "12", "123", "1234", "12345", "7", "78"};
inline constexpr std::string_view kLongerWrite[] = {"1", "12", "3456", "93456"};
inline constexpr std::string_view kWriteOverASelection[] = {"1", "12", "123", "45", "645"};
inline constexpr std::string_view kFive[] = {"5"};
inline constexpr std::string_view kFiveThenCleared[] = {"5", ""};
inline constexpr std::string_view kCleared[] = {""};
inline constexpr std::string_view kTwoDigits[] = {"1", "12"};
inline constexpr std::string_view kTwoDigitsThenDeleted[] = {"1", "12", "2"};
inline constexpr std::string_view kTwoDigitsThenCut[] = {"1", "12", ""};
inline constexpr std::string_view kSevenTwice[] = {"7", "7"};
inline constexpr std::string_view kThree[] = {"3"};
inline constexpr std::string_view kTidiedThenCleared[] = {"0", "05", "5", ""};

}  // namespace shared_edit_notifications

// The quick clear leaves "0" where the ripples wrote a product.
inline constexpr FieldText kClearedProducts[] = {{kCrystal, "0"}, {"编辑框_上级元素结晶", "0"}};

namespace case_steps = shared_edit_steps;
namespace case_notifications = shared_edit_notifications;

inline constexpr SharedEditCase kSharedEditCases[] = {
    // name, field, steps, expected text, expected focus, expected notifications
    {"DoubleFieldTakesDigitsMinusAndPoint", kPearl, case_steps::kTypeNumberWithLetters, "1-2.3.",
     kPearl, case_notifications::kNumberWithLetters},
    {"DoubleFieldRefusesExponentSpacePlusAndComma", kPearl, case_steps::kTypeNoNumberCharacter, "",
     kPearl},
    {"IntegerFieldTakesDigitsAndMinus", kQuantity, case_steps::kTypeIntegerWithPoint, "125",
     kQuantity, case_notifications::kIntegerWithPoint},
    {"IntegerFieldTakesAMinusAfterItsText", kQuantity, case_steps::kTypeIntegerWithMinus, "1-2",
     kQuantity, case_notifications::kIntegerWithMinus},
    {"SalePriceTakesDigitsOnly", kSalePrice, case_steps::kTypeSalePrice, "30", kSalePrice,
     case_notifications::kSalePrice},
    {"FloatingFieldTakesDigitsMinusAndPoint", kUnitCost, case_steps::kTypeFloatingWithExponent,
     "1.5", kUnitCost, case_notifications::kFloatingWithExponent},
    {"FloatingFieldRefusesAnExponent", kUnitCost, case_steps::kTypeExponent, "", kUnitCost},
    {"TypingStopsAtTheLimit", kPearl, case_steps::kTypeBeyondTheLimit, "123456", kPearl,
     case_notifications::kSixDigits},
    {"AMaterialStopsAtSixCharacters", "编辑框_香瓜", case_steps::kTypeSevenDigits, "123456",
     "编辑框_香瓜", case_notifications::kSixDigits},
    {"AnIntermediateStopsAtNineCharacters", "编辑框_专家HP", case_steps::kTypeTenDigits,
     "123456789", "编辑框_专家HP", case_notifications::kNineDigits},
    {"AFinalProductStopsAtNineCharacters", "编辑框_上级元素结晶", case_steps::kTypeTenDigits,
     "123456789", "编辑框_上级元素结晶", case_notifications::kNineDigits},
    {"TheSalePriceHasNoLimit", kSalePrice, case_steps::kTypeThirtyDigits, case_steps::kThirtyDigits,
     kSalePrice, case_notifications::kThirtyDigits},
    {"TypingOverASelectionReplacesIt", kPearl, case_steps::kTypeOverASelection, "98", kPearl,
     case_notifications::kSixDigitsThenTwo},
    {"PasteIsNotFiltered", kPearl, case_steps::kPasteLetters, "abc", kPearl,
     case_notifications::kLetters},
    {"PasteIsCutToTheLimit", kPearl, case_steps::kPasteTooLong, "123456", kPearl,
     case_notifications::kCutToTheLimit},
    {"PastedChineseCountsTwoBytes", kPearl, case_steps::kPasteChinese, "魔法珍", kPearl,
     case_notifications::kChinese},
    {"PasteTakesTheFirstLine", kPearl, case_steps::kPasteTwoLines, "12", kPearl,
     case_notifications::kFirstLine},
    {"PasteIntoAFullBoxChangesNothing", kPearl, case_steps::kPasteIntoAFullBox, "123456", kPearl,
     case_notifications::kSixDigits},
    {"PasteOverASelectionFitsInItsPlace", kPearl, case_steps::kPasteOverASelection, "987654",
     kPearl, case_notifications::kSixDigitsThenPasted},
    {"LeavingTidiesADouble", kPearl, case_steps::kTidyDouble, "5.1", kRose,
     case_notifications::kTidiedDouble},
    {"LeavingTidiesAnInteger", kQuantity, case_steps::kTidyInteger, "1007", kSalePrice,
     case_notifications::kIntegerNeedsNoTidy},
    {"LeavingTidiesAFloating", kUnitCost, case_steps::kTidyFloating, "123457", kQuickClear,
     case_notifications::kTidiedFloating},
    {"LeavingTurnsZeroIntoNothing", kPearl, case_steps::kTidyZero, "", kRose,
     case_notifications::kTidiedZero},
    {"ReturningFindsTheTidiedText", kPearl, case_steps::kTidyBackAgain, "5", kPearl,
     case_notifications::kTidiedOnce},
    {"LeavingATidyTextAgainWritesNothing", kPearl, case_steps::kTidyTwice, "5", kRose,
     case_notifications::kTidiedOnce},
    {"LeavingDropsAPointAtTheEnd", kPearl, case_steps::kTidyPastedPoint, "1", kRose,
     case_notifications::kTidiedPoint},
    {"LeavingEmptiesWhatIsNoNumber", kPearl, case_steps::kTidyPastedLetters, "", kRose,
     case_notifications::kTidiedLetters},
    {"LeavingWritesAnExponentOut", kPearl, case_steps::kTidyPastedExponent, "1000", kRose,
     case_notifications::kTidiedExponent},
    {"LeavingDropsAnIntegersFraction", kQuantity, case_steps::kTidyPastedFraction, "12", kSalePrice,
     case_notifications::kTidiedFraction},
    {"LeavingShortensALargeFloating", kUnitCost, case_steps::kTidyPastedLargeFloating,
     "1.23457e+006", kQuickClear, case_notifications::kTidiedLargeFloating},
    {"AfterAShorterWriteTheCaretIsAtItsEnd", kPearl, case_steps::kWriteShorter, "78", kPearl,
     case_notifications::kShorterWrite},
    {"AfterAWriteTheCaretStaysWhereItWas", kPearl, case_steps::kWriteLonger, "93456", kPearl,
     case_notifications::kLongerWrite},
    {"AfterAWriteOverASelectionTheCaretIsAtItsStart", kPearl, case_steps::kWriteOverASelection,
     "645", kPearl, case_notifications::kWriteOverASelection},
    {"AnAltChordTypesNothing", kPearl, case_steps::kAltDigit, "5", kPearl,
     case_notifications::kFive},
    {"AnAltLetterTypesNothing", kPearl, case_steps::kAltLetter, "", kPearl},
    {"AltDClearsAndKeepsTheFocus", kPearl, case_steps::kAltD, "", kPearl,
     case_notifications::kFiveThenCleared},
    {"AltDClearsTheQuantityToo", kQuantity, case_steps::kAltDInTheQuantity, "", kQuantity,
     case_notifications::kCleared},
    {"TabGoesToTheNextTabPosition", kPearl, case_steps::kTab, "", kRose},
    {"ShiftTabFromTheFirstWrapsToTheButton", kPearl, case_steps::kShiftTab, "", kQuickClear},
    {"TabFromTheLastFieldReachesTheButtonThenWraps", kUnitCost, case_steps::kTwoTabs, "", kPearl},
    {"ReadOnlyFieldRefusesTyping", kTotalSalePrice, case_steps::kTypeIntoReadOnly, "",
     kTotalSalePrice},
    {"ReadOnlyFieldRefusesAPaste", kTotalSalePrice, case_steps::kPasteIntoReadOnly, "",
     kTotalSalePrice},
    {"TypingNotifiesOncePerCharacter", kPearl, case_steps::kTypeTwoDigits, "12", kPearl,
     case_notifications::kTwoDigits},
    {"BackspaceNotifiesWithTheShorterText", kPearl, case_steps::kTypeThenBackspace, "", kPearl,
     case_notifications::kFiveThenCleared},
    {"BackspaceAndDeleteInAnEmptyFieldNotifyNothing", kPearl,
     case_steps::kBackspaceAndDeleteInAnEmptyField, "", kPearl},
    {"DeleteNotifiesOnce", kPearl, case_steps::kDeleteAtTheStart, "2", kPearl,
     case_notifications::kTwoDigitsThenDeleted},
    {"ACutNotifiesOnce", kPearl, case_steps::kCutEverything, "", kPearl,
     case_notifications::kTwoDigitsThenCut},
    {"AnUndoNotifiesOnce", kPearl, case_steps::kUndoTheTyping, "", kPearl,
     case_notifications::kFiveThenCleared},
    {"AProgramWriteNotifiesOnceAlsoWhenUnchanged", kPearl, case_steps::kWriteTheSameTwice, "7",
     kPearl, case_notifications::kSevenTwice},
    {"WritingNothingIntoAnEmptyFieldNotifies", kPearl, case_steps::kWriteNothing, "", kPearl,
     case_notifications::kCleared},
    {"InputMethodCharactersPassTheFilter", kPearl, case_steps::kInputMethodCharacters, "5", kPearl,
     case_notifications::kFive},
    {"AReadOnlyFieldRefusesEveryEditAndShowsWrites", kTotalSalePrice,
     case_steps::kEveryEditOfAReadOnlyField, "3", kTotalSalePrice, case_notifications::kThree},
    {"EnterEscapeAndF1DoNothing", kPearl, case_steps::kEnterEscapeAndF1, "5", kPearl,
     case_notifications::kFive},
    {"AClickOnTheButtonTidiesTheFieldBeforeTheClear", kPearl, case_steps::kClickTheButton, "",
     kQuickClear, case_notifications::kTidiedThenCleared, kClearedProducts},
};

}  // namespace abacus
