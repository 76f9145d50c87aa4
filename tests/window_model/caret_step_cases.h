/*
 * Lists caret-key steps as data. Each case gives a UTF-16 text, a selection before the key, the
 * key with or without Shift, and the selection expected after it. Offsets count UTF-16 units: in
 * kPairText, '1' sits at 0, the pair spans 1 and 2, and '2' sits at 3. A step over the whole pair
 * therefore moves by two, while a lone surrogate, a combining mark or a step starting inside the
 * pair moves by one.
 */
#pragma once

// The caret keys in a box whose toolkit moves no caret of its own, as one
// table: the window model's test runs it against selection_after_caret_key,
// and the page's read-only inputs and the session reference take their
// steps from that function.

#include <string_view>

#include "window_model/edit_rules.h"

namespace abacus {

// One row of the table; name doubles as the test's name.
struct CaretStepCase {
  std::string_view name;
  std::u16string_view text;
  // The first number is the anchor and the second the caret, as the Shift cases show: Shift+Home
  // turns {2, 3} into {2, 0}.
  Selection before;
  CaretKey key;
  bool shift;
  // When true, a plain arrow over a selection collapses to its left or right end, so Left on {3,
  // 1} gives {1, 1}. When false, it steps from the caret, so Left on {1, 3} gives {2, 2}. Shift
  // always steps from the caret.
  bool arrows_stop_at_the_selection;
  Selection expected;
};

// U+1D7D9, a digit outside the basic plane: a surrogate pair.
inline constexpr std::u16string_view kPairText = u"1\U0001D7D92";

// Arrows stop at either end of the text: Left at 0 and Right at the length leave the selection
// unchanged.
inline constexpr CaretStepCase kCaretStepCases[] = {
    {"left_steps_one_unit", u"123", {2, 2}, CaretKey::left, false, true, {1, 1}},
    {"right_steps_one_unit", u"123", {1, 1}, CaretKey::right, false, true, {2, 2}},
    {"left_stops_at_the_start", u"123", {0, 0}, CaretKey::left, false, true, {0, 0}},
    {"right_stops_at_the_end", u"123", {3, 3}, CaretKey::right, false, true, {3, 3}},
    {"left_steps_over_a_pair", kPairText, {3, 3}, CaretKey::left, false, true, {1, 1}},
    {"right_steps_over_a_pair", kPairText, {1, 1}, CaretKey::right, false, true, {3, 3}},
    {"left_from_inside_a_pair_steps_one_unit",
     kPairText,
     {2, 2},
     CaretKey::left,
     false,
     true,
     {1, 1}},
    {"right_from_inside_a_pair_steps_one_unit",
     kPairText,
     {2, 2},
     CaretKey::right,
     false,
     true,
     {3, 3}},
    {"a_lone_high_surrogate_is_one_step",
     u"1\xD835"
     u"2",
     {1, 1},
     CaretKey::right,
     false,
     true,
     {2, 2}},
    {"a_lone_low_surrogate_is_one_step",
     u"1\xDFD9"
     u"2",
     {2, 2},
     CaretKey::left,
     false,
     true,
     {1, 1}},
    {"a_combining_mark_is_a_step_of_its_own",
     u"e\u0301",
     {2, 2},
     CaretKey::left,
     false,
     true,
     {1, 1}},
    {"home_drops_the_selection", u"123", {1, 3}, CaretKey::home, false, true, {0, 0}},
    {"end_drops_the_selection", u"123", {2, 0}, CaretKey::end, false, true, {3, 3}},
    {"shift_home_keeps_the_anchor", u"123", {2, 3}, CaretKey::home, true, true, {2, 0}},
    {"shift_end_keeps_the_anchor", u"123", {1, 1}, CaretKey::end, true, true, {1, 3}},
    {"shift_left_grows_over_a_pair", kPairText, {4, 3}, CaretKey::left, true, true, {4, 1}},
    {"shift_right_shrinks_a_backward_selection",
     u"123",
     {3, 0},
     CaretKey::right,
     true,
     true,
     {3, 1}},
    {"left_over_a_selection_stops_at_its_start",
     u"1234",
     {3, 1},
     CaretKey::left,
     false,
     true,
     {1, 1}},
    {"right_over_a_selection_stops_at_its_end",
     u"1234",
     {3, 1},
     CaretKey::right,
     false,
     true,
     {3, 3}},
    {"left_over_a_selection_steps_from_the_cursor_elsewhere",
     u"1234",
     {1, 3},
     CaretKey::left,
     false,
     false,
     {2, 2}},
    {"right_over_a_selection_steps_from_the_cursor_elsewhere",
     u"1234",
     {3, 1},
     CaretKey::right,
     false,
     false,
     {2, 2}},
    {"shift_left_steps_from_the_cursor_even_where_arrows_stop",
     u"1234",
     {1, 3},
     CaretKey::left,
     true,
     true,
     {1, 2}},
};

}  // namespace abacus
