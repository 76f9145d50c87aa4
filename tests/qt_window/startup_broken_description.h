#pragma once

#include <vector>

#include "window_model/window_description.h"

namespace abacus {

// The window's description with one more label whose group box does not exist,
// so that building the window fails the way a damaged description would.
inline std::vector<ControlDescription> description_with_orphan_label() {
  const auto rows = window_description();
  std::vector<ControlDescription> description(rows.begin(), rows.end());
  description.push_back({.name = "标签_无主",
                         .type = ControlType::label,
                         .parent_group = group_rows().size(),
                         .left = 0,
                         .top = 0,
                         .width = 10,
                         .height = 10,
                         .text = "无主",
                         .text_colour = {0, 0, 0},
                         .enabled = true,
                         .kind = InputKind::read_only,
                         .max_length = 0,
                         .tab_position = 0});
  return description;
}

}  // namespace abacus
