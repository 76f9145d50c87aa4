#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "cost_model/calculator.h"

namespace abacus {
namespace {

// The recipes written out once more, independently of the program's tables,
// each with the cost its ingredients give at the prices below. The prices are
// far enough apart that every quantity shows in the cost on its own
// (q1 * 1000003 + q2 * 1009 + q3 * 7, every quantity at most 20), so a
// quantity, an ingredient or a term that is wrong or missing in the program's
// tables changes the text.
constexpr std::array<std::int64_t, 3> kPrices{1000003, 1009, 7};

struct Term {
  std::string_view ingredient;
  int quantity;
};

struct RecipeRow {
  std::string_view product;
  std::array<Term, 3> terms;  // a two-term recipe leaves the third empty
  std::string_view cost;
};

const RecipeRow kRecipes[] = {
    {"编辑框_上级元素结晶", {{{"编辑框_魔法珍珠", 3}, {"编辑框_下级元素结晶", 20}}}, "3020189"},
    {"编辑框_专家HP", {{{"编辑框_营养蘑菇", 2}, {"编辑框_蜂蜜", 2}}}, "2002024"},
    {"编辑框_专家MP", {{{"编辑框_天然奶酪", 2}, {"编辑框_粗蒜", 2}}}, "2002024"},
    {"编辑框_达人HP", {{{"编辑框_专家HP", 1}, {"编辑框_野山参", 2}}}, "1002021"},
    {"编辑框_达人MP", {{{"编辑框_专家MP", 1}, {"编辑框_辣椒", 2}}}, "1002021"},
    {"编辑框_大师HP", {{{"编辑框_达人HP", 1}, {"编辑框_白萝卜", 3}}}, "1003030"},
    {"编辑框_大师MP", {{{"编辑框_达人MP", 1}, {"编辑框_蜘蛛蘑菇", 2}}}, "1002021"},
    {"编辑框_至尊HP", {{{"编辑框_大师HP", 1}, {"编辑框_生命之息", 2}}}, "1002021"},
    {"编辑框_至尊MP", {{{"编辑框_大师MP", 1}, {"编辑框_鲸须", 2}}}, "1002021"},
    {"编辑框_天堂HP",
     {{{"编辑框_生命之息", 10}, {"编辑框_百年野参", 10}, {"编辑框_红色魔力产物", 1}}},
     "10010127"},
    {"编辑框_天堂MP",
     {{{"编辑框_生命之息", 10}, {"编辑框_百年野参", 10}, {"编辑框_蓝色魔力产物", 1}}},
     "10010127"},
    {"编辑框_天堂痊愈",
     {{{"编辑框_天堂MP", 1}, {"编辑框_天堂HP", 1}, {"编辑框_金色小晶块", 10}}},
     "1001082"},
    {"编辑框_初级蛋白油", {{{"编辑框_厚实的肉块", 2}, {"编辑框_蓝色小晶块", 5}}}, "2005051"},
    {"编辑框_中级蛋白油", {{{"编辑框_初级蛋白油", 1}, {"编辑框_白色小晶块", 5}}}, "1005048"},
    {"编辑框_上级蛋白油", {{{"编辑框_中级蛋白油", 1}, {"编辑框_红色小晶块", 5}}}, "1005048"},
    {"编辑框_魔力结晶", {{{"编辑框_魔法珍珠", 2}, {"编辑框_璀璨玫瑰", 2}}}, "2002024"},
    {"编辑框_下级生命", {{{"编辑框_营养蘑菇", 2}, {"编辑框_亮丽的郁金香", 2}}}, "2002024"},
    {"编辑框_中级生命", {{{"编辑框_下级生命", 1}, {"编辑框_黑橡果", 2}}}, "1002021"},
    {"编辑框_上级生命", {{{"编辑框_中级生命", 1}, {"编辑框_生命之息", 2}}}, "1002021"},
    {"编辑框_特级生命", {{{"编辑框_上级生命", 1}, {"编辑框_猛兽的利齿", 10}}}, "1010093"},
    {"编辑框_下级魔力", {{{"编辑框_香霉菌", 2}, {"编辑框_天然奶酪", 2}}}, "2002024"},
    {"编辑框_中级魔力", {{{"编辑框_下级魔力", 1}, {"编辑框_木瓜", 2}}}, "1002021"},
    {"编辑框_上级魔力", {{{"编辑框_中级魔力", 1}, {"编辑框_鲸须", 2}}}, "1002021"},
    {"编辑框_特级魔力", {{{"编辑框_上级魔力", 1}, {"编辑框_干燥的水仙花", 5}}}, "1005048"},
    {"编辑框_下级力量", {{{"编辑框_猛兽的利齿", 2}, {"编辑框_蜂蜜", 2}}}, "2002024"},
    {"编辑框_中级力量", {{{"编辑框_下级力量", 1}, {"编辑框_怪兽的角", 2}}}, "1002021"},
    {"编辑框_上级力量", {{{"编辑框_中级力量", 1}, {"编辑框_龙之心", 2}}}, "1002021"},
    {"编辑框_特级力量", {{{"编辑框_上级力量", 1}, {"编辑框_神之印章", 2}}}, "1002021"},
    {"编辑框_下级智力", {{{"编辑框_干燥的水仙花", 2}, {"编辑框_粗蒜", 2}}}, "2002024"},
    {"编辑框_中级智力", {{{"编辑框_下级智力", 1}, {"编辑框_五彩珊瑚碎片", 2}}}, "1002021"},
    {"编辑框_上级智力", {{{"编辑框_中级智力", 1}, {"编辑框_香瓜", 2}}}, "1002021"},
    {"编辑框_特级智力", {{{"编辑框_上级智力", 1}, {"编辑框_黄金粉末", 2}}}, "1002021"},
    {"编辑框_神圣祝福",
     {{{"编辑框_神之印章", 1}, {"编辑框_金色小晶块", 5}, {"编辑框_百年野参", 2}}},
     "1005062"},
    {"编辑框_精神刺激",
     {{{"编辑框_金色小晶块", 5}, {"编辑框_黄金粉末", 5}, {"编辑框_强韧的灵魂精髓", 1}}},
     "5005067"},
    {"编辑框_霸体护甲",
     {{{"编辑框_海龟壳", 2}, {"编辑框_蜘蛛蘑菇", 3}, {"编辑框_金色小晶块", 5}}},
     "2003068"},
    {"编辑框_神灵庇佑",
     {{{"编辑框_神之印章", 5}, {"编辑框_金色小晶块", 10}, {"编辑框_白色魔力产物", 1}}},
     "5010112"},
    {"编辑框_神秘世界", {{{"编辑框_辣椒", 2}, {"编辑框_粗蒜", 2}}}, "2002024"},
    {"编辑框_鹰眼药水", {{{"编辑框_锐眼药剂", 1}, {"编辑框_黑色魔力产物", 1}}}, "1001012"},
};

// Each three-term recipe twice, with prices that make the order and the width
// of the sum show. The cost is (t1 + t2) + t3, the partial sum kept with a
// 64-bit significand and only the end rounded to a double.
//
// "3.75": t1 = 10 * 2^52 and t3 = -t1, t2 = 3.75. A double next to t1 steps by
// 8, so a partial sum rounded to a double would lose t2 and give "0"; with a
// 64-bit significand it steps by 1/256 and keeps t2 exactly.
//
// "0": t1 = 5 * 2^67 and t3 = -t1, t2 = the middle quantity (price 1, at most
// 20). Even with a 64-bit significand t1 + t2 steps by 64 there and drops t2,
// so the sum is 0; adding t1 and t3 first would show t2.
struct ExtendedSumRow {
  std::string_view product;
  std::array<std::string_view, 3> prices;  // in the order of the terms
  std::string_view cost;
};

const ExtendedSumRow kExtendedSums[] = {
    {"编辑框_天堂HP", {"4503599627370496", "0.375", "-45035996273704960"}, "3.75"},
    {"编辑框_天堂HP", {"73786976294838206464", "1", "-737869762948382064640"}, "0"},
    {"编辑框_天堂MP", {"4503599627370496", "0.375", "-45035996273704960"}, "3.75"},
    {"编辑框_天堂MP", {"73786976294838206464", "1", "-737869762948382064640"}, "0"},
    {"编辑框_天堂痊愈", {"45035996273704960", "3.75", "-4503599627370496"}, "3.75"},
    {"编辑框_天堂痊愈", {"737869762948382064640", "1", "-73786976294838206464"}, "0"},
    {"编辑框_神圣祝福", {"45035996273704960", "0.75", "-22517998136852480"}, "3.75"},
    {"编辑框_神圣祝福", {"737869762948382064640", "1", "-368934881474191032320"}, "0"},
    {"编辑框_精神刺激", {"9007199254740992", "0.75", "-45035996273704960"}, "3.75"},
    {"编辑框_精神刺激", {"147573952589676412928", "1", "-737869762948382064640"}, "0"},
    {"编辑框_霸体护甲", {"22517998136852480", "1.25", "-9007199254740992"}, "3.75"},
    {"编辑框_霸体护甲", {"368934881474191032320", "1", "-147573952589676412928"}, "0"},
    {"编辑框_神灵庇佑", {"9007199254740992", "0.375", "-45035996273704960"}, "3.75"},
    {"编辑框_神灵庇佑", {"147573952589676412928", "1", "-737869762948382064640"}, "0"},
};

const RecipeRow& recipe_row(std::string_view product) {
  for (const RecipeRow& row : kRecipes) {
    if (row.product == product) return row;
  }
  throw std::out_of_range(std::string(product));
}

// The costs above were worked out apart from the program; this checks each
// against the quantities it lists, so a slip in the table itself shows here.
TEST(RecipeContents, TheTableIsAllThirtyEightProductsWithTheirCostsWorkedOut) {
  ASSERT_EQ(std::size(kRecipes), 38u);
  for (const RecipeRow& row : kRecipes) {
    std::int64_t cost = 0;
    for (std::size_t term = 0; term < row.terms.size(); ++term) {
      cost += row.terms[term].quantity * kPrices[term];
    }
    EXPECT_EQ(std::to_string(cost), row.cost) << row.product;
  }
}

// A fresh calculator for each product: its ingredients' prices are typed in
// (an intermediate ingredient written into its field as a player may), every
// other field stays empty, and the product shows the worked-out cost.
TEST(RecipeContents, EveryProductShowsItsIngredientsTimesTheirQuantities) {
  for (const RecipeRow& row : kRecipes) {
    Calculator calculator;
    FieldStore& fields = calculator.fields();
    for (std::size_t term = 0; term < row.terms.size(); ++term) {
      if (row.terms[term].quantity == 0) continue;
      fields.user_change(row.terms[term].ingredient, std::to_string(kPrices[term]));
    }
    EXPECT_EQ(fields.read(row.product), row.cost) << row.product;
  }
}

TEST(RecipeContents, ThreeTermSumsAddInOrderWithAnExtendedPartialSum) {
  for (const ExtendedSumRow& row : kExtendedSums) {
    const RecipeRow& recipe = recipe_row(row.product);
    Calculator calculator;
    FieldStore& fields = calculator.fields();
    for (std::size_t term = 0; term < row.prices.size(); ++term) {
      fields.user_change(recipe.terms[term].ingredient, row.prices[term]);
    }
    EXPECT_EQ(fields.read(row.product), row.cost) << row.product << " with " << row.prices[0]
                                                  << ", " << row.prices[1] << ", " << row.prices[2];
  }
}

}  // namespace
}  // namespace abacus
