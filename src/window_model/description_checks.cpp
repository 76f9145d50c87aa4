#include "window_model/description_checks.h"

#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "cost_model/catalogue.h"

namespace abacus {

namespace {

[[noreturn]] void fault(const std::string& what) {
  throw std::runtime_error(what);
}

bool holds_controls(ControlType type) {
  return type == ControlType::window || type == ControlType::group_box;
}

}  // namespace

void check_window_description(std::span<const ControlDescription> description) {
  if (description.empty() || description.front().type != ControlType::window) {
    fault("the window description does not start with the window");
  }
  std::map<std::string_view, ControlType, std::less<>> described;
  described.emplace(description.front().name, ControlType::window);
  std::set<std::string_view, std::less<>> fields;
  for (const ControlDescription& row : description.subspan(1)) {
    const auto parent = described.find(row.parent);
    if (parent == described.end() || !holds_controls(parent->second)) {
      fault("the control " + std::string(row.name) +
            " names no window or group box as its parent: \"" + std::string(row.parent) + "\"");
    }
    if (described.contains(row.name)) {
      fault("the control " + std::string(row.name) + " is described twice");
    }
    if (row.type == ControlType::window) {
      fault("the control " + std::string(row.name) + " is a second window");
    }
    if (row.type == ControlType::field) {
      try {
        catalogue_entry(row.name);
      } catch (const std::out_of_range& error) {
        fault(error.what());
      }
      fields.insert(row.name);
    }
    described.emplace(row.name, row.type);
  }
  for (const CatalogueEntry& entry : catalogue()) {
    if (!fields.contains(entry.name)) {
      fault("the window has no edit box for the field " + std::string(entry.name));
    }
  }
}

}  // namespace abacus
