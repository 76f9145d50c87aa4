/*
 * Validates a window description before anything is built, throwing runtime_error at the first
 * fault. One pass over the rows after the window records the names seen, the group boxes already
 * described and the catalogue fields that have edit boxes. A final pass over the catalogue reports
 * the first field left without one. Faults name a group by its group_rows() name, or by its index
 * when the table has no such row.
 */
#include "window_model/description_checks.h"

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "cost_model/catalogue.h"

namespace abacus {

namespace {

[[noreturn]] void fault(const std::string& what) {
  throw std::runtime_error(what);
}

// The name of the group box at `group`, or its index when the groups table
// has none there.
std::string group_name(GroupIndex group) {
  if (group < group_rows().size()) return std::string(group_rows()[group].name);
  return "group index " + std::to_string(group);
}

}  // namespace

void check_window_description(std::span<const ControlDescription> description) {
  if (description.empty() || description.front().type != ControlType::window) {
    fault("the window description does not start with the window");
  }
  // The window's own name is seeded first, so a control that reuses it counts as described twice.
  std::set<std::string_view, std::less<>> names{description.front().name};
  std::vector<bool> group_described(group_rows().size(), false);
  std::vector<bool> field_described(catalogue().size(), false);
  for (const ControlDescription& row : description.subspan(1)) {
    // A parent is marked only once its group box row has passed, so a box described later, or an
    // index past the table, fails here. This check runs before the duplicate-name check for the
    // same row.
    if (row.parent_group &&
        (*row.parent_group >= group_described.size() || !group_described[*row.parent_group])) {
      fault("the control " + std::string(row.name) + " lies in " + group_name(*row.parent_group) +
            ", which is not a group box described before it");
    }
    if (!names.insert(row.name).second) {
      fault("the control " + std::string(row.name) + " is described twice");
    }
    if (row.type == ControlType::window) {
      fault("the control " + std::string(row.name) + " is a second window");
    }
    if (row.type == ControlType::group_box) {
      // Each group index may be drawn by one box only. A second box on the same index, or an index
      // outside the table, is a fault.
      if (row.group >= group_described.size() || group_described[row.group]) {
        fault("the group box " + std::string(row.name) + " draws " + group_name(row.group) +
              ", which no other may");
      }
      group_described[row.group] = true;
    }
    if (row.type == ControlType::field) {
      if (row.name != row.field.name()) {
        fault("the edit box " + std::string(row.name) + " is named unlike its field " +
              std::string(row.field.name()));
      }
      field_described[row.field.index()] = true;
    }
  }
  for (const CatalogueEntry& entry : catalogue()) {
    if (!field_described[entry.field.index()]) {
      fault("the window has no edit box for the field " + std::string(entry.name));
    }
  }
}

}  // namespace abacus
