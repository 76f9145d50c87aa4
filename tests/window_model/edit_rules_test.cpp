/*
 * Checks the pure edit-box rules through tables of named cases: which typed characters a field of
 * each input kind takes and how many of them fit its byte limit, how much of a clipboard a paste
 * takes, and where an insertion leaves the text and caret. It also covers where the caret or
 * selection goes after a program write or a return of focus, and how caret keys move a selection.
 * States are built with box and caret_at_end from edit_states.h, as text plus anchor and cursor.
 * Each row's name is streamed with a failed expectation or becomes the parameterized test's name,
 * so a failure points at its row.
 */
#include "window_model/edit_rules.h"

#include "window_model/edit_states.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "window_model/caret_step_cases.h"

namespace abacus {
namespace {

using enum InputKind;

// One typed run: the field's kind, its state before, the characters typed, the limit in bytes and
// the part expected to go in; a limit of 0 lifts the cap, as WithoutALimitEverythingFits shows.
struct TypedCase {
  const char* name;
  InputKind kind;
  EditState before;
  std::u16string_view typed;
  int max_length;
  std::u16string_view inserted;
};

// Limits count bytes as gbk_length does, one per ASCII character and two per other character,
// counting the text that will stand outside the selection. In a_selection_makes_room, 123456 with
// 1..3 selected keeps 4 bytes, so of 789 only 78 fits in 6. In the last row, 1..3 covers the low
// half of the pair and the 1; the high half left counts two, plus 234, five bytes in all, so only
// 5 fits.
const TypedCase kTypedCases[] = {
    {"double_takes_digits_minus_and_point", double_precision, caret_at_end(u""), u"1a-2.b3.", 0,
     u"1-2.3."},
    {"integer_refuses_the_point", integer, caret_at_end(u"1"), u"x2.5", 0, u"25"},
    {"single_precision_refuses_an_exponent", single_precision, caret_at_end(u""), u"1.5e", 0,
     u"1.5"},
    {"read_only_filters_nothing", read_only, caret_at_end(u""), u"a魔", 0, u"a魔"},
    {"full_width_digits_are_no_digits", double_precision, caret_at_end(u""), u"１2", 0, u"2"},
    {"a_character_outside_the_bmp_is_refused_whole", double_precision, caret_at_end(u""),
     u"\U0001D7D9"
     u"7",
     0, u"7"},
    {"control_characters_pass", integer, caret_at_end(u""), u"\b", 0, u"\b"},
    {"the_limit_refuses_what_is_beyond_it", double_precision, caret_at_end(u"12345"), u"67", 6,
     u"6"},
    {"a_full_box_takes_nothing", double_precision, caret_at_end(u"123456"), u"7", 6, u""},
    {"a_selection_makes_room", double_precision, box(u"123456", 1, 3), u"789", 6, u"78"},
    {"a_selection_backwards_makes_the_same_room", double_precision, box(u"123456", 3, 1), u"789", 6,
     u"78"},
    {"chinese_text_outside_the_selection_counts_two_bytes", read_only, caret_at_end(u"魔法"), u"12",
     6, u"12"},
    {"a_program_written_text_beyond_the_limit_leaves_no_room", double_precision,
     caret_at_end(u"1234567"), u"8", 6, u""},
    {"a_caret_past_the_end_is_taken_at_the_end", double_precision, box(u"12", 9, 9), u"3", 6, u"3"},
    // A box that lets the caret between the halves of a pair: the half left
    // outside the selection counts two bytes, as it will stand.
    {"a_selection_that_splits_a_pair_counts_the_half_it_leaves", double_precision,
     box(u"\U0001D7D9"
         u"1234",
         1, 3),
     u"5678", 6, u"5"},
};

// The loop has no per-row test name, so the row's name goes into each failure message.
TEST(EditRules, TypingInsertsTheKindsCharactersThatFit) {
  for (const TypedCase& row : kTypedCases) {
    EXPECT_EQ(typed_insertion(row.kind, row.before, row.typed, row.max_length), row.inserted)
        << row.name;
  }
}

// A paste has no kind, so its text is not filtered, only cut to fit. nullopt means nothing is
// inserted at all, unlike an empty string, which still replaces the selection.
struct PasteCase {
  const char* name;
  EditState before;
  std::u16string_view clipboard;
  std::optional<std::u16string> inserted;
};

// With the limit of 6: ten digits keep 123456, and four two-byte characters keep three. Only the
// first line is taken, ended by CR LF or a bare LF, while a lone CR stays. In
// nothing_fitting_still_deletes_the_selection, 1234567 with 0..1 selected leaves 6 bytes standing,
// so a two-byte character cannot fit and the result is empty rather than nullopt.
const PasteCase kPasteCases[] = {
    {"not_filtered", caret_at_end(u""), u"abc", u"abc"},
    {"cut_to_the_limit", caret_at_end(u""), u"1234567890", u"123456"},
    {"chinese_counts_two_bytes", caret_at_end(u""), u"魔法珍珠", u"魔法珍"},
    {"first_line_without_its_cr", caret_at_end(u""), u"12\r\n34", u"12"},
    {"first_line_of_a_bare_lf", caret_at_end(u""), u"12\n34", u"12"},
    {"a_lone_cr_is_kept", caret_at_end(u""), u"1\r2", u"1\r2"},
    {"into_a_full_box_nothing", caret_at_end(u"123456"), u"7", std::nullopt},
    {"an_empty_clipboard_nothing", caret_at_end(u"1"), u"", std::nullopt},
    {"an_empty_first_line_nothing", caret_at_end(u"1"), u"\r\n2", std::nullopt},
    {"over_a_selection_fits_its_place", box(u"123456", 0, 6), u"9876543", u"987654"},
    {"nothing_fitting_still_deletes_the_selection", box(u"1234567", 0, 1), u"魔", u""},
    // Found by fuzz_edit_rules (seed pasted_lone_surrogate): the half stayed.
    {"half_of_a_surrogate_pair_becomes_a_replacement_character", caret_at_end(u""),
     u"\xDFD9"
     u"1\xD835",
     u"\xFFFD"
     u"1\xFFFD"},
    {"a_whole_pair_stays_and_counts_two_bytes", caret_at_end(u"1234"), u"\U0001D7D9\U0001D7D9",
     u"\U0001D7D9"},
};

// Every row runs with the same limit of 6 bytes.
TEST(EditRules, APasteTakesItsFirstLineUnfilteredAndCutToTheLimit) {
  for (const PasteCase& row : kPasteCases) {
    EXPECT_EQ(pasted_insertion(row.before, row.clipboard, 6), row.inserted) << row.name;
  }
}

// A limit of 0 applies to both paths: 1000 digits go in after 1000 already there.
TEST(EditRules, WithoutALimitEverythingFits) {
  const std::u16string long_text(1000, u'9');
  EXPECT_EQ(typed_insertion(integer, caret_at_end(long_text), long_text, 0), long_text);
  EXPECT_EQ(pasted_insertion(caret_at_end(long_text), long_text, 0), long_text);
}

// A backward selection is ordered before it is replaced: anchor 4, cursor 1 replaces 234 by ab,
// giving 1ab56 with the caret at 3. A caret at 5 in a two-character text is taken at the end, so 3
// is appended and the caret lands at 3.
TEST(EditRules, AnInsertionReplacesTheSelectionAndLeavesTheCaretAfterIt) {
  EXPECT_EQ(with_insertion(box(u"123456", 4, 1), u"ab"), box(u"1ab56", 3, 3));
  EXPECT_EQ(with_insertion(box(u"12", 1, 1), u""), box(u"12", 1, 1));
  EXPECT_EQ(with_insertion(box(u"12", 5, 5), u"3"), box(u"123", 3, 3));
}

// The selection before a program write, the text written, and the single caret position expected
// afterwards.
struct WriteCase {
  const char* name;
  Selection before;
  std::u16string_view written;
  int caret;
};

// The caret goes to the selection's lower end, clamped to the written length: {5,5} over 1 gives
// 1, and {3,0} gives 0. It never lands between the two code units of a surrogate pair, so {1,1}
// over a lone pair moves back to 0, while {2,2} after the whole pair stays.
const WriteCase kWriteCases[] = {
    {"caret_stays", {2, 2}, u"1234", 2},
    {"caret_cut_to_a_shorter_text", {5, 5}, u"1", 1},
    {"selection_gives_its_start", {3, 0}, u"12", 0},
    {"selection_backwards_gives_its_start", {1, 3}, u"1234", 1},
    {"empty_text", {3, 3}, u"", 0},
    // Found by fuzz_edit_rules (seed caret_inside_a_pair_after_a_write): the
    // caret stayed between the halves, where typing split the pair.
    {"never_between_the_halves_of_a_pair", {1, 1}, u"\U0001D7D9", 0},
    {"after_a_whole_pair_it_stays",
     {2, 2},
     u"\U0001D7D9"
     u"1",
     2},
};

TEST(EditRules, AfterAProgramWriteTheCaretIsWhereTheSelectionBeganWithinTheText) {
  for (const WriteCase& row : kWriteCases) {
    EXPECT_EQ(caret_after_write(row.before, row.written), row.caret) << row.name;
  }
}

// The kept selection keeps its direction, and each end is clamped to the text's length: {1,6} over
// 2 units gives {1,2}, and {4,4} over an empty text gives {0,0}.
TEST(EditRules, TabbingBackInRestoresTheKeptSelectionWithinTheText) {
  EXPECT_EQ(selection_on_return({1, 3}, 5), (Selection{1, 3}));
  EXPECT_EQ(selection_on_return({3, 1}, 5), (Selection{3, 1}));
  EXPECT_EQ(selection_on_return({1, 6}, 2), (Selection{1, 2}));
  EXPECT_EQ(selection_on_return({4, 4}, 0), (Selection{0, 0}));
}

// The argument is whether Alt is held; a chord with Alt inserts no character.
TEST(EditRules, AltChordsTypeNothing) {
  EXPECT_FALSE(key_types_into_field(true));
  EXPECT_TRUE(key_types_into_field(false));
}

// Of the three losses checked, only one to a popup menu leaves the field untidied.
TEST(EditRules, EveryFocusLossButAPopupMenusTidies) {
  EXPECT_TRUE(focus_loss_tidies(FocusLoss::to_another_control));
  EXPECT_TRUE(focus_loss_tidies(FocusLoss::to_another_window));
  EXPECT_FALSE(focus_loss_tidies(FocusLoss::to_popup_menu));
}

class CaretSteps : public ::testing::TestWithParam<CaretStepCase> {};

// Anchor and cursor are compared separately, so a failure shows which end moved wrong.
TEST_P(CaretSteps, MoveTheSelectionAsTheTableSays) {
  const CaretStepCase& step = GetParam();
  const Selection after = selection_after_caret_key(step.text, step.before, step.key, step.shift,
                                                    step.arrows_stop_at_the_selection);
  EXPECT_EQ(after.anchor, step.expected.anchor);
  EXPECT_EQ(after.cursor, step.expected.cursor);
}

// Each case's name becomes the test's name, so the names in caret_step_cases.h must hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, CaretSteps, ::testing::ValuesIn(kCaretStepCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace abacus
