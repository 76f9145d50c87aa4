// Compiled, never run, by two tests: as it stands the recipe below must
// build; with ABACUS_MISSPELT_FIELD_NAME one ingredient is spelt with 結 for
// 结, and the build must stop in the lookup of that name.
#include "cost_model/recipes.h"

#ifdef ABACUS_MISSPELT_FIELD_NAME
#define ABACUS_CRYSTAL_NAME "编辑框_魔力結晶"
#else
#define ABACUS_CRYSTAL_NAME "编辑框_魔力结晶"
#endif

namespace abacus {

constexpr Recipe kCheckedRecipe{"编辑框_上级元素结晶",
                                {{ABACUS_CRYSTAL_NAME, 2}, {"编辑框_魔法珍珠", 3}}};
static_assert(kCheckedRecipe.terms().size() == 2);

}  // namespace abacus
