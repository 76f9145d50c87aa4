#pragma once

#include <array>
#include <string_view>

#include "field_model/unicode_text.h"

namespace abacus {

// The colons a label may end in, each one character. The colon suits a
// label only where it stands beside its box: a working's formula and a
// price-list line name the field without it, and a pasted line may put one
// between its label and its value.
inline constexpr std::array<std::string_view, 2> kLabelColons = {":", "："};
static_assert(
    [] {
      for (std::string_view colon : kLabelColons) {
        if (utf8_character_length(colon, 0) != colon.size()) return false;
      }
      return true;
    }(),
    "a label colon is one character");

// `label` without the colon it ends in.
constexpr std::string_view without_label_colon(std::string_view label) {
  for (std::string_view colon : kLabelColons) {
    if (label.ends_with(colon)) label.remove_suffix(colon.size());
  }
  return label;
}

constexpr bool is_label_colon(char32_t character) {
  for (std::string_view colon : kLabelColons) {
    if (utf8_character_at(colon, 0, colon.size()) == character) return true;
  }
  return false;
}

}  // namespace abacus
