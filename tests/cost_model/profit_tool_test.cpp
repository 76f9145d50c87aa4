/*
 * Drives the profit tool through a Calculator's FieldStore: typed quantity, unit cost and unit
 * price must yield the total and the net returns after 5, 3 and 1 percent fees. WriteTrace records
 * each write with its nesting, which pins down the order of the writes and shows that no recipe
 * field is touched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cost_model/calculator.h"
#include "write_trace.h"

namespace abacus {
namespace {

using test_support::ObservedWrite;
using test_support::WriteTrace;
using Writes = std::vector<ObservedWrite>;

// Each member is text as typed or as shown; an empty string leaves the field empty.
struct ProfitCase {
  std::string_view name;
  std::string_view quantity;
  std::string_view unit_cost;
  std::string_view unit_price;
  std::string_view total;
  std::string_view net_after_5;
  std::string_view net_after_3;
  std::string_view net_after_1;
};

// Net return is (price − cost) × quantity − price × fee, with an empty field read as 0: (100 − 80)
// × 10 − 100 × 0.05 = 195; with no quantity, 100 × 0 − 5 = −5; and (2 − 0.25) × 3 − 0.1 = 5.15.
const ProfitCase kProfits[] = {
    {"no cost, one unit", "1", "", "100", "100", "95", "97", "99"},
    {"the fee is taken on one unit price, not the total", "10", "80", "100", "1000", "195", "197",
     "199"},
    {"no price: a loss of the cost", "1", "80", "", "0", "-80", "-80", "-80"},
    {"no quantity: minus the fee on one unit", "", "", "100", "0", "-5", "-3", "-1"},
    {"a fractional cost", "3", "0.25", "2", "6", "5.15", "5.19", "5.23"},
    {"an overflowing quantity", "1e400", "", "1", "1.#INF", "1.#INF", "1.#INF", "1.#INF"},
};

TEST(ProfitTool, WritesTheTotalAndTheThreeNetReturns) {
  for (const ProfitCase& row : kProfits) {
    SCOPED_TRACE(row.name);
    Calculator calculator;
    FieldStore& fields = calculator.fields();
    fields.user_change("编辑框_数量", row.quantity);
    fields.user_change("编辑框_单个成本", row.unit_cost);
    fields.user_change("编辑框_售价", row.unit_price);
    EXPECT_EQ(fields.read("编辑框_总售价"), row.total);
    EXPECT_EQ(fields.read("编辑框_5实际收益"), row.net_after_5);
    EXPECT_EQ(fields.read("编辑框_3实际收益"), row.net_after_3);
    EXPECT_EQ(fields.read("编辑框_1实际收益"), row.net_after_1);
  }
}

TEST(ProfitTool, AChangeOfTheUnitCostRewritesTheUnchangedTotalFirst) {
  Calculator calculator;
  FieldStore& fields = calculator.fields();
  fields.user_change("编辑框_售价", "100");
  WriteTrace trace(fields);
  fields.user_change("编辑框_单个成本", "8");
  // Only the cost change is traced. The total is rewritten even though it stays 100, the price
  // times the quantity left at 1, and then (100 − 8) × 1 − 100 × 0.05 = 87.
  EXPECT_EQ(trace.writes, (Writes{{"编辑框_单个成本", "8"},
                                  {"编辑框_总售价", "100"},
                                  {"编辑框_5实际收益", "87"},
                                  {"编辑框_3实际收益", "89"},
                                  {"编辑框_1实际收益", "91"}}));
  // The outputs are written from inside the cost field's handler, and none of those writes sets
  // off another.
  EXPECT_EQ(trace.deepest_nesting(), 1);
}

TEST(ProfitTool, ATidiedUnitCostRecomputesWithTheTidiedValue) {
  Calculator calculator;
  FieldStore& fields = calculator.fields();
  fields.user_change("编辑框_售价", "100");
  fields.user_change("编辑框_单个成本", "1234567");
  EXPECT_EQ(fields.read("编辑框_5实际收益"), "-1234472");
  // Before leaving, 100 − 1234567 − 5 = −1234472; leaving shortens the cost to 1.23457e+006, which
  // is 1234570, so 100 − 1234570 − 5 = −1234475.
  fields.focus_lost("编辑框_单个成本");
  EXPECT_EQ(fields.read("编辑框_单个成本"), "1.23457e+006");
  EXPECT_EQ(fields.read("编辑框_5实际收益"), "-1234475");
  EXPECT_EQ(fields.read("编辑框_1实际收益"), "-1234471");
}

TEST(ProfitTool, TheMarginIsRoundedToTheDigitsAFieldShows) {
  // 1 - 0.9999999999999 is 1.000310945187266e-13; shown with 13 digits it is
  // 1.000310945187e-13, and that is what gets multiplied. Multiplying the
  // unrounded margin would show "0.9903109451873".
  Calculator calculator;
  FieldStore& fields = calculator.fields();
  fields.user_change("编辑框_单个成本", "0.9999999999999");
  fields.user_change("编辑框_数量", "1e13");
  fields.user_change("编辑框_售价", "1");
  EXPECT_EQ(fields.read("编辑框_1实际收益"), "0.990310945187");
}

TEST(ProfitTool, NoRecipeFieldIsTouched) {
  Calculator calculator;
  FieldStore& fields = calculator.fields();
  WriteTrace trace(fields);
  fields.user_change("编辑框_数量", "3");
  for (const ObservedWrite& write : trace.writes) {
    EXPECT_TRUE(write.field == "编辑框_数量" || write.field == "编辑框_总售价" ||
                write.field.ends_with("实际收益"))
        << write.field;
  }
  // Five writes: the quantity, the total and the three net returns.
  EXPECT_EQ(trace.writes.size(), 5u);
}

}  // namespace
}  // namespace abacus
