#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <span>
#include <stdexcept>

#include "cost_model/catalogue.h"
#include "cost_model/field.h"
#include "cost_model/recipes.h"

namespace abacus {

// A field with a cost change handler and the products that handler
// recomputes, in order: exactly the products whose recipes name the field.
struct Trigger {
  static constexpr std::size_t kMaxProducts = 5;

  constexpr Trigger() = default;
  constexpr Trigger(Field field_read, std::initializer_list<Field> products_in_order)
      : field(field_read) {
    for (Field product : products_in_order) add(product);
  }

  constexpr void add(Field product) {
    if (product_count == kMaxProducts) throw std::length_error("a trigger recomputes up to five");
    product_slots[product_count++] = product;
  }

  constexpr std::span<const Field> products() const {
    return {product_slots.data(), product_count};
  }

  Field field;
  std::array<Field, kMaxProducts> product_slots{};
  std::size_t product_count = 0;
};

// Where a field goes into several recipes, the order its change recomputes
// them in, which is the order of the writes a change makes (a later product
// sees the earlier ones). Only these orders are written down: a field that
// one recipe reads recomputes just that product, and the build fails unless
// each list here holds exactly the products whose recipes read its field.
inline constexpr Trigger kRippleOrders[] = {
    {"编辑框_魔法珍珠", {"编辑框_魔力结晶", "编辑框_上级元素结晶"}},
    {"编辑框_天然奶酪", {"编辑框_专家MP", "编辑框_下级魔力"}},
    {"编辑框_营养蘑菇", {"编辑框_专家HP", "编辑框_下级生命"}},
    {"编辑框_粗蒜", {"编辑框_神秘世界", "编辑框_专家MP", "编辑框_下级智力"}},
    {"编辑框_蜂蜜", {"编辑框_专家HP", "编辑框_下级力量"}},
    {"编辑框_干燥的水仙花", {"编辑框_特级魔力", "编辑框_下级智力"}},
    {"编辑框_猛兽的利齿", {"编辑框_特级生命", "编辑框_下级力量"}},
    {"编辑框_辣椒", {"编辑框_神秘世界", "编辑框_达人MP"}},
    {"编辑框_鲸须", {"编辑框_至尊MP", "编辑框_上级魔力"}},
    {"编辑框_生命之息", {"编辑框_至尊HP", "编辑框_上级生命", "编辑框_天堂HP", "编辑框_天堂MP"}},
    {"编辑框_蜘蛛蘑菇", {"编辑框_大师MP", "编辑框_霸体护甲"}},
    {"编辑框_神之印章", {"编辑框_特级力量", "编辑框_神圣祝福", "编辑框_神灵庇佑"}},
    {"编辑框_黄金粉末", {"编辑框_特级智力", "编辑框_精神刺激"}},
    {"编辑框_百年野参", {"编辑框_天堂MP", "编辑框_天堂HP", "编辑框_神圣祝福"}},
    {"编辑框_金色小晶块",
     {"编辑框_神灵庇佑", "编辑框_神圣祝福", "编辑框_精神刺激", "编辑框_霸体护甲",
      "编辑框_天堂痊愈"}},
};

namespace trigger_derivation {

// Not constexpr on purpose: reaching one while the compiler derives the
// triggers fails the build, and the error names the broken rule.
void a_ripple_order_does_not_hold_exactly_the_products_that_read_its_field();
void a_field_read_by_several_recipes_has_no_ripple_order();
void a_ripple_order_is_for_a_field_that_fewer_than_two_recipes_read();

constexpr std::size_t fields_read_by(std::span<const Recipe> recipes) {
  std::size_t count = 0;
  for (FieldIndex field = 0; field < kCatalogue.size(); ++field) {
    count += reader_count(recipes, field) > 0 ? 1 : 0;
  }
  return count;
}

// Whether `product` is made by one of `recipes` that reads `field`.
constexpr bool made_from(std::span<const Recipe> recipes, Field product, FieldIndex field) {
  for (const Recipe& recipe : recipes) {
    if (recipe.product == product && recipe.reads(field)) return true;
  }
  return false;
}

constexpr bool holds_exactly_the_readers(std::span<const Recipe> recipes, const Trigger& order) {
  const FieldIndex field = order.field.index();
  if (order.products().size() != reader_count(recipes, field)) return false;
  for (const Field product : order.products()) {
    if (!made_from(recipes, product, field)) return false;
    std::size_t times = 0;
    for (const Field listed : order.products()) times += listed == product ? 1 : 0;
    if (times != 1) return false;
  }
  return true;
}

// The triggers of `Recipes` (an array of Recipe) with the ripple orders of
// `RippleOrders` (an array of Trigger). Tables of their own let a test show
// each rule stopping the build.
template <const auto& Recipes, const auto& RippleOrders>
consteval std::array<Trigger, fields_read_by(Recipes)> derive() {
  for (const Trigger& order : RippleOrders) {
    if (reader_count(Recipes, order.field.index()) < 2) {
      a_ripple_order_is_for_a_field_that_fewer_than_two_recipes_read();
    }
    if (!holds_exactly_the_readers(Recipes, order)) {
      a_ripple_order_does_not_hold_exactly_the_products_that_read_its_field();
    }
  }
  std::array<Trigger, fields_read_by(Recipes)> triggers{};
  std::size_t next = 0;
  for (FieldIndex field = 0; field < kCatalogue.size(); ++field) {
    const std::size_t readers = reader_count(Recipes, field);
    if (readers == 0) continue;
    if (const std::size_t order = row_index_of(RippleOrders, &Trigger::field, field);
        order < std::size(RippleOrders)) {
      triggers[next++] = RippleOrders[order];
      continue;
    }
    if (readers > 1) a_field_read_by_several_recipes_has_no_ripple_order();
    Trigger& trigger = triggers[next++];
    trigger.field = Field::at(field);
    for (const Recipe& recipe : Recipes) {
      if (recipe.reads(field)) trigger.add(recipe.product);
    }
  }
  return triggers;
}

}  // namespace trigger_derivation

// Every field whose change recomputes products, in catalogue order, with
// those products in the order they are recomputed.
inline constexpr auto kCostTriggers = trigger_derivation::derive<kRecipes, kRippleOrders>();

constexpr std::span<const Trigger> cost_triggers() {
  return kCostTriggers;
}

}  // namespace abacus
