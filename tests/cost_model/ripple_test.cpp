/*
 * Drives a Calculator's FieldStore through player edits, program writes and focus loss, recording
 * each resulting write with WriteTrace. The tests check which product fields are rewritten, in
 * what order and with what text. Every test starts from a fresh calculator. Edits made before the
 * trace is attached go unrecorded. The ripple runs depth first: each product's own products are
 * rewritten before the next product in its field's list, so a product reached along two paths is
 * written twice.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cost_model/calculator.h"
#include "write_trace.h"

namespace abacus {
namespace {

using test_support::ObservedWrite;
using test_support::WriteTrace;
using Writes = std::vector<ObservedWrite>;

// One row of the ripple table: the setup edits, one change, and the exact writes that change must
// cause.
struct RippleCase {
  std::string_view name;
  // Player edits made first, whose writes are not checked.
  std::vector<std::pair<std::string_view, std::string_view>> before;
  std::string_view field;
  std::string_view typed;
  // ObservedWrite equality ignores depth, so only field names and texts are compared, in order.
  Writes expected;  // the player's own change first, then the ripple in order
};

// Each row starts from a fresh calculator: every field empty, quantity "1".
const RippleCase kRipples[] = {
    {"magic pearl feeds two products",
     {},
     "编辑框_魔法珍珠",
     "5",
     {{"编辑框_魔法珍珠", "5"}, {"编辑框_魔力结晶", "10"}, {"编辑框_上级元素结晶", "15"}}},
    {"breath of life ripples depth first",
     {},
     "编辑框_生命之息",
     "1",
     {{"编辑框_生命之息", "1"},
      {"编辑框_至尊HP", "2"},
      {"编辑框_上级生命", "2"},
      {"编辑框_特级生命", "2"},
      {"编辑框_天堂HP", "10"},
      {"编辑框_天堂痊愈", "10"},
      {"编辑框_天堂MP", "10"},
      {"编辑框_天堂痊愈", "20"}}},
    {"a later product of the list sees the earlier one's ripple",
     {{"编辑框_生命之息", "1"}},
     "编辑框_百年野参",
     "2",
     {{"编辑框_百年野参", "2"},
      {"编辑框_天堂MP", "30"},
      {"编辑框_天堂痊愈", "40"},
      {"编辑框_天堂HP", "30"},
      {"编辑框_天堂痊愈", "60"},
      {"编辑框_神圣祝福", "4"}}},
    {"black acorn continues the life chain",
     {{"编辑框_生命之息", "1"}, {"编辑框_百年野参", "2"}},
     "编辑框_黑橡果",
     "1",
     {{"编辑框_黑橡果", "1"},
      {"编辑框_中级生命", "2"},
      {"编辑框_上级生命", "4"},
      {"编辑框_特级生命", "4"}}},
    {"a mushroom runs two four-field chains one after the other",
     {},
     "编辑框_营养蘑菇",
     "1",
     {{"编辑框_营养蘑菇", "1"},
      {"编辑框_专家HP", "2"},
      {"编辑框_达人HP", "2"},
      {"编辑框_大师HP", "2"},
      {"编辑框_至尊HP", "2"},
      {"编辑框_下级生命", "2"},
      {"编辑框_中级生命", "2"},
      {"编辑框_上级生命", "2"},
      {"编辑框_特级生命", "2"}}},
    {"a fang feeds a final product, then a whole chain",
     {},
     "编辑框_猛兽的利齿",
     "1",
     {{"编辑框_猛兽的利齿", "1"},
      {"编辑框_特级生命", "10"},
      {"编辑框_下级力量", "2"},
      {"编辑框_中级力量", "2"},
      {"编辑框_上级力量", "2"},
      {"编辑框_特级力量", "2"}}},
    {"white magic product",
     {},
     "编辑框_白色魔力产物",
     "3",
     {{"编辑框_白色魔力产物", "3"}, {"编辑框_神灵庇佑", "3"}}},
    {"white crystal ripples to the superior oil",
     {},
     "编辑框_白色小晶块",
     "2",
     {{"编辑框_白色小晶块", "2"}, {"编辑框_中级蛋白油", "10"}, {"编辑框_上级蛋白油", "10"}}},
    {"gold crystal, the widest trigger",
     {},
     "编辑框_金色小晶块",
     "1",
     {{"编辑框_金色小晶块", "1"},
      {"编辑框_神灵庇佑", "10"},
      {"编辑框_神圣祝福", "5"},
      {"编辑框_精神刺激", "5"},
      {"编辑框_霸体护甲", "5"},
      {"编辑框_天堂痊愈", "10"}}},
    {"an inert material changes nothing else",
     {},
     "编辑框_鹳的翅膀",
     "7",
     {{"编辑框_鹳的翅膀", "7"}}},
    {"a final product typed over changes nothing else",
     {},
     "编辑框_魔力结晶",
     "7",
     {{"编辑框_魔力结晶", "7"}}},
    {"an intermediate product typed over ripples its text onwards",
     {},
     "编辑框_天堂HP",
     "abc",
     {{"编辑框_天堂HP", "abc"}, {"编辑框_天堂痊愈", "0"}}},
    {"a product may show more than a player could type",
     {{"编辑框_璀璨玫瑰", "999999"}},
     "编辑框_魔法珍珠",
     "999999",
     {{"编辑框_魔法珍珠", "999999"},
      {"编辑框_魔力结晶", "3999996"},
      {"编辑框_上级元素结晶", "2999997"}}},
    {"the hawk-eye potion",
     {{"编辑框_黑色魔力产物", "2.5"}},
     "编辑框_锐眼药剂",
     "1",
     {{"编辑框_锐眼药剂", "1"}, {"编辑框_鹰眼药水", "3.5"}}},
};

// The setup edits run before the trace exists, so each row compares only the writes caused by its
// own change.
TEST(Ripple, EachChangeWritesItsProductsInRippleOrder) {
  for (const RippleCase& row : kRipples) {
    SCOPED_TRACE(row.name);
    Calculator calculator;
    FieldStore& fields = calculator.fields();
    for (const auto& [field, text] : row.before) fields.user_change(field, text);
    WriteTrace trace(fields);
    fields.user_change(row.field, row.typed);
    EXPECT_EQ(trace.writes, row.expected);
  }
}

// Each keystroke is a separate user_change and recomputes on its own. The crystal shows twice the
// pearl: 1 gives 2, 12 gives 24, and the empty text counts as 0.
TEST(Ripple, TypingEachCharacterRecomputesAgain) {
  Calculator calculator;
  FieldStore& fields = calculator.fields();
  WriteTrace trace(fields);
  fields.user_change("编辑框_魔法珍珠", "1");
  fields.user_change("编辑框_魔法珍珠", "12");
  fields.user_change("编辑框_魔法珍珠", "1");
  fields.user_change("编辑框_魔法珍珠", "");
  std::vector<std::string> crystal;
  for (const ObservedWrite& write : trace.writes) {
    if (write.field == "编辑框_魔力结晶") crystal.push_back(write.text);
  }
  EXPECT_EQ(crystal, (std::vector<std::string>{"2", "24", "2", "0"}));
}

// A program write ripples the same way a player's change does, and the whole chain is recomputed
// before write returns.
TEST(Ripple, AProgramWriteRipplesLikeAPlayersChange) {
  Calculator calculator;
  FieldStore& fields = calculator.fields();
  fields.write("编辑框_营养蘑菇", "1");
  fields.write("编辑框_亮丽的郁金香", "3");
  // The write has returned, so the whole chain is already rewritten.
  EXPECT_EQ(fields.read("编辑框_下级生命"), "8");
  EXPECT_EQ(fields.read("编辑框_中级生命"), "8");
  EXPECT_EQ(fields.read("编辑框_上级生命"), "8");
  EXPECT_EQ(fields.read("编辑框_特级生命"), "8");
}

// Leaving the field tidies "05" to "5". That tidying is itself a write and ripples to both
// products: 10 and 15. A second focus_lost finds the text already tidy and writes nothing.
TEST(Ripple, LeavingAFieldRipplesOnlyWhenItsTextIsTidied) {
  Calculator calculator;
  FieldStore& fields = calculator.fields();
  fields.user_change("编辑框_魔法珍珠", "05");
  WriteTrace trace(fields);
  fields.focus_lost("编辑框_魔法珍珠");
  EXPECT_EQ(
      trace.writes,
      (Writes{{"编辑框_魔法珍珠", "5"}, {"编辑框_魔力结晶", "10"}, {"编辑框_上级元素结晶", "15"}}));
  trace.writes.clear();
  fields.focus_lost("编辑框_魔法珍珠");
  EXPECT_TRUE(trace.writes.empty());
}

// "abc" counts as 0, so the crystal gets its 2 from the single rose alone. Emptying the text on
// leaving still ripples, rewriting both products with the same values as before.
TEST(Ripple, PastedTextThatIsNotANumberCountsAsZeroAndIsEmptiedOnLeaving) {
  Calculator calculator;
  FieldStore& fields = calculator.fields();
  fields.user_change("编辑框_璀璨玫瑰", "1");
  fields.user_change("编辑框_魔法珍珠", "abc");
  EXPECT_EQ(fields.read("编辑框_魔力结晶"), "2");
  WriteTrace trace(fields);
  fields.focus_lost("编辑框_魔法珍珠");
  EXPECT_EQ(
      trace.writes,
      (Writes{{"编辑框_魔法珍珠", ""}, {"编辑框_魔力结晶", "2"}, {"编辑框_上级元素结晶", "0"}}));
}

// Construction must leave every field at its initial text without running a handler. The store
// holds 88 fields, all empty except 编辑框_数量, which shows "1".
TEST(Ripple, StartUpRunsNoHandler) {
  Calculator calculator;
  const FieldStore& fields = calculator.fields();
  EXPECT_FALSE(fields.held());
  EXPECT_EQ(fields.handler_depth(), 0);
  EXPECT_EQ(fields.size(), 88u);
  for (FieldIndex field = 0; field < fields.size(); ++field) {
    const std::string_view name = fields.definition(field).name;
    EXPECT_EQ(fields.read(field), name == "编辑框_数量" ? "1" : "") << name;
  }
}

}  // namespace
}  // namespace abacus
