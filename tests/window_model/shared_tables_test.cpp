// The tables that every front end runs, checked where no front end is built:
// a row's name becomes a test's name in each front end, so it must be one.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>

#include "window_model/description_damage_cases.h"
#include "window_model/price_list_round_trips.h"
#include "window_model/shared_edit_cases.h"
#include "window_model/shared_explanation_cases.h"

namespace abacus {
namespace {

bool is_test_name(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || character == '_';
  });
}

template <typename Row, std::size_t Size>
void expect_unique_test_names(const Row (&rows)[Size]) {
  std::set<std::string_view> seen;
  for (const Row& row : rows) {
    EXPECT_TRUE(is_test_name(row.name)) << row.name;
    EXPECT_TRUE(seen.insert(row.name).second) << row.name << " twice";
  }
}

TEST(SharedTables, EveryRowIsNamedAsATestOnceInItsTable) {
  expect_unique_test_names(kSharedEditCases);
  expect_unique_test_names(kSharedExplanationCases);
  expect_unique_test_names(kPriceListRoundTrips);
  expect_unique_test_names(kDescriptionDamageCases);
}

}  // namespace
}  // namespace abacus
