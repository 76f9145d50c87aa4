/*
 * Checks the field catalogue against fixed figures: 88 labelled fields with unique names, how many
 * have each role, the input kind and length limit of sample fields, lookup by name that throws for
 * a missing one, and field definitions built in catalogue order.
 */
#include "cost_model/catalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>

namespace abacus {
namespace {

TEST(Catalogue, HoldsEightyEightFieldsEachNameOnce) {
  ASSERT_EQ(catalogue().size(), 88u);
  std::set<std::string_view> names;
  for (const CatalogueEntry& entry : catalogue()) {
    // insert's second member is false when the name is already in the set, so a repeated name
    // fails and the message shows it.
    EXPECT_TRUE(names.insert(entry.name).second) << entry.name << " twice";
    EXPECT_TRUE(entry.name.starts_with("编辑框_")) << entry.name;
    EXPECT_FALSE(entry.label.empty()) << entry.name;
  }
}

TEST(Catalogue, RoleCounts) {
  std::map<Role, int> counts;
  for (const CatalogueEntry& entry : catalogue()) ++counts[entry.role];
  // 38 + 5 + 22 + 16 + 3 + 4 = 88, the whole catalogue, so no entry can have any role other than
  // these six.
  EXPECT_EQ(counts[Role::material], 38);
  EXPECT_EQ(counts[Role::inert_material], 5);
  EXPECT_EQ(counts[Role::intermediate_product], 22);
  EXPECT_EQ(counts[Role::final_product], 16);
  EXPECT_EQ(counts[Role::profit_input], 3);
  EXPECT_EQ(counts[Role::profit_output], 4);
}

TEST(Catalogue, InputKindsAndLengths) {
  struct Row {
    std::string_view name;
    InputKind kind;
    int max_length;
  };
  const Row rows[] = {
      {"编辑框_魔法珍珠", InputKind::double_precision, 6},
      {"编辑框_锐眼药剂", InputKind::double_precision, 9},  // a material in the BUFF box
      {"编辑框_上级元素结晶", InputKind::double_precision, 9},
      {"编辑框_强韧的灵魂精髓", InputKind::double_precision, 6},
      {"编辑框_天堂痊愈", InputKind::double_precision, 9},
      {"编辑框_魔力结晶", InputKind::double_precision, 6},
      {"编辑框_数量", InputKind::integer, 0},
      {"编辑框_售价", InputKind::integer, 0},
      {"编辑框_单个成本", InputKind::single_precision, 0},
      {"编辑框_总售价", InputKind::read_only, 0},
      {"编辑框_1实际收益", InputKind::read_only, 0},
      {"编辑框_5实际收益", InputKind::read_only, 0},
  };
  for (const Row& row : rows) {
    const CatalogueEntry& entry = catalogue_entry(row.name);
    EXPECT_EQ(entry.kind, row.kind) << row.name;
    EXPECT_EQ(entry.max_length, row.max_length) << row.name;
  }
  int doubles = 0;
  for (const CatalogueEntry& entry : catalogue()) {
    doubles += entry.kind == InputKind::double_precision;
    if (entry.role == Role::profit_input || entry.role == Role::profit_output) {
      EXPECT_EQ(entry.max_length, 0) << entry.name;
    }
    // Read-only and profit output must hold or fail together: no other field is read-only, and no
    // profit output is editable.
    EXPECT_EQ(entry.kind == InputKind::read_only, entry.role == Role::profit_output) << entry.name;
  }
  // 81 is 88 less 7: the four read-only profit outputs, plus the three fields listed above as
  // integer or single precision.
  EXPECT_EQ(doubles, 81);
}

TEST(Catalogue, LookUpByName) {
  EXPECT_EQ(catalogue_entry("编辑框_锐眼药剂").role, Role::material);
  EXPECT_EQ(catalogue_entry("编辑框_上级元素结晶").role, Role::final_product);
  EXPECT_EQ(catalogue_entry("编辑框_1实际收益").label, "扣百分之一手续费后实际收益:");
  // The lookup must throw std::out_of_range whose message names the missing field; ADD_FAILURE is
  // reached only if it returns.
  try {
    catalogue_entry("编辑框_龙之鳞");
    ADD_FAILURE() << "no exception";
  } catch (const std::out_of_range& error) {
    EXPECT_NE(std::string(error.what()).find("编辑框_龙之鳞"), std::string::npos);
  }
}

TEST(Catalogue, FieldDefinitionsFollowTheCatalogueOrder) {
  const std::vector<FieldDefinition> definitions = catalogue_field_definitions();
  ASSERT_EQ(definitions.size(), catalogue().size());
  // The definitions must match the catalogue index by index, so a reordering fails even when the
  // same fields are present.
  for (std::size_t index = 0; index < definitions.size(); ++index) {
    EXPECT_EQ(definitions[index].name, catalogue()[index].name);
    EXPECT_EQ(definitions[index].kind, catalogue()[index].kind);
    EXPECT_EQ(definitions[index].max_length, catalogue()[index].max_length);
  }
}

}  // namespace
}  // namespace abacus
