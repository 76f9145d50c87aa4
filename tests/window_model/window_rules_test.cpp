// The small rules that both windows take from the window model instead of
// writing their own: stacking, the client area's reach, the button's
// mnemonic and spoken name, and the font that fits a field's figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cost_model/catalogue.h"
#include "window_model/accessible_name.h"
#include "window_model/client_extent.h"
#include "window_model/figure_fitting.h"
#include "window_model/mnemonic.h"
#include "window_model/stacking_order.h"
#include "window_model/window_description.h"

namespace abacus {
namespace {

// A row on the window, or in the group box `parent_group`.
ControlDescription row(std::string_view name, ControlType type,
                       std::optional<GroupIndex> parent_group = std::nullopt,
                       int tab_position = 0) {
  return {.name = name, .type = type, .parent_group = parent_group, .tab_position = tab_position};
}

// The group box that draws group `group`.
ControlDescription box(std::string_view name, GroupIndex group) {
  return {.name = name, .type = ControlType::group_box, .group = group};
}

TEST(StackingOrder, LabelsLieOnTopThenFieldsByTabPositionThenGroupBoxes) {
  const ControlDescription rows[] = {
      row("window", ControlType::window),       box("box 1", 0),
      row("field b", ControlType::field, 0, 2), row("label a", ControlType::label, 0),
      row("field a", ControlType::field, 0, 1), box("box 2", 1),
      row("label b", ControlType::label, 1),    row("button", ControlType::button, std::nullopt, 3),
  };
  std::vector<std::string_view> names;
  for (const std::size_t index : stacking_order(rows)) names.push_back(rows[index].name);
  EXPECT_EQ(names, (std::vector<std::string_view>{"label a", "label b", "field a", "field b",
                                                  "button", "box 1", "box 2"}));
}

TEST(StackingOrder, EveryLabelOfTheWindowLiesAboveEveryFieldAndEveryFieldAboveEveryBox) {
  const std::span<const ControlDescription> description = window_description();
  const std::vector<std::size_t> order = stacking_order(description);
  ASSERT_EQ(order.size(), description.size() - 1);
  for (std::size_t above = 0; above + 1 < order.size(); ++above) {
    EXPECT_LE(stacking_layer(description[order[above]].type),
              stacking_layer(description[order[above + 1]].type))
        << description[order[above]].name << " above " << description[order[above + 1]].name;
  }
}

TEST(ClientExtent, ReachesTheFarthestEdgeOfTheWindowsOwnControlsOnly) {
  ControlDescription rows[] = {
      row("window", ControlType::window),
      box("box", 0),
      row("inside the box", ControlType::field, 0),
      row("button", ControlType::button),
  };
  rows[1].left = 10, rows[1].top = 20, rows[1].width = 100, rows[1].height = 300;
  // Farther than anything, but measured from the box: it does not count.
  rows[2].left = 500, rows[2].top = 500, rows[2].width = 40, rows[2].height = 20;
  rows[3].left = 200, rows[3].top = 5, rows[3].width = 50, rows[3].height = 30;
  EXPECT_EQ(client_extent(rows), (PixelSize{250, 320}));
  // Where a toolkit places the rows is its own: here twice as large.
  const PixelSize doubled = client_extent(rows, [](const ControlDescription& placed) {
    return PixelEdges{2 * placed.left, 2 * placed.top, 2 * (placed.left + placed.width),
                      2 * (placed.top + placed.height)};
  });
  EXPECT_EQ(doubled, (PixelSize{500, 640}));
}

TEST(ClientExtent, TheWindowsControlsFitItsClientArea) {
  const PixelSize extent = client_extent(window_description());
  EXPECT_EQ(extent, (PixelSize{802, 582}));
}

TEST(Mnemonic, IsTheLetterAfterTheMarkerInUpperCase) {
  struct Case {
    std::string_view caption;
    char letter;
    std::string spoken;
  };
  const Case cases[] = {
      {"快速清零(&D)", 'D', "快速清零(D)"},
      {"&save", 'S', "save"},
      {"copy (&7)", '7', "copy (7)"},
      {"no marker", 0, "no marker"},
      {"marker at the end&", 0, "marker at the end"},
      {"&中", 0, "中"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(mnemonic_letter(c.caption), c.letter) << c.caption;
    EXPECT_EQ(caption_without_marker(c.caption), c.spoken) << c.caption;
  }
}

TEST(AccessibleName, AFieldIsCalledByItsLabelAndTheButtonByItsCaptionAsRead) {
  for (const ControlDescription& control : window_description()) {
    if (control.type == ControlType::field) {
      EXPECT_EQ(accessible_name(control), catalogue_entry(control.name).label) << control.name;
    }
    if (control.name == kQuickClearButton) {
      EXPECT_EQ(accessible_name(control), "快速清零(D)");
      EXPECT_EQ(mnemonic_letter(control.text), 'D');
    }
  }
}

TEST(FigureFitting, TheLongestTypedNumberIsTheLimitInNines) {
  ControlDescription field = row("field", ControlType::field);
  field.max_length = 6;
  EXPECT_EQ(longest_typed_number(field), u"999999");
  field.max_length = 0;
  EXPECT_EQ(longest_typed_number(field), u"");
}

// Six digits at `digit_width(height)` pixels each; records the heights tried.
struct SixDigits {
  int (*digit_width)(int height);
  std::vector<int>* tried;
  int operator()(int height) const {
    tried->push_back(height);
    return 6 * digit_width(height);
  }
};

// A digit half the height wide, rounded down; heights negative as Win32's
// character heights, or positive.
int half_height(int height) {
  return (height < 0 ? -height : height) / 2;
}

// The same, but never narrower than 5: a font with a smallest drawn size.
int at_least_five(int height) {
  return std::max(half_height(height), 5);
}

TEST(FigureFitting, TakesTheLargestHeightThatFitsDownToFourFifthsOfTheWindows) {
  struct Case {
    const char* name;
    int (*digit_width)(int height);
    int window_height;
    int room;
    int fitted;
    std::vector<int> tried;
  };
  const Case cases[] = {
      {"fits at the window's height", half_height, -12, 36, -12, {-12}},
      {"the proportional guess fits", half_height, -12, 30, -10, {-12, -10}},
      {"positive heights alike", half_height, 12, 30, 10, {12, 10}},
      {"the guess is too wide, the next fits", half_height, 13, 35, 11, {13, 12, 11}},
      {"the guess lies below four fifths: the window's height", half_height, -10, 20, -10, {-10}},
      {"four fifths is still too wide: the window's height", at_least_five, 12, 29, 12, {12, 9}},
  };
  for (const Case& c : cases) {
    std::vector<int> tried;
    EXPECT_EQ(fitted_figure_height(c.window_height, c.room, SixDigits{c.digit_width, &tried}),
              c.fitted)
        << c.name;
    EXPECT_EQ(tried, c.tried) << c.name;
  }
}

}  // namespace
}  // namespace abacus
