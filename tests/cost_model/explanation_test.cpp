#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cost_model/calculator.h"
#include "cost_model/catalogue.h"
#include "cost_model/explanation.h"
#include "cost_model/recipes.h"
#include "cost_model/triggers.h"
#include "write_trace.h"

namespace abacus {
namespace {

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

std::string joined(const std::vector<std::string>& items, std::string_view separator) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : std::string(separator)) + item;
  return text;
}

std::string label(std::string_view field) {
  std::string text(catalogue_entry(field).label);
  if (text.ends_with(":")) text.pop_back();
  return text;
}

std::string whole(double quantity) {
  return std::to_string(static_cast<int>(quantity));
}

// Walks the tables on its own: each product's terms from the recipe table,
// each ingredient's products from the trigger table with its quantity looked
// up in the recipe that names it, the profit tool's from what it computes.
TEST(Explanation, EveryFieldShowsItsRecipeAndWhereItGoesAsTheTablesSay) {
  std::map<std::string_view, const Recipe*> recipe_of;
  std::map<std::string_view, std::map<std::string_view, double>> quantity_in;
  for (const Recipe& recipe : recipes()) {
    recipe_of[recipe.product] = &recipe;
    for (const RecipeTerm& term : recipe.terms()) {
      quantity_in[term.ingredient][recipe.product] = term.quantity;
    }
  }
  std::map<std::string_view, std::vector<std::string>> uses;
  for (const Trigger& trigger : cost_triggers()) {
    for (std::string_view product : trigger.products()) {
      ASSERT_TRUE(quantity_in[trigger.field].contains(product)) << trigger.field << product;
      uses[trigger.field].push_back(label(product) + " ×" +
                                    whole(quantity_in[trigger.field][product]));
    }
    EXPECT_EQ(uses[trigger.field].size(), quantity_in[trigger.field].size()) << trigger.field;
  }
  const std::vector<std::string> every_output{"总售价", "扣百分之五手续费后实际收益",
                                              "扣百分之三手续费后实际收益",
                                              "扣百分之一手续费后实际收益"};
  uses["编辑框_数量"] = every_output;
  uses["编辑框_售价"] = every_output;
  uses["编辑框_单个成本"] = {every_output.begin() + 1, every_output.end()};

  Calculator calculator;
  std::map<std::string, int> shapes;
  for (const CatalogueEntry& entry : catalogue()) {
    SCOPED_TRACE(entry.name);
    const std::vector<std::string> lines =
        lines_of(explain_field(calculator.fields(), entry.field));
    std::size_t line = 0;
    if (recipe_of.contains(entry.name)) {
      std::vector<std::string> terms;
      for (const RecipeTerm& term : recipe_of[entry.name]->terms()) {
        terms.push_back(whole(term.quantity) + " × " + label(term.ingredient));
      }
      ASSERT_GE(lines.size(), 3u);
      EXPECT_EQ(lines[0], label(entry.name) + " = " + joined(terms, " + "));
      EXPECT_TRUE(lines[1].starts_with("= ")) << lines[1];
      // Nothing has made any product yet, and every price is empty.
      EXPECT_EQ(lines[2], "框中为空；按此式为 0");
      line = 3;
      ++shapes["recipe"];
    }
    if (entry.role == Role::profit_output) {
      ASSERT_EQ(lines.size(), 3u);
      EXPECT_TRUE(lines[0].starts_with(label(entry.name) + " = ")) << lines[0];
      EXPECT_EQ(lines[2], "框中为空，尚未按此式计算");
      line = 3;
      ++shapes["profit formula"];
    }
    if (uses.contains(entry.name)) {
      ASSERT_EQ(lines.size(), line + 1);
      EXPECT_EQ(lines[line], "用于：" + joined(uses[entry.name], "、"));
      ++shapes["used in"];
    } else if (line == 0) {
      EXPECT_EQ(lines, std::vector<std::string>{"不参与任何计算"});
      ++shapes["nothing"];
    } else {
      EXPECT_EQ(lines.size(), line);
    }
  }
  EXPECT_EQ(shapes, (std::map<std::string, int>{
                        {"recipe", 38}, {"profit formula", 4}, {"used in", 63}, {"nothing", 5}}));
}

// The fields the tables below explain. The rows name them through these
// constants: clang 14 leaves a name's lookup inside a table that is built at
// run time to run time, where it cannot run.
constexpr Field kCrystal = "编辑框_魔力结晶";
constexpr Field kExpertHp = "编辑框_专家HP";
constexpr Field kMasterHp = "编辑框_达人HP";
constexpr Field kSpiritStimulant = "编辑框_精神刺激";
constexpr Field kTotalSalePrice = "编辑框_总售价";
constexpr Field kNetReturnAfterOnePercent = "编辑框_1实际收益";
constexpr Field kNetReturnAfterFivePercent = "编辑框_5实际收益";

