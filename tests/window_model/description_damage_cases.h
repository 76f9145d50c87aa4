#pragma once

// Damaged window descriptions: the check finds each and names its fault,
// and every front end's window build refuses each the same way (a
// std::runtime_error whose message holds `fault`), so that the start-up
// ends in the error box. One table, run by one test
// (description_damage_test.cpp) in the window model, where the check itself
// builds, and in each front end, where its window does.

#include <algorithm>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "field_model/range_algorithms.h"
#include "window_model/window_description.h"

namespace abacus {

enum class DescriptionDamage {
  no_rows,                  // every row goes
  window_not_first,         // the first two rows swap
  last_row_reparented,      // the last row's parent becomes group box `group`
  group_box_redrawn,        // group box `row` draws group `group`
  row_moved_to_the_end,     // `row` goes after every other row
  last_row_twice,           // the last row is described again
  second_window,            // a copy of the window named `value`, inside the first
  row_removed,              // `row` goes
  row_copied_under_a_name,  // a copy of `row` named `value` is added at the end
};

struct DescriptionDamageCase {
  std::string_view name;  // letters, digits and '_' only: a test's name
  DescriptionDamage damage;
  std::string_view row;
  std::string_view value;
  std::string_view fault;  // a part of the message
  GroupIndex group = 0;
};

inline void PrintTo(const DescriptionDamageCase& value, std::ostream* out) {
  *out << value.name;
}

// The damage that the start-up tests build their broken program with.
inline constexpr DescriptionDamageCase kUnknownParent{
    "UnknownParent", DescriptionDamage::last_row_reparented, {}, {}, "group index 8", 8};

inline constexpr DescriptionDamageCase kDescriptionDamageCases[] = {
    // name, damage, row, value, fault, group
    {"Empty", DescriptionDamage::no_rows, {}, {}, "does not start with the window"},
    {"WindowNotFirst",
     DescriptionDamage::window_not_first,
     {},
     {},
     "does not start with the window"},
    kUnknownParent,
    {"GroupBoxDrawnTwice",
     DescriptionDamage::group_box_redrawn,
     "分组框2",
     {},
     "分组框2 draws 分组框1",
     0},
    {"GroupBoxPastTheGroups",
     DescriptionDamage::group_box_redrawn,
     "分组框8",
     {},
     "分组框8 draws group index 8",
     8},
    {"ParentDescribedAfterTheChild",
     DescriptionDamage::row_moved_to_the_end,
     "分组框4",
     {},
     "分组框4"},
    {"NameTwice", DescriptionDamage::last_row_twice, {}, {}, "described twice"},
    {"SecondWindow", DescriptionDamage::second_window, {}, "主窗口2", "second window"},
    {"FieldWithoutEditBox", DescriptionDamage::row_removed, "编辑框_香瓜", {}, "编辑框_香瓜"},
    {"EditBoxThatIsNoField", DescriptionDamage::row_copied_under_a_name, "编辑框_香瓜",
     "编辑框_不存在", "编辑框_不存在"},
};

// What builds from a description in the program that runs
// description_damage_test.cpp: throws std::runtime_error where the
// description is refused. Each such program defines it.
void build_from_description(std::span<const ControlDescription> rows);

// The window's description with the case's damage done to it.
inline std::vector<ControlDescription> damaged_description(const DescriptionDamageCase& damage) {
  const auto description = window_description();
  std::vector<ControlDescription> rows(description.begin(), description.end());
  const auto named = [&rows](std::string_view name) {
    const auto found = ranges::find(rows, name, &ControlDescription::name);
    if (found == rows.end()) throw std::logic_error("no row named " + std::string(name));
    return found;
  };
  switch (damage.damage) {
    case DescriptionDamage::no_rows:
      rows.clear();
      break;
    case DescriptionDamage::window_not_first:
      std::swap(rows[0], rows[1]);
      break;
    case DescriptionDamage::last_row_reparented:
      rows.back().parent_group = damage.group;
      break;
    case DescriptionDamage::group_box_redrawn:
      named(damage.row)->group = damage.group;
      break;
    case DescriptionDamage::row_moved_to_the_end: {
      const auto row = named(damage.row);
      std::rotate(row, row + 1, rows.end());
      break;
    }
    case DescriptionDamage::last_row_twice:
      rows.push_back(rows.back());
      break;
    case DescriptionDamage::second_window: {
      ControlDescription window = rows.front();
      window.name = damage.value;
      rows.push_back(window);
      break;
    }
    case DescriptionDamage::row_removed:
      rows.erase(named(damage.row));
      break;
    case DescriptionDamage::row_copied_under_a_name: {
      ControlDescription copy = *named(damage.row);
      copy.name = damage.value;
      rows.push_back(copy);
      break;
    }
  }
  return rows;
}

}  // namespace abacus
