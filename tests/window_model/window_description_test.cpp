/*
 * Checks the main window's description table against itself and against the catalogue. Counts,
 * names, tab positions, labels, parents and geometry are each pinned, so an edit that moves,
 * renames or adds a control fails here. Several tests first map rows by name or resolve each row's
 * parent with parent_rows.
 */
#include "window_model/window_description.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cost_model/catalogue.h"
#include "field_model/range_algorithms.h"
#include "window_model/tab_order.h"

namespace abacus {
namespace {

// The client area that the window's own children must fit in: the right
// edge of the widest labels and the bottom edge of 分组框7.
constexpr int kClientWidth = 802;
constexpr int kClientHeight = 582;

// Relies on the window's row being the first in the description, which the first test checks.
const ControlDescription& window_row() {
  return window_description().front();
}

// Keys and pointers refer into window_description()'s rows; for a duplicated name emplace keeps
// the first row.
std::map<std::string_view, const ControlDescription*> rows_by_name() {
  std::map<std::string_view, const ControlDescription*> rows;
  for (const ControlDescription& row : window_description()) rows.emplace(row.name, &row);
  return rows;
}

TEST(WindowDescription, StartsWithTheWindowAndHoldsEachKindOfControlInNumber) {
  EXPECT_EQ(window_row().type, ControlType::window);
  EXPECT_EQ(window_row().text, "岚桥出品(配方算盘)");
  EXPECT_EQ(window_row().width, 818);
  EXPECT_EQ(window_row().height, 620);
  EXPECT_EQ((PixelSize{window_row().width, window_row().height}), kWindowOuterSize);

  std::map<ControlType, int> count;
  // operator[] starts any type at zero, so a type with no rows reads 0 below instead of failing.
  for (const ControlDescription& row : window_description()) ++count[row.type];
  EXPECT_EQ(count[ControlType::window], 1);
  EXPECT_EQ(count[ControlType::group_box], 8);
  EXPECT_EQ(count[ControlType::label], 91);
  EXPECT_EQ(count[ControlType::field], 88);
  EXPECT_EQ(count[ControlType::button], 1);
}

TEST(WindowDescription, NamesAreUnique) {
  std::set<std::string_view> names;
  for (const ControlDescription& row : window_description()) {
    EXPECT_TRUE(names.insert(row.name).second) << row.name << " is described twice";
  }
  // 189 is the sum of the counts above: 1 + 8 + 91 + 88 + 1.
  EXPECT_EQ(names.size(), 189U);
}

TEST(WindowDescription, TabPositionsNumberTheFieldsAndTheButtonFromOneTo89) {
  std::map<int, std::string_view> by_position;
  for (const ControlDescription& row : window_description()) {
    const bool takes_focus = row.type == ControlType::field || row.type == ControlType::button;
    if (!takes_focus) {
      EXPECT_EQ(row.tab_position, 0) << row.name;
      continue;
    }
    EXPECT_TRUE(by_position.emplace(row.tab_position, row.name).second)
        << row.name << " shares tab position " << row.tab_position;
  }
  // 89 distinct positions whose lowest is 1 and highest is 89 must run without a gap; 89 is the 88
  // fields plus the button.
  ASSERT_EQ(by_position.size(), 89U);
  EXPECT_EQ(by_position.begin()->first, 1);
  EXPECT_EQ(by_position.rbegin()->first, 89);
  EXPECT_EQ(by_position[1], "编辑框_魔法珍珠");
  EXPECT_EQ(by_position[89], "按钮_清零");
}

TEST(WindowDescription, EveryCatalogueFieldHasItsEditBoxWithTheCataloguesKindAndLimit) {
  const auto rows = rows_by_name();
  // Checks both ways: each catalogue entry has an edit box with its field, kind and length limit,
  // and below, each field row names something catalogue_entry does not throw on.
  for (const CatalogueEntry& entry : catalogue()) {
    const auto found = rows.find(entry.name);
    ASSERT_NE(found, rows.end()) << entry.name << " has no edit box";
    const ControlDescription& row = *found->second;
    EXPECT_EQ(row.type, ControlType::field) << entry.name;
    EXPECT_EQ(row.field, entry.field) << entry.name;
    EXPECT_EQ(row.kind, entry.kind) << entry.name;
    EXPECT_EQ(row.max_length, entry.max_length) << entry.name;
  }
  for (const ControlDescription& row : window_description()) {
    if (row.type == ControlType::field) {
      EXPECT_NO_THROW(catalogue_entry(row.name)) << row.name;
    }
  }
}

TEST(WindowDescription, OnlyTheQuantityStartsWithText) {
  for (const ControlDescription& row : window_description()) {
    if (row.type != ControlType::field) continue;
    EXPECT_EQ(row.text, row.name == "编辑框_数量" ? "1" : "") << row.name;
  }
}

// A field's label is the catalogue's label text; outside the profit tool it
// stands to the left of the field at the same top, in the same parent.
TEST(WindowDescription, EachFieldHasItsLabelBesideIt) {
  for (const ControlDescription& field : window_description()) {
    if (field.type != ControlType::field) continue;
    const CatalogueEntry& entry = catalogue_entry(field.name);
    const ControlDescription* label = nullptr;
    // The label is found by its text over the whole description; if several match, the last one
    // wins.
    for (const ControlDescription& row : window_description()) {
      if (row.type == ControlType::label && row.text == entry.label) label = &row;
    }
    ASSERT_NE(label, nullptr) << "no label reads " << entry.label;
    // For the two profit roles only the label being higher is checked; parent group and left edge
    // are not.
    if (entry.role == Role::profit_input || entry.role == Role::profit_output) {
      EXPECT_LT(label->top, field.top) << field.name;
      continue;
    }
    EXPECT_EQ(label->parent_group, field.parent_group) << field.name;
    EXPECT_EQ(label->top, field.top) << field.name;
    EXPECT_LT(label->left, field.left) << field.name;
  }
}

TEST(WindowDescription, ParentsAreTheWindowOrAGroupBoxThatHoldsControls) {
  const std::span<const ControlDescription> description = window_description();
  // parent_rows gives each row's parent index; index 0, the window row, is the parent of every row
  // without a parent_group.
  const std::vector<std::size_t> parents = parent_rows(description);
  EXPECT_FALSE(description.front().parent_group);
  std::map<std::string_view, int> children;
  for (std::size_t index = 1; index < description.size(); ++index) {
    const ControlDescription& row = description[index];
    const ControlDescription& parent = description[parents[index]];
    if (row.parent_group) {
      EXPECT_EQ(parent.type, ControlType::group_box) << row.name;
      EXPECT_EQ(parent.group, *row.parent_group) << row.name;
      EXPECT_LT(parents[index], index) << row.name;
    } else {
      EXPECT_EQ(parents[index], 0U) << row.name;
    }
    if (row.type == ControlType::group_box) {
      // Group boxes sit directly in the window, never nested, and each one's name matches
      // group_rows() at its group index.
      EXPECT_FALSE(row.parent_group) << row.name;
      EXPECT_EQ(row.name, group_rows()[row.group].name);
    }
    ++children[parent.name];
  }
  // Only these two group boxes hold controls, 16 and 14 of them; every other row has the window as
  // parent and uses window coordinates.
  EXPECT_EQ(children["分组框4"], 16);
  EXPECT_EQ(children["分组框6"], 14);
  EXPECT_EQ(children.size(), 3U);  // the window and those two group boxes
}

TEST(WindowDescription, EveryControlLiesInsideItsParent) {
  const std::span<const ControlDescription> description = window_description();
  const std::vector<std::size_t> parents = parent_rows(description);
  for (std::size_t index = 1; index < description.size(); ++index) {
    const ControlDescription& row = description[index];
    const ControlDescription& parent = description[parents[index]];
    const bool in_window = parent.type == ControlType::window;
    // Positions are relative to the parent: the client area bounds the window's children, and a
    // group box's own width and height bound its children.
    const int width = in_window ? kClientWidth : parent.width;
    const int height = in_window ? kClientHeight : parent.height;
    EXPECT_GE(row.left, 0) << row.name;
    EXPECT_GE(row.top, 0) << row.name;
    EXPECT_LE(row.left + row.width, width) << row.name;
    EXPECT_LE(row.top + row.height, height) << row.name;
  }
}

TEST(WindowDescription, GroupBoxesTouchButNeverOverlap) {
  std::vector<const ControlDescription*> boxes;
  for (const ControlDescription& row : window_description()) {
    if (row.type == ControlType::group_box) boxes.push_back(&row);
  }
  for (std::size_t first = 0; first < boxes.size(); ++first) {
    for (std::size_t second = first + 1; second < boxes.size(); ++second) {
      const ControlDescription& a = *boxes[first];
      const ControlDescription& b = *boxes[second];
      // Two boxes are apart when one ends at or before the other starts on either axis. Equal
      // edges count as apart, so a box ending at x = 400 and one starting at 400 pass.
      const bool apart = a.left + a.width <= b.left || b.left + b.width <= a.left ||
                         a.top + a.height <= b.top || b.top + b.height <= a.top;
      EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
    }
  }
}

TEST(WindowDescription, TabOrderRunsByTabPositionFromTheFirstPriceToTheButton) {
  const auto rows = window_description();
  const std::vector<std::size_t> order = tab_order(rows);
  ASSERT_EQ(order.size(), 89U);
  for (std::size_t step = 0; step < order.size(); ++step) {
    // Step 0 must hold position 1, step 1 position 2, and so on, so there is exactly one entry per
    // position.
    EXPECT_EQ(rows[order[step]].tab_position, static_cast<int>(step) + 1);
  }
  EXPECT_EQ(rows[order.front()].name, "编辑框_魔法珍珠");
  EXPECT_EQ(rows[order.back()].name, kQuickClearButton);
}

TEST(WindowDescription, RowsSharingATabPositionKeepTheirOrder) {
  std::vector<ControlDescription> rows(4);
  rows[0].tab_position = 2;
  rows[1].tab_position = 0;
  rows[2].tab_position = 1;
  rows[3].tab_position = 2;
  // Row 1, at position 0, is left out; row 2 (position 1) comes first, then rows 0 and 3, both at
  // position 2, in table order, so the sort is stable.
  EXPECT_EQ(tab_order(rows), (std::vector<std::size_t>{2, 0, 3}));
}

TEST(WindowDescription, TheFieldsTakeTheCataloguesLabelsAndGroupCaptions) {
  const auto rows = rows_by_name();
  for (const FieldRow& field : field_rows()) {
    const auto group = ranges::find(group_rows(), field.group, &GroupRow::name);
    ASSERT_NE(group, group_rows().end()) << field.field;
    // at() throws if the group box or label row is missing; each must carry the group's caption or
    // the catalogue's label text.
    EXPECT_EQ(rows.at(field.group)->text, group->caption) << field.field;
    EXPECT_EQ(rows.at(field.label_name)->text, field.field.entry().label) << field.field;
  }
}

TEST(WindowDescription, FieldsGoGroupByGroupWithOneCaptionEach) {
  std::map<std::string_view, std::string_view> captions;
  for (const GroupRow& group : group_rows()) {
    EXPECT_TRUE(captions.emplace(group.name, group.caption).second) << group.name << " twice";
  }
  EXPECT_EQ(captions.size(), 8u);
  EXPECT_EQ(captions["分组框4"], "其他材料");
  EXPECT_EQ(captions["分组框8"], "利润计算工具");
  std::string_view previous_group;
  std::set<std::string_view> finished;
  for (const FieldRow& field : field_rows()) {
    EXPECT_TRUE(captions.contains(field.group)) << field.field;
    // A group may appear only as one run: each change of group records it in `finished`, so groups
    // A, A, B, A fail at the second run of A.
    if (field.group != previous_group) {
      EXPECT_TRUE(finished.insert(field.group).second) << field.group << " comes back";
      previous_group = field.group;
    }
  }
  // Pins one field to its group, since the run rule alone would accept any assignment of fields to
  // groups.
  const auto crystal = ranges::find(field_rows(), Field("编辑框_上级元素结晶"), &FieldRow::field);
  ASSERT_NE(crystal, field_rows().end());
  EXPECT_EQ(crystal->group, "分组框4");
}

}  // namespace
}  // namespace abacus
