/*
 * Chooses a control's screen-reader name by the row's type: a field's catalogue label, a button's
 * caption without its marker, otherwise the row's text.
 */
#include "window_model/accessible_name.h"

#include "window_model/mnemonic.h"

namespace abacus {

std::string accessible_name(const ControlDescription& row) {
  switch (row.type) {
    case ControlType::field:
      return std::string(row.field.entry().label);
    case ControlType::button:
      return caption_without_marker(row.text);
    default:
      return std::string(row.text);
  }
}

}  // namespace abacus
