/*
 * Tabulates where price_list_note_place puts a note's top-left corner. The note goes at the
 * field's left edge, below the field plus the gap. When its bottom would pass the bounds' bottom,
 * it goes above the field, ending at the field's top with no gap. It is then pulled left to end at
 * the right edge, and clamped to the left and top edges, the left edge winning over the right.
 * With no bounds, nothing moves it.
 */
#pragma once

// Where the price list's note goes beside its field, as one table of cases
// for price_list_note_place: a field 40 x 20 in bounds of 800 x 600 at
// (100, 50), unless a case says otherwise.

#include <optional>
#include <string_view>

#include "window_model/price_list.h"

namespace abacus {

struct NotePlaceCase {
  std::string_view name;
  PixelRectangle field;
  PixelSize note;
  int gap;
  std::optional<PixelRectangle> bounds;
  PixelPoint expected;
};

// Left 100, top 50, width 800, height 600, so the right edge is 900 and the bottom is 650. For
// example, a field at y 600 with a 30-high note ends exactly at 650 and stays below, while at y
// 601 it goes above to 571.
inline constexpr PixelRectangle kNoteBounds{100, 50, 800, 600};

inline constexpr NotePlaceCase kNotePlaceCases[] = {
    {"below_the_field_at_its_left_edge", {200, 100, 40, 20}, {90, 30}, 0, kNoteBounds, {200, 120}},
    {"a_gap_below_the_field", {200, 100, 40, 20}, {90, 30}, 1, kNoteBounds, {200, 121}},
    {"touching_the_bounds_bottom_stays_below",
     {200, 600, 40, 20},
     {90, 30},
     0,
     kNoteBounds,
     {200, 620}},
    {"above_the_field_where_the_bounds_end",
     {200, 601, 40, 20},
     {90, 30},
     0,
     kNoteBounds,
     {200, 571}},
    {"the_gap_counts_toward_the_bottom", {200, 600, 40, 20}, {90, 30}, 1, kNoteBounds, {200, 570}},
    {"left_as_far_as_the_right_edge_needs",
     {850, 100, 40, 20},
     {90, 30},
     0,
     kNoteBounds,
     {810, 120}},
    {"never_past_the_left_edge", {50, 100, 40, 20}, {90, 30}, 0, kNoteBounds, {100, 120}},
    {"a_note_wider_than_the_bounds_keeps_to_the_left_edge",
     {200, 100, 40, 20},
     {900, 30},
     0,
     kNoteBounds,
     {100, 120}},
    {"never_above_the_top_edge", {200, 60, 40, 20}, {90, 600}, 0, kNoteBounds, {200, 50}},
    {"no_bounds_no_limits", {850, 700, 40, 20}, {90, 30}, 0, std::nullopt, {850, 720}},
    {"no_bounds_and_a_gap", {-30, -40, 40, 20}, {90, 30}, 1, std::nullopt, {-30, -19}},
};

}  // namespace abacus
