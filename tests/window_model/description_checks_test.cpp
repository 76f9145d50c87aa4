#include "window_model/description_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace abacus {
namespace {

using Rows = std::vector<ControlDescription>;

Rows description_copy() {
  const auto rows = window_description();
  return {rows.begin(), rows.end()};
}

ControlDescription& row_named(Rows& rows, std::string_view name) {
  for (ControlDescription& row : rows) {
    if (row.name == name) return row;
  }
  throw std::logic_error("no row named " + std::string(name));
}

struct DamageCase {
  const char* name;
  std::function<void(Rows&)> damage;
  const char* fault;  // a part of the message
};

const DamageCase kDamageCases[] = {
    {"empty", [](Rows& rows) { rows.clear(); }, "does not start with the window"},
    {"window_not_first", [](Rows& rows) { std::swap(rows[0], rows[1]); },
     "does not start with the window"},
    {"unknown_parent", [](Rows& rows) { rows.back().parent_group = 8; }, "group index 8"},
    {"parent_described_after_the_child",
     [](Rows& rows) {
       const ControlDescription box = row_named(rows, "分组框4");
       std::erase_if(rows, [](const ControlDescription& row) { return row.name == "分组框4"; });
       rows.push_back(box);
     },
     "分组框4"},
    {"group_box_drawn_twice", [](Rows& rows) { row_named(rows, "分组框2").group = 0; },
     "分组框2 draws 分组框1"},
    {"group_box_past_the_groups", [](Rows& rows) { row_named(rows, "分组框8").group = 8; },
     "分组框8 draws group index 8"},
    {"name_twice", [](Rows& rows) { rows.push_back(rows.back()); }, "described twice"},
    {"second_window",
     [](Rows& rows) {
       ControlDescription window = rows.front();
       window.name = "主窗口2";
       rows.push_back(window);
     },
     "second window"},
    {"field_without_edit_box",
     [](Rows& rows) {
       std::erase_if(rows, [](const ControlDescription& row) { return row.name == "编辑框_香瓜"; });
     },
     "编辑框_香瓜"},
    {"edit_box_named_unlike_its_field",
     [](Rows& rows) {
       ControlDescription stray = row_named(rows, "编辑框_香瓜");
       stray.name = "编辑框_不存在";
       rows.push_back(stray);
     },
     "编辑框_不存在"},
};

TEST(DescriptionChecks, TheWindowsDescriptionPasses) {
  EXPECT_NO_THROW(check_window_description(window_description()));
}

TEST(DescriptionChecks, EachDamageIsFoundAndNamed) {
  for (const DamageCase& row : kDamageCases) {
    Rows rows = description_copy();
    row.damage(rows);
    try {
      check_window_description(rows);
      ADD_FAILURE() << row.name << " passed the check";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(row.fault), std::string::npos)
          << row.name << ": " << error.what();
    }
  }
}

}  // namespace
}  // namespace abacus