struct WorkingCase {
  std::string_view name;
  std::vector<std::pair<std::string_view, std::string_view>> typed;
  Field field;
  std::string_view explanation;
};

const WorkingCase kWorkings[] = {
    {"empty ingredients count as 0",
     {{"编辑框_魔法珍珠", "5"}},
     kCrystal,
     "魔力结晶 = 2 × 魔法珍珠 + 2 × 璀璨玫瑰\n= 2 × 5 + 2 × 0\n= 10"},
    {"junk after a number is not read",
     {{"编辑框_魔法珍珠", "12abc"}, {"编辑框_璀璨玫瑰", "abc"}},
     kCrystal,
     "魔力结晶 = 2 × 魔法珍珠 + 2 × 璀璨玫瑰\n= 2 × 12 + 2 × 0\n= 24"},
    {"an overflowing price",
     {{"编辑框_营养蘑菇", "1e999"}},
     kExpertHp,
     "专家HP = 2 × 营养蘑菇 + 2 × 蜂蜜\n= 2 × 1.#INF + 2 × 0\n= 1.#INF\n用于：达人HP ×1"},
    {"an infinity a field shows reads back as 1",
     {{"编辑框_营养蘑菇", "1e999"}},
     kMasterHp,
     "达人HP = 1 × 专家HP + 2 × 野山参\n= 1 × 1 + 2 × 0\n= 1\n用于：大师HP ×1"},
    // Adding the rounded 5 × 7872175971900 + 5 × 0.941 first would show
    // 3.93608798595e+013.
    {"three terms add with the partial sum unrounded",
     {{"编辑框_金色小晶块", "7872175971900"},
      {"编辑框_黄金粉末", "0.941"},
      {"编辑框_强韧的灵魂精髓", "0.292"}},
     kSpiritStimulant,
     "精神刺激 = 5 × 金色小晶块 + 5 × 黄金粉末 + 1 × 强韧的灵魂精髓\n"
     "= 5 × 7872175971900 + 5 × 0.941 + 1 × 0.292\n= 3.936087985951e+013"},
    {"a net return",
     {{"编辑框_数量", "10"}, {"编辑框_单个成本", "80"}, {"编辑框_售价", "100"}},
     kNetReturnAfterFivePercent,
     "扣百分之五手续费后实际收益 = (单个出售价格 − 单个成本价格) × 数量 − 单个出售价格 × 0.05\n"
     "= (100 − 80) × 10 − 100 × 0.05\n= 195"},
    {"the total sale price",
     {{"编辑框_数量", "10"}, {"编辑框_单个成本", "80"}, {"编辑框_售价", "100"}},
     kTotalSalePrice,
     "总售价 = 单个出售价格 × 数量\n= 100 × 10\n= 1000"},
    {"a negative margin",
     {{"编辑框_单个成本", "80"}, {"编辑框_售价", ""}},
     kNetReturnAfterOnePercent,
     "扣百分之一手续费后实际收益 = (单个出售价格 − 单个成本价格) × 数量 − 单个出售价格 × 0.01\n"
     "= (0 − 80) × 1 − 0 × 0.01\n= -80"},
};

TEST(Explanation, TheNumbersAreWhatTheCalculationReadAndItsResultIsTheField) {
  for (const WorkingCase& row : kWorkings) {
    SCOPED_TRACE(row.name);
    Calculator calculator;
    FieldStore& fields = calculator.fields();
    for (const auto& [field, text] : row.typed) fields.user_change(field, text);
    const std::string explanation = explain_field(fields, row.field);
    EXPECT_EQ(explanation, row.explanation);
    EXPECT_EQ(lines_of(explanation)[2], "= " + fields.read(row.field));
  }
}

// With every price typed and rippled out, each working ends in the text its
// field shows; and making the 88 texts writes nothing and runs nothing.
TEST(Explanation, AgreesWithEveryFigureAndChangesNothing) {
  Calculator calculator;
  FieldStore& fields = calculator.fields();
  int price = 0;
  for (const CatalogueEntry& entry : catalogue()) {
    if (entry.role == Role::material || entry.role == Role::profit_input) {
      fields.user_change(entry.name, std::to_string(++price * 7) + ".13");
    }
  }
  std::vector<std::string> before;
  for (const CatalogueEntry& entry : catalogue()) before.push_back(fields.read(entry.name));

  test_support::WriteTrace trace(fields);
  for (const CatalogueEntry& entry : catalogue()) {
    SCOPED_TRACE(entry.name);
    const std::vector<std::string> lines = lines_of(explain_field(fields, entry.field));
    const bool computed = entry.role == Role::intermediate_product ||
                          entry.role == Role::final_product || entry.role == Role::profit_output;
    if (computed) {
      EXPECT_EQ(lines.at(2), "= " + fields.read(entry.name));
    }
  }
  EXPECT_TRUE(trace.writes.empty());
  std::vector<std::string> after;
  for (const CatalogueEntry& entry : catalogue()) after.push_back(fields.read(entry.name));
  EXPECT_EQ(after, before);
}

