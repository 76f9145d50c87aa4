#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <stdexcept>

#include "cost_model/field.h"

namespace abacus {

// One term of a recipe: the quantity times the number in the ingredient field.
struct RecipeTerm {
  Field ingredient;
  double quantity;
};

// A product field and the terms that add up to its cost, in the order they
// are added.
struct Recipe {
  static constexpr std::size_t kMaxTerms = 3;

  constexpr Recipe(Field product_field, std::initializer_list<RecipeTerm> terms_in_order)
      : product(product_field), term_count(terms_in_order.size()) {
    if (terms_in_order.size() == 0 || terms_in_order.size() > kMaxTerms) {
      throw std::length_error("a recipe has one to three terms");
    }
    std::size_t slot = 0;
    for (const RecipeTerm& term : terms_in_order) term_slots[slot++] = term;
  }

  constexpr std::span<const RecipeTerm> terms() const { return {term_slots.data(), term_count}; }

  constexpr bool reads(FieldIndex field) const {
    for (const RecipeTerm& term : terms()) {
      if (term.ingredient.index() == field) return true;
    }
    return false;
  }

  Field product;
  std::array<RecipeTerm, kMaxTerms> term_slots{};
  std::size_t term_count;
};

// Every product's cost as the game's alchemy trade makes it: the terms in the
// order they are added, which fixes how the sum rounds.
inline constexpr Recipe kRecipes[] = {
    {"编辑框_上级元素结晶", {{"编辑框_魔法珍珠", 3}, {"编辑框_下级元素结晶", 20}}},
    {"编辑框_专家HP", {{"编辑框_营养蘑菇", 2}, {"编辑框_蜂蜜", 2}}},
    {"编辑框_专家MP", {{"编辑框_天然奶酪", 2}, {"编辑框_粗蒜", 2}}},
    {"编辑框_达人HP", {{"编辑框_专家HP", 1}, {"编辑框_野山参", 2}}},
    {"编辑框_达人MP", {{"编辑框_专家MP", 1}, {"编辑框_辣椒", 2}}},
    {"编辑框_大师HP", {{"编辑框_达人HP", 1}, {"编辑框_白萝卜", 3}}},
    {"编辑框_大师MP", {{"编辑框_达人MP", 1}, {"编辑框_蜘蛛蘑菇", 2}}},
    {"编辑框_至尊HP", {{"编辑框_大师HP", 1}, {"编辑框_生命之息", 2}}},
    {"编辑框_至尊MP", {{"编辑框_大师MP", 1}, {"编辑框_鲸须", 2}}},
    {"编辑框_天堂HP",
     {{"编辑框_生命之息", 10}, {"编辑框_百年野参", 10}, {"编辑框_红色魔力产物", 1}}},
    {"编辑框_天堂MP",
     {{"编辑框_生命之息", 10}, {"编辑框_百年野参", 10}, {"编辑框_蓝色魔力产物", 1}}},
    {"编辑框_天堂痊愈", {{"编辑框_天堂MP", 1}, {"编辑框_天堂HP", 1}, {"编辑框_金色小晶块", 10}}},
    {"编辑框_初级蛋白油", {{"编辑框_厚实的肉块", 2}, {"编辑框_蓝色小晶块", 5}}},
    {"编辑框_中级蛋白油", {{"编辑框_初级蛋白油", 1}, {"编辑框_白色小晶块", 5}}},
    {"编辑框_上级蛋白油", {{"编辑框_中级蛋白油", 1}, {"编辑框_红色小晶块", 5}}},
    {"编辑框_魔力结晶", {{"编辑框_魔法珍珠", 2}, {"编辑框_璀璨玫瑰", 2}}},
    {"编辑框_下级生命", {{"编辑框_营养蘑菇", 2}, {"编辑框_亮丽的郁金香", 2}}},
    {"编辑框_中级生命", {{"编辑框_下级生命", 1}, {"编辑框_黑橡果", 2}}},
    {"编辑框_上级生命", {{"编辑框_中级生命", 1}, {"编辑框_生命之息", 2}}},
    {"编辑框_特级生命", {{"编辑框_上级生命", 1}, {"编辑框_猛兽的利齿", 10}}},
    {"编辑框_下级魔力", {{"编辑框_香霉菌", 2}, {"编辑框_天然奶酪", 2}}},
    {"编辑框_中级魔力", {{"编辑框_下级魔力", 1}, {"编辑框_木瓜", 2}}},
    {"编辑框_上级魔力", {{"编辑框_中级魔力", 1}, {"编辑框_鲸须", 2}}},
    {"编辑框_特级魔力", {{"编辑框_上级魔力", 1}, {"编辑框_干燥的水仙花", 5}}},
    {"编辑框_下级力量", {{"编辑框_猛兽的利齿", 2}, {"编辑框_蜂蜜", 2}}},
    {"编辑框_中级力量", {{"编辑框_下级力量", 1}, {"编辑框_怪兽的角", 2}}},
    {"编辑框_上级力量", {{"编辑框_中级力量", 1}, {"编辑框_龙之心", 2}}},
    {"编辑框_特级力量", {{"编辑框_上级力量", 1}, {"编辑框_神之印章", 2}}},
    {"编辑框_下级智力", {{"编辑框_干燥的水仙花", 2}, {"编辑框_粗蒜", 2}}},
    {"编辑框_中级智力", {{"编辑框_下级智力", 1}, {"编辑框_五彩珊瑚碎片", 2}}},
    {"编辑框_上级智力", {{"编辑框_中级智力", 1}, {"编辑框_香瓜", 2}}},
    {"编辑框_特级智力", {{"编辑框_上级智力", 1}, {"编辑框_黄金粉末", 2}}},
    {"编辑框_神圣祝福", {{"编辑框_神之印章", 1}, {"编辑框_金色小晶块", 5}, {"编辑框_百年野参", 2}}},
    {"编辑框_精神刺激",
     {{"编辑框_金色小晶块", 5}, {"编辑框_黄金粉末", 5}, {"编辑框_强韧的灵魂精髓", 1}}},
    {"编辑框_霸体护甲", {{"编辑框_海龟壳", 2}, {"编辑框_蜘蛛蘑菇", 3}, {"编辑框_金色小晶块", 5}}},
    {"编辑框_神灵庇佑",
     {{"编辑框_神之印章", 5}, {"编辑框_金色小晶块", 10}, {"编辑框_白色魔力产物", 1}}},
    {"编辑框_神秘世界", {{"编辑框_辣椒", 2}, {"编辑框_粗蒜", 2}}},
    {"编辑框_鹰眼药水", {{"编辑框_锐眼药剂", 1}, {"编辑框_黑色魔力产物", 1}}},
};

// The 38 recipes.
constexpr std::span<const Recipe> recipes() {
  return kRecipes;
}

// How many of `recipes` read `field`.
constexpr std::size_t reader_count(std::span<const Recipe> recipes, FieldIndex field) {
  std::size_t count = 0;
  for (const Recipe& recipe : recipes) count += recipe.reads(field) ? 1 : 0;
  return count;
}

// The index in recipes() of the recipe of `product`, or recipes().size() for
// a field that no recipe writes.
constexpr std::size_t recipe_index_of(FieldIndex product) {
  return row_index_of(kRecipes, &Recipe::product, product);
}

// The recipe of `product`, or nullptr for a field that no recipe writes.
constexpr const Recipe* find_recipe(Field product) {
  const std::size_t index = recipe_index_of(product.index());
  return index < recipes().size() ? &recipes()[index] : nullptr;
}

}  // namespace abacus
