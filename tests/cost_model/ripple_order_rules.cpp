// Compiled, never run, by the RippleOrders.* tests. As it stands its ripple
// orders fit its recipes and the triggers derive; each ABACUS_RIPPLE_ORDER_*
// setting breaks one rule of the derivation, and the build must stop at that
// rule's name.
#include "cost_model/triggers.h"

namespace abacus {
namespace {

// 魔法珍珠 and 天然奶酪 go into two recipes each; every other ingredient into
// one.
constexpr Recipe kRecipesUnderTest[] = {
    {"编辑框_魔力结晶", {{"编辑框_魔法珍珠", 2}, {"编辑框_璀璨玫瑰", 2}}},
    {"编辑框_上级元素结晶", {{"编辑框_魔法珍珠", 3}, {"编辑框_下级元素结晶", 20}}},
    {"编辑框_专家HP", {{"编辑框_营养蘑菇", 2}, {"编辑框_蜂蜜", 2}}},
    {"编辑框_专家MP", {{"编辑框_天然奶酪", 2}, {"编辑框_粗蒜", 2}}},
    {"编辑框_下级魔力", {{"编辑框_香霉菌", 2}, {"编辑框_天然奶酪", 2}}},
};

constexpr Trigger kRippleOrdersUnderTest[] = {
#if defined(ABACUS_RIPPLE_ORDER_MISSES_A_READER)
    {"编辑框_魔法珍珠", {"编辑框_魔力结晶"}},
#elif defined(ABACUS_RIPPLE_ORDER_NAMES_A_PRODUCT_THAT_DOES_NOT_READ_ITS_FIELD)
    {"编辑框_魔法珍珠", {"编辑框_魔力结晶", "编辑框_专家HP"}},
#elif !defined(ABACUS_RIPPLE_ORDER_LEFT_OUT)
    {"编辑框_魔法珍珠", {"编辑框_魔力结晶", "编辑框_上级元素结晶"}},
#endif
    {"编辑框_天然奶酪", {"编辑框_专家MP", "编辑框_下级魔力"}},
#ifdef ABACUS_RIPPLE_ORDER_FOR_A_FIELD_ONE_RECIPE_READS
    {"编辑框_营养蘑菇", {"编辑框_专家HP"}},
#endif
};

constexpr auto kTriggersUnderTest =
    trigger_derivation::derive<kRecipesUnderTest, kRippleOrdersUnderTest>();
static_assert(kTriggersUnderTest.size() == 8, "eight fields go into the recipes above");

}  // namespace
}  // namespace abacus
