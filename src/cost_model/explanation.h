#pragma once

#include <string>

#include "cost_model/field.h"
#include "field_model/field_store.h"

namespace abacus {

// The working behind a field, for its tooltip and its accessible description:
// where its figure comes from and where it goes, drawn from the recipe,
// trigger and profit tables and the catalogue's labels, with the numbers the
// calculation reads from the fields right now. UTF-8, lines joined by "\n",
// never empty. It is made of these sections, in this order, each present only
// when it applies:
//
//   a product (a field with a recipe):
//     魔力结晶 = 2 × 魔法珍珠 + 2 × 璀璨玫瑰
//     = 2 × 5 + 2 × 0            each ingredient's text through to_number,
//                                written with to_text ("12abc" shows 12)
//     = 10                       the recipe's value, added as the
//                                calculation adds it, written with to_text,
//                                when the field holds exactly that text;
//     框中的 7 不是此式的结果    in its place when the field holds another
//                                (the player typed over it),
//     框中为空；按此式为 10      or when it is empty (the tidy empties a
//                                computed "0", and the player may empty
//                                it), with the value written the same way
//   a profit output: the same three lines for its formula, for example
//     总售价 = 单个出售价格 × 数量
//     = 100 × 10
//     = 1000
//   where an empty output, which only the profit tool writes, ends in
//     框中为空，尚未按此式计算   (no input has changed since the start)
//   an ingredient or a profit input: what it goes into, in the order the
//   tables recompute them, with its quantity in each recipe:
//     用于：魔力结晶 ×2、上级元素结晶 ×3
//   a field in none of these: one line, 不参与任何计算
//
// Reads texts and writes none, so it runs no handler and may be called at any
// moment, held or not. It is made only when asked for; nothing keeps it up to
// date. `fields` must hold the catalogue's fields (a Calculator's store does).
std::string explain_field(const FieldStore& fields, Field field);

}  // namespace abacus
