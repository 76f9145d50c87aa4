#pragma once

// A field's working against the field's text, as every front end shows it:
// one table of cases that each front end's window tests run against its
// real window. A working's third line is its result; where the field holds
// a text its recipe or formula did not make, that line says so instead of a
// result that would read as the field's.
//
// A runner, for each case: builds a fresh window, runs the steps as the
// shared edit cases do (shared_edit_cases.h), then expects the working that
// the window shows for `field` to be explain_field()'s, with
// `result_line` as its third line.

#include <ostream>
#include <span>
#include <string_view>

#include "cost_model/field.h"
#include "window_model/shared_edit_cases.h"

namespace abacus {

struct SharedExplanationCase {
  std::string_view name;  // letters, digits and '_' only: a test's name
  std::span<const session::Step> steps;
  Field field;
  std::string_view result_line;
};

inline void PrintTo(const SharedExplanationCase& value, std::ostream* out) {
  *out << value.name;
}

namespace shared_explanation_steps {

using namespace session;

inline constexpr Step kPearlFive[] = {focus(kPearl), type("5")};
inline constexpr Step kProductTypedOver[] = {focus(kPearl), type("5"), focus(kCrystal),
                                             press(Key::select_all), type("7")};
inline constexpr Step kSalePriceHundred[] = {focus(kSalePrice), type("100")};
// The product's computed "0" is tidied away when the caret leaves it.
inline constexpr Step kComputedZeroLeft[] = {focus(kPearl), type("5"), press(Key::backspace),
                                             focus(kCrystal), focus(Field("编辑框_蜂蜜"))};

}  // namespace shared_explanation_steps

inline constexpr SharedExplanationCase kSharedExplanationCases[] = {
    // name, steps, field, the working's third line
    {"AProductTypedOver", shared_explanation_steps::kProductTypedOver, kCrystal,
     "框中的 7 不是此式的结果"},
    {"TheTotalSalePriceAtStart", {}, kTotalSalePrice, "框中为空，尚未按此式计算"},
    {"AProductAtStart", {}, "编辑框_上级元素结晶", "框中为空；按此式为 0"},
    {"AProductNothingMadeYet", shared_explanation_steps::kPearlFive, "编辑框_上级蛋白油",
     "框中为空；按此式为 0"},
    {"AComputedZeroTheTidyEmptied", shared_explanation_steps::kComputedZeroLeft, kCrystal,
     "框中为空；按此式为 0"},
    {"AProductItsRecipeMade", shared_explanation_steps::kPearlFive, kCrystal, "= 10"},
    {"TheTotalSalePriceOnceComputed", shared_explanation_steps::kSalePriceHundred, kTotalSalePrice,
     "= 100"},
};

}  // namespace abacus
