#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cost_model/calculator.h"
#include "cost_model/catalogue.h"
#include "write_trace.h"

namespace abacus {
namespace {

using test_support::WriteTrace;

// The products whose last write comes from a ripple after their own clear,
// and the profit outputs, which the emptied inputs rewrite.
const std::set<std::string_view> kZeroAfterClear{
    "编辑框_上级元素结晶", "编辑框_专家HP",     "编辑框_专家MP",     "编辑框_达人HP",
    "编辑框_达人MP",       "编辑框_大师HP",     "编辑框_大师MP",     "编辑框_至尊HP",
    "编辑框_至尊MP",       "编辑框_天堂HP",     "编辑框_天堂MP",     "编辑框_天堂痊愈",
    "编辑框_初级蛋白油",   "编辑框_中级蛋白油", "编辑框_上级蛋白油", "编辑框_魔力结晶",
    "编辑框_下级生命",     "编辑框_中级生命",   "编辑框_下级魔力",   "编辑框_中级魔力",
    "编辑框_上级魔力",     "编辑框_特级魔力",   "编辑框_下级力量",   "编辑框_中级力量",
    "编辑框_上级力量",     "编辑框_特级力量",   "编辑框_下级智力",   "编辑框_中级智力",
    "编辑框_上级智力",     "编辑框_特级智力",   "编辑框_神圣祝福",   "编辑框_精神刺激",
    "编辑框_霸体护甲",     "编辑框_总售价",     "编辑框_1实际收益",  "编辑框_3实际收益",
    "编辑框_5实际收益",
};

// Fills every field, products and profit outputs included, with text of its
// own, as a long session might leave them.
void fill_every_field(FieldStore& fields) {
  int count = 0;
  for (const CatalogueEntry& entry : catalogue()) {
    fields.user_change(entry.name, std::to_string(++count) + ".5");
  }
}

void expect_cleared(const FieldStore& fields) {
  int zeros = 0;
  for (const CatalogueEntry& entry : catalogue()) {
    const bool zero = kZeroAfterClear.contains(entry.name);
    zeros += zero;
    EXPECT_EQ(fields.read(entry.name), zero ? "0" : "") << entry.name;
  }
  EXPECT_EQ(zeros, 37);
}

TEST(QuickClear, LeavesThirtySevenZerosAndFiftyOneEmptyFields) {
  Calculator calculator;
  fill_every_field(calculator.fields());
  calculator.quick_clear();
  expect_cleared(calculator.fields());
  // Not reset to "1": the quantity ends empty.
  EXPECT_EQ(calculator.fields().read("编辑框_数量"), "");
}

TEST(QuickClear, WritesTwoHundredSixtyEightTimesNestingFourDeep) {
  Calculator calculator;
  fill_every_field(calculator.fields());
  WriteTrace trace(calculator.fields());
  calculator.quick_clear();
  EXPECT_EQ(trace.writes.size(), 268u);
  int own_writes = 0;
  for (const test_support::ObservedWrite& write : trace.writes) own_writes += write.depth == 0;
  EXPECT_EQ(own_writes, 88);
  // The deepest write lands while four handlers run, e.g. the mushroom's,
  // the expert's, the adept's and the master's writing the supreme potion.
  EXPECT_EQ(trace.deepest_nesting(), 4);
}

TEST(QuickClear, ASecondClearGivesTheSameResult) {
  Calculator calculator;
  fill_every_field(calculator.fields());
  calculator.quick_clear();
  WriteTrace trace(calculator.fields());
  calculator.quick_clear();
  expect_cleared(calculator.fields());
  EXPECT_EQ(trace.writes.size(), 268u);
}

TEST(QuickClear, ClearsAFreshCalculatorTheSameWay) {
  Calculator calculator;
  calculator.quick_clear();
  expect_cleared(calculator.fields());
}

TEST(QuickClear, LeavingAZeroProductEmptiesItAndRipplesZerosOnwards) {
  Calculator calculator;
  FieldStore& fields = calculator.fields();
  calculator.quick_clear();
  WriteTrace trace(fields);
  fields.focus_lost("编辑框_专家HP");
  EXPECT_EQ(trace.writes, (std::vector<test_support::ObservedWrite>{{"编辑框_专家HP", ""},
                                                                    {"编辑框_达人HP", "0"},
                                                                    {"编辑框_大师HP", "0"},
                                                                    {"编辑框_至尊HP", "0"}}));
  // A read-only profit output keeps its "0".
  fields.focus_lost("编辑框_总售价");
  EXPECT_EQ(fields.read("编辑框_总售价"), "0");
}

}  // namespace
}  // namespace abacus