struct DisagreementCase {
  std::string_view name;
  std::vector<std::pair<std::string_view, std::string_view>> typed;
  Field field;
  std::string_view explanation;
};

// The field holds something other than what its recipe or formula gives:
// the working says so and shows no result that would read as the field's.
const DisagreementCase kDisagreements[] = {
    {"a product the player typed over",
     {{"编辑框_魔法珍珠", "5"}, {"编辑框_魔力结晶", "7"}},
     kCrystal,
     "魔力结晶 = 2 × 魔法珍珠 + 2 × 璀璨玫瑰\n= 2 × 5 + 2 × 0\n框中的 7 不是此式的结果"},
    {"a product typed over with the same number written otherwise",
     {{"编辑框_魔法珍珠", "5"}, {"编辑框_魔力结晶", "10.0"}},
     kCrystal,
     "魔力结晶 = 2 × 魔法珍珠 + 2 × 璀璨玫瑰\n= 2 × 5 + 2 × 0\n框中的 10.0 不是此式的结果"},
    {"a product the player emptied",
     {{"编辑框_魔法珍珠", "5"}, {"编辑框_魔力结晶", ""}},
     kCrystal,
     "魔力结晶 = 2 × 魔法珍珠 + 2 × 璀璨玫瑰\n= 2 × 5 + 2 × 0\n框中为空；按此式为 10"},
    {"the total sale price before any input changed",
     {},
     kTotalSalePrice,
     "总售价 = 单个出售价格 × 数量\n= 0 × 1\n框中为空，尚未按此式计算"},
    {"a net return before any input changed",
     {{"编辑框_魔法珍珠", "5"}},
     kNetReturnAfterFivePercent,
     "扣百分之五手续费后实际收益 = (单个出售价格 − 单个成本价格) × 数量 − 单个出售价格 × 0.05\n"
     "= (0 − 0) × 1 − 0 × 0.05\n框中为空，尚未按此式计算"},
    {"typing the result over it agrees again",
     {{"编辑框_魔法珍珠", "5"}, {"编辑框_魔力结晶", "7"}, {"编辑框_魔力结晶", "10"}},
     kCrystal,
     "魔力结晶 = 2 × 魔法珍珠 + 2 × 璀璨玫瑰\n= 2 × 5 + 2 × 0\n= 10"},
};

// A product that showed a computed "0" is emptied by the tidy once the player
// has been in it and left: it was computed, and the working says what its
// recipe gives now.
TEST(Explanation, AComputedZeroTheTidyEmptiedSaysWhatTheRecipeGives) {
  Calculator calculator;
  FieldStore& fields = calculator.fields();
  fields.user_change("编辑框_魔法珍珠", "5");
  fields.user_change("编辑框_魔法珍珠", "");
  ASSERT_EQ(fields.read("编辑框_魔力结晶"), "0");
  fields.focus_lost("编辑框_魔力结晶");
  ASSERT_EQ(fields.read("编辑框_魔力结晶"), "");
  EXPECT_EQ(explain_field(fields, "编辑框_魔力结晶"),
            "魔力结晶 = 2 × 魔法珍珠 + 2 × 璀璨玫瑰\n= 2 × 0 + 2 × 0\n框中为空；按此式为 0");
}

TEST(Explanation, AFieldThatDoesNotHoldItsResultIsSaidToBeSo) {
  for (const DisagreementCase& row : kDisagreements) {
    SCOPED_TRACE(row.name);
    Calculator calculator;
    FieldStore& fields = calculator.fields();
    for (const auto& [field, text] : row.typed) fields.user_change(field, text);
    EXPECT_EQ(explain_field(fields, row.field), row.explanation);
  }
}

// After the quick clear some products are empty and others show "0": each
// working agrees with its own field either way, and an empty product's says
// that its recipe gives 0.
TEST(Explanation, AfterTheQuickClearEveryWorkingMatchesItsField) {
  Calculator calculator;
  FieldStore& fields = calculator.fields();
  fields.user_change("编辑框_魔法珍珠", "5");
  fields.user_change("编辑框_售价", "100");
  calculator.quick_clear();
  for (const CatalogueEntry& entry : catalogue()) {
    if (!find_recipe(entry.field) && entry.role != Role::profit_output) continue;
    SCOPED_TRACE(entry.name);
    const std::string shown = fields.read(entry.name);
    EXPECT_EQ(lines_of(explain_field(fields, entry.field)).at(2),
              shown.empty() ? "框中为空；按此式为 0" : "= " + shown);
  }
}

}  // namespace
}  // namespace abacus
