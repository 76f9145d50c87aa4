#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "cost_model/field.h"
#include "field_model/input_kind.h"

namespace abacus {

enum class ControlType { window, group_box, label, field, button };

struct Colour {
  int red = 0, green = 0, blue = 0;
  friend bool operator==(Colour, Colour) = default;
};

struct PixelSize {
  int width = 0, height = 0;
  friend bool operator==(PixelSize, PixelSize) = default;
};

struct PixelPoint {
  int x = 0, y = 0;
  friend bool operator==(PixelPoint, PixelPoint) = default;
};

// The main window's outer size, frame and title bar included.
inline constexpr PixelSize kWindowOuterSize{818, 620};

// What every field's edit box is filled with behind its text: white, read-only
// fields too, whatever the system's colours for a read-only box.
inline constexpr Colour kFieldBackground{255, 255, 255};

// A group box by its index in group_rows().
using GroupIndex = std::size_t;

// One row per control of the main window: where it sits, what it shows, how
// it takes input. Positions are measured from the parent's client area, in
// pixels at 96 dots per inch. Texts are UTF-8.
struct ControlDescription {
  std::string_view name{};
  ControlType type = ControlType::label;
  // The group box that the control is measured from and drawn in; none for
  // the window and the controls that lie on it.
  std::optional<GroupIndex> parent_group{};
  GroupIndex group = 0;  // group boxes only: the one of group_rows() that it draws
  Field field{};         // fields only
  int left = 0, top = 0, width = 0, height = 0;
  // The window's title, a caption (a button's with "&" before its mnemonic),
  // a label's text or a field's initial text.
  std::string_view text{};
  Colour text_colour{0, 0, 0};
  bool enabled = true;
  InputKind kind = InputKind::read_only;  // fields only
  int max_length = 0;                     // fields only, in GBK bytes; 0: no bound
  int tab_position = 0;                   // 1..89 for fields and the button, 0 otherwise
};

struct PixelRectangle {
  int left = 0, top = 0, width = 0, height = 0;
};

// A group box: its name, caption, place in the window's client area and the
// colour of its caption.
struct GroupRow {
  std::string_view name;
  std::string_view caption;
  PixelRectangle place;
  Colour caption_colour;
};

// What a field's label and edit box are measured from and drawn in.
enum class Parent { window, group_box };

// One row per field: the group box it is shown in, the parent its label and
// edit box are measured from, the label's name and place, the edit box's
// place and tab position, and the label's colour. The label shows the
// catalogue's label; the edit box takes the catalogue's kind, limit and
// initial text. A label stands left of its field at the same top (in the
// profit tool, above it).
struct FieldRow {
  Field field;
  std::string_view group;
  Parent parent;
  std::string_view label_name;
  PixelRectangle label;
  PixelRectangle edit_box;
  int tab_position;
  Colour label_colour{0, 0, 0};
};

// The tables window_description() is made from: the 8 group boxes, and the
// 88 fields group by group, each group top to bottom.
std::span<const GroupRow> group_rows();
std::span<const FieldRow> field_rows();

// The window itself (its size is kWindowOuterSize), then its 188 controls:
// 8 group boxes, 91 labels, 88 fields and the button. A field's kind, limit
// and initial text and its label's text come from the catalogue. Valid for
// the whole run.
std::span<const ControlDescription> window_description();

// The index in `description` of each row's parent: 0, the window, for the
// window and the controls that lie on it, else the row of the group box that
// the control's parent_group names. For a description that passed
// check_window_description.
std::vector<std::size_t> parent_rows(std::span<const ControlDescription> description);

// The name of the button that Alt+D presses: the quick clear.
inline constexpr std::string_view kQuickClearButton = "按钮_清零";

}  // namespace abacus
