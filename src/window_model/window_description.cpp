/*
 * Describes the main window as a table of controls, made while compiling from two hand-written
 * tables: the group boxes, and one row per catalogue field with its label's and edit box's places
 * and tab position. Static checks make sure every field row names a listed group box and that each
 * catalogue field has exactly one row, so a bad table stops the build. window_description puts the
 * window first, then the group boxes, then a label and an edit box per field, then the button and
 * the notes. parent_rows turns each control's parent_group index into the row of that group box.
 */
#include "window_model/window_description.h"

#include <array>
#include <cstddef>

#include "cost_model/field.h"
#include "window_model/contact_number.h"

namespace abacus {

namespace {

// The window row's name, row 0 of the description.
constexpr std::string_view kWindow = "主窗口";

// Colours as red, green and blue parts.
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kRed{255, 0, 0};
constexpr Colour kPink{255, 128, 192};
constexpr Colour kRose{255, 80, 128};
constexpr Colour kCyan{0, 255, 255};
constexpr Colour kSkyBlue{0, 136, 255};

// The publisher's contact number is a build setting (ABACUS_CONTACT_NUMBER),
// empty unless set.
constexpr std::string_view kCreditLine = "岚桥出品  联系QQ：" ABACUS_CONTACT_NUMBER;

// The group boxes, in the window's client area.
constexpr GroupRow kGroups[] = {
    {"分组框1", "低级材料", {8, 13, 144, 304}, kRed},
    {"分组框2", "中级材料", {8, 317, 144, 184}, kRed},
    {"分组框3", "高级材料", {152, 13, 144, 256}, kRed},
    {"分组框4", "其他材料", {152, 272, 144, 229}, kRed},
    {"分组框5", "HP/MP", {296, 13, 144, 283}, kRed},
    {"分组框6", "制造材料", {296, 296, 144, 229}, kRed},
    {"分组框7", "BUFF", {440, 11, 175, 571}, kRed},
    {"分组框8", "利润计算工具", {624, 11, 176, 440}, kRed},
};

// The fields group by group, each group top to bottom.
// Laid out by hand: clang-format would spread each wider row over eight lines.
// clang-format off
constexpr auto kFieldRows = [] {
  using enum Parent;
  // There is exactly one array slot per catalogue field. A surplus row fails to compile. A missing
  // row is left default, with an empty group name that no group box has, and the check below
  // rejects it. Rows whose parent is group_box are measured from that box: a label at {8, 16} in
  // 分组框4 at {152, 272} lies at (160, 288) in the window. Rows whose parent is window give window
  // coordinates even when they name a group. For 强韧的灵魂精髓 at y 477, that is inside 分组框4's span of
  // 272 to 501. In 分组框3 the tab positions fall from 29 to 20 down the group, so Tab walks it
  // bottom to top.
  return std::array<FieldRow, kCatalogueRows.size()>{{
    {"编辑框_魔法珍珠", "分组框1", window, "标签1", {16, 29, 85, 17}, {106, 29, 40, 17}, 1},
    {"编辑框_璀璨玫瑰", "分组框1", window, "标签2", {16, 53, 85, 17}, {106, 53, 40, 17}, 2},
    {"编辑框_天然奶酪", "分组框1", window, "标签3", {16, 77, 85, 17}, {106, 77, 40, 17}, 3},
    {"编辑框_香霉菌", "分组框1", window, "标签4", {16, 101, 85, 17}, {106, 101, 40, 17}, 4},
    {"编辑框_营养蘑菇", "分组框1", window, "标签5", {16, 125, 85, 17}, {106, 125, 40, 17}, 5},
    {"编辑框_亮丽的郁金香", "分组框1", window, "标签6", {16, 149, 85, 17}, {106, 149, 40, 17}, 6},
    {"编辑框_粗蒜", "分组框1", window, "标签12", {16, 173, 85, 17}, {106, 173, 40, 17}, 7},
    {"编辑框_蜂蜜", "分组框1", window, "标签11", {16, 197, 85, 17}, {106, 197, 40, 17}, 8},
    {"编辑框_厚实的肉块", "分组框1", window, "标签10", {16, 221, 85, 17}, {106, 221, 40, 17}, 9},
    {"编辑框_干燥的水仙花", "分组框1", window, "标签9", {16, 245, 85, 17}, {106, 245, 40, 17}, 10},
    {"编辑框_猛兽的利齿", "分组框1", window, "标签8", {16, 269, 85, 17}, {106, 269, 40, 17}, 11},
    {"编辑框_鹳的翅膀", "分组框1", window, "标签7", {16, 293, 85, 17}, {106, 293, 40, 17}, 12},
    {"编辑框_辣椒", "分组框2", window, "标签19", {16, 333, 85, 17}, {106, 333, 40, 17}, 13},
    {"编辑框_五彩珊瑚碎片", "分组框2", window, "标签18", {16, 357, 85, 17}, {106, 357, 40, 17}, 14},
    {"编辑框_怪兽的角", "分组框2", window, "标签17", {16, 381, 85, 17}, {106, 381, 40, 17}, 15},
    {"编辑框_木瓜", "分组框2", window, "标签16", {16, 405, 85, 17}, {106, 405, 40, 17}, 16},
    {"编辑框_黑橡果", "分组框2", window, "标签15", {16, 429, 85, 17}, {106, 429, 40, 17}, 17},
    {"编辑框_野山参", "分组框2", window, "标签14", {16, 453, 85, 17}, {106, 453, 40, 17}, 18},
    {"编辑框_怪异的蛋", "分组框2", window, "标签20", {16, 477, 85, 17}, {106, 477, 40, 17}, 19},
    {"编辑框_香瓜", "分组框3", window, "标签21", {160, 29, 85, 17}, {250, 29, 40, 17}, 29},
    {"编辑框_白萝卜", "分组框3", window, "标签22", {160, 53, 85, 17}, {250, 53, 40, 17}, 28},
    {"编辑框_龙之心", "分组框3", window, "标签23", {160, 77, 85, 17}, {250, 77, 40, 17}, 27},
    {"编辑框_鲸须", "分组框3", window, "标签24", {160, 101, 85, 17}, {250, 101, 40, 17}, 26},
    {"编辑框_生命之息", "分组框3", window, "标签25", {160, 125, 85, 17}, {250, 125, 40, 17}, 25},
    {"编辑框_蜘蛛蘑菇", "分组框3", window, "标签26", {160, 149, 85, 17}, {250, 149, 40, 17}, 24},
    {"编辑框_神之印章", "分组框3", window, "标签27", {160, 173, 85, 17}, {250, 173, 40, 17}, 23},
    {"编辑框_海龟壳", "分组框3", window, "标签28", {160, 197, 85, 17}, {250, 197, 40, 17}, 22},
    {"编辑框_黄金粉末", "分组框3", window, "标签29", {160, 221, 85, 17}, {250, 221, 40, 17}, 21},
    {"编辑框_百年野参", "分组框3", window, "标签30", {160, 245, 85, 17}, {250, 245, 40, 17}, 20},
    {"编辑框_无色小晶块", "分组框4", group_box, "标签31", {8, 16, 85, 17}, {98, 16, 40, 17}, 36},
    {"编辑框_蓝色小晶块", "分组框4", group_box, "标签32", {8, 40, 85, 17}, {98, 40, 40, 17}, 35},
    {"编辑框_黑色小晶块", "分组框4", group_box, "标签33", {8, 64, 85, 17}, {98, 64, 40, 17}, 34},
    {"编辑框_红色小晶块", "分组框4", group_box, "标签34", {8, 88, 85, 17}, {98, 88, 40, 17}, 33},
    {"编辑框_白色小晶块", "分组框4", group_box, "标签35", {8, 112, 85, 17}, {98, 112, 40, 17}, 32},
    {"编辑框_金色小晶块", "分组框4", group_box, "标签36", {8, 136, 85, 17}, {98, 136, 40, 17}, 31},
    {"编辑框_下级元素结晶", "分组框4", group_box, "标签37", {8, 160, 85, 17}, {98, 160, 40, 17},
     30},
    {"编辑框_上级元素结晶", "分组框4", group_box, "标签57", {8, 184, 85, 17}, {98, 184, 40, 17},
     56},
    {"编辑框_强韧的灵魂精髓", "分组框4", window, "标签38", {160, 477, 85, 17}, {250, 477, 40, 17},
     37},
    {"编辑框_专家HP", "分组框5", window, "标签13", {300, 29, 61, 17}, {362, 29, 60, 17}, 38},
    {"编辑框_专家MP", "分组框5", window, "标签39", {300, 53, 61, 17}, {362, 53, 60, 17}, 39},
    {"编辑框_达人HP", "分组框5", window, "标签41", {300, 77, 61, 17}, {362, 77, 60, 17}, 40},
    {"编辑框_达人MP", "分组框5", window, "标签40", {300, 101, 61, 17}, {362, 101, 60, 17}, 41},
    {"编辑框_大师HP", "分组框5", window, "标签43", {300, 125, 61, 17}, {362, 125, 60, 17}, 42},
    {"编辑框_大师MP", "分组框5", window, "标签42", {300, 149, 61, 17}, {362, 149, 60, 17}, 43},
    {"编辑框_至尊HP", "分组框5", window, "标签45", {300, 173, 61, 17}, {362, 173, 60, 17}, 44},
    {"编辑框_至尊MP", "分组框5", window, "标签44", {300, 197, 61, 17}, {362, 197, 60, 17}, 45},
    {"编辑框_天堂HP", "分组框5", window, "标签47", {300, 221, 61, 17}, {362, 221, 60, 17}, 46},
    {"编辑框_天堂MP", "分组框5", window, "标签46", {300, 245, 61, 17}, {362, 245, 60, 17}, 47},
    {"编辑框_天堂痊愈", "分组框5", window, "标签75", {300, 269, 61, 17}, {362, 269, 60, 17}, 74},
    {"编辑框_无色魔力产物", "分组框6", group_box, "标签49", {8, 16, 85, 17}, {98, 16, 40, 17}, 54},
    {"编辑框_蓝色魔力产物", "分组框6", group_box, "标签50", {8, 40, 85, 17}, {98, 40, 40, 17}, 53},
    {"编辑框_黑色魔力产物", "分组框6", group_box, "标签51", {8, 64, 85, 17}, {98, 64, 40, 17}, 52},
    {"编辑框_红色魔力产物", "分组框6", group_box, "标签52", {8, 88, 85, 17}, {98, 88, 40, 17}, 51},
    {"编辑框_白色魔力产物", "分组框6", group_box, "标签53", {8, 112, 85, 17}, {98, 112, 40, 17},
     50},
    {"编辑框_初级蛋白油", "分组框6", group_box, "标签54", {8, 136, 85, 17}, {98, 136, 40, 17}, 49},
    {"编辑框_中级蛋白油", "分组框6", group_box, "标签55", {8, 160, 85, 17}, {98, 160, 40, 17}, 48},
    {"编辑框_上级蛋白油", "分组框6", window, "标签58", {304, 480, 85, 17}, {394, 480, 40, 17}, 57},
    {"编辑框_魔力结晶", "分组框6", window, "标签48", {304, 501, 85, 17}, {394, 501, 40, 17}, 55},
    {"编辑框_下级生命", "分组框7", window, "标签59", {448, 29, 88, 17}, {535, 29, 60, 17}, 58},
    {"编辑框_中级生命", "分组框7", window, "标签60", {448, 53, 88, 17}, {535, 53, 60, 17}, 59},
    {"编辑框_上级生命", "分组框7", window, "标签62", {448, 77, 88, 17}, {535, 77, 60, 17}, 60},
    {"编辑框_特级生命", "分组框7", window, "标签67", {448, 101, 88, 17}, {535, 101, 60, 17}, 69},
    {"编辑框_下级魔力", "分组框7", window, "标签61", {448, 125, 88, 17}, {535, 125, 60, 17}, 61},
    {"编辑框_中级魔力", "分组框7", window, "标签66", {448, 149, 88, 17}, {535, 149, 60, 17}, 62},
    {"编辑框_上级魔力", "分组框7", window, "标签65", {448, 173, 88, 17}, {535, 173, 60, 17}, 63},
    {"编辑框_特级魔力", "分组框7", window, "标签68", {448, 197, 88, 17}, {535, 197, 60, 17}, 68},
    {"编辑框_下级力量", "分组框7", window, "标签64", {448, 221, 88, 17}, {535, 221, 60, 17}, 64},
    {"编辑框_中级力量", "分组框7", window, "标签63", {448, 245, 88, 17}, {535, 245, 60, 17}, 65},
    {"编辑框_上级力量", "分组框7", window, "标签70", {448, 269, 88, 17}, {535, 269, 60, 17}, 66},
    {"编辑框_特级力量", "分组框7", window, "标签69", {448, 293, 88, 17}, {535, 293, 60, 17}, 67},
    {"编辑框_下级智力", "分组框7", window, "标签74", {448, 317, 88, 17}, {535, 317, 60, 17}, 70},
    {"编辑框_中级智力", "分组框7", window, "标签73", {448, 341, 88, 17}, {535, 341, 60, 17}, 71},
    {"编辑框_上级智力", "分组框7", window, "标签72", {448, 365, 88, 17}, {535, 365, 60, 17}, 72},
    {"编辑框_特级智力", "分组框7", window, "标签71", {448, 389, 88, 17}, {535, 389, 60, 17}, 73},
    {"编辑框_神圣祝福", "分组框7", window, "标签83", {448, 413, 88, 17}, {535, 413, 60, 17}, 75},
    {"编辑框_精神刺激", "分组框7", window, "标签82", {448, 437, 88, 17}, {535, 437, 60, 17}, 76},
    {"编辑框_霸体护甲", "分组框7", window, "标签81", {448, 461, 88, 17}, {535, 461, 60, 17}, 77},
    {"编辑框_神灵庇佑", "分组框7", window, "标签80", {448, 485, 88, 17}, {535, 485, 60, 17}, 78},
    {"编辑框_神秘世界", "分组框7", window, "标签79", {448, 509, 88, 17}, {535, 509, 60, 17}, 79},
    {"编辑框_锐眼药剂", "分组框7", window, "标签78", {448, 533, 88, 17}, {535, 533, 60, 17}, 80},
    {"编辑框_鹰眼药水", "分组框7", window, "标签77", {448, 557, 88, 17}, {535, 557, 60, 17}, 81},
    {"编辑框_数量", "分组框8", window, "标签86", {632, 24, 159, 17}, {656, 41, 110, 17}, 82, kPink},
    {"编辑框_单个成本", "分组框8", window, "标签89", {632, 79, 159, 17}, {656, 95, 110, 17},
     88, kRose},
    {"编辑框_售价", "分组框8", window, "标签87", {632, 138, 159, 17}, {656, 154, 110, 17},
     83, kCyan},
    {"编辑框_总售价", "分组框8", window, "标签88", {684, 198, 60, 17}, {656, 214, 110, 17},
     87, kSkyBlue},
    {"编辑框_1实际收益", "分组框8", window, "标签96", {627, 259, 175, 17}, {656, 279, 110, 17},
     84, kRed},
    {"编辑框_3实际收益", "分组框8", window, "标签93", {627, 324, 175, 17}, {656, 345, 110, 17},
     86, kRed},
    {"编辑框_5实际收益", "分组框8", window, "标签95", {627, 395, 175, 17}, {656, 414, 110, 17},
     85, kRed},
  }};
}();
// clang-format on

constexpr bool every_row_names_a_group() {
  // Linear search over the eight groups for each row; the cost is paid only while compiling.
  for (const FieldRow& row : kFieldRows) {
    bool found = false;
    for (const GroupRow& group : kGroups) found = found || group.name == row.group;
    if (!found) return false;
  }
  return true;
}
// Covers window-parented rows as well, whose group name is never looked up, so a misspelt name
// fails here even where group_index_of would never see it.
static_assert(every_row_names_a_group(), "a field row names a group box that kGroups lacks");

constexpr bool every_field_has_one_row() {
  // Counts, for every catalogue index, the rows whose field equals Field::at(index); both a
  // missing row (0) and a repeated one (2 or more) fail.
  for (FieldIndex index = 0; index < kCatalogueRows.size(); ++index) {
    int rows = 0;
    for (const FieldRow& row : kFieldRows) rows += row.field == Field::at(index) ? 1 : 0;
    if (rows != 1) return false;
  }
  return true;
}
// Together with the array's size, this makes the field rows and the catalogue match one to one.
static_assert(every_field_has_one_row(), "a catalogue field has no row, or more than one");

// A group box's index in kGroups, looked up while compiling.
consteval GroupIndex group_index_of(std::string_view name) {
  // There is no bound here: a name missing from kGroups runs the loop past the array's end, which
  // a constant evaluation rejects, so the build fails rather than pick a wrong box.
  GroupIndex index = 0;
  while (kGroups[index].name != name) ++index;
  return index;
}

// Sets only what every control has. group, field, kind, max_length and tab_position keep their
// defaults, and the callers below set the ones their type uses.
constexpr ControlDescription control(ControlType type, std::string_view name,
                                     std::optional<GroupIndex> parent_group, PixelRectangle place,
                                     std::string_view text, Colour colour) {
  return {.name = name,
          .type = type,
          .parent_group = parent_group,
          .left = place.left,
          .top = place.top,
          .width = place.width,
          .height = place.height,
          .text = text,
          .text_colour = colour,
          .enabled = true};
}

// Disabled labels take no mouse input but look like the enabled ones.
constexpr ControlDescription disabled_label(std::string_view name, PixelRectangle place,
                                            std::string_view text, Colour colour) {
  // Notes lie on the window, with no parent group.
  ControlDescription row = control(ControlType::label, name, std::nullopt, place, text, colour);
  row.enabled = false;
  return row;
}

constexpr ControlDescription button(std::string_view name, PixelRectangle place,
                                    std::string_view caption, int tab_position) {
  // Captions are black; the tab position is the only thing beyond control() that a button sets.
  ControlDescription row = control(ControlType::button, name, std::nullopt, place, caption, kBlack);
  row.tab_position = tab_position;
  return row;
}

// One window row, 8 group boxes, a label and an edit box for each of the 88 fields, then the
// button and three notes: 1 + 8 + 176 + 4 = 189 rows.
constexpr std::size_t kControlCount = 1 + std::size(kGroups) + 2 * std::size(kFieldRows) + 4;

// The window, its group boxes, each field's label and edit box, then the
// button and the notes along the bottom edge outside every group box. The
// window's own size is its outer size, frame included. Made while compiling,
// so that the field rows' group boxes are looked up then.
consteval std::array<ControlDescription, kControlCount> make_window_description() {
  // If the rows written here ever differed from kControlCount, an index past the end would stop
  // the constant evaluation, and too few rows would be caught by the description's checks; as
  // written, next ends at exactly 189.
  std::array<ControlDescription, kControlCount> rows{};
  std::size_t next = 0;
  // Row 0 must be the window: stacking_order and parent_rows start at 1 and treat index 0 as the
  // window.
  rows[next++] = control(ControlType::window, kWindow, std::nullopt,
                         {0, 0, kWindowOuterSize.width, kWindowOuterSize.height},
                         "岚桥出品(配方算盘)", kBlack);
  for (GroupIndex index = 0; index < std::size(kGroups); ++index) {
    const GroupRow& group = kGroups[index];
    // Group boxes take rows 1 to 8 in kGroups order, and group records which entry each one draws.
    ControlDescription& box = rows[next++] =
        control(ControlType::group_box, group.name, std::nullopt, group.place, group.caption,
                group.caption_colour);
    box.group = index;
  }
  for (const FieldRow& row : kFieldRows) {
    // The catalogue entry supplies the label's text and the edit box's name, initial text, kind
    // and length limit; the layout supplies only places, names and tab positions.
    const CatalogueRow& entry = row.field.entry();
    // Only group-box-parented rows get a parent; the name they carry is resolved to an index while
    // compiling.
    const std::optional<GroupIndex> parent_group =
        row.parent == Parent::window ? std::nullopt : std::optional(group_index_of(row.group));
    // Label then edit box, so each field takes two rows in a row, in kFieldRows order.
    rows[next++] = control(ControlType::label, row.label_name, parent_group, row.label, entry.label,
                           row.label_colour);
    ControlDescription& edit_box = rows[next++] = control(
        ControlType::field, entry.name, parent_group, row.edit_box, entry.initial_text, kBlack);
    edit_box.field = row.field;
    edit_box.kind = entry.kind;
    edit_box.max_length = entry.max_length;
    edit_box.tab_position = row.tab_position;
  }
  // Tab position 89 comes after every field's (the highest is 88), so the button ends the tab
  // order; "&D" makes Alt+D its mnemonic. At y 472 it lies below 分组框8, which ends at y 451.
  rows[next++] = button(kQuickClearButton, {640, 472, 152, 104}, "快速清零(&D)", 89);
  // The notes are disabled labels along the bottom, at y 503, 531 and 559.
  rows[next++] = disabled_label("标签56", {5, 503, 288, 20},
                                "填写制作物品所需材料的价格自动生成对应物品的成本", kBlack);
  rows[next++] = disabled_label("标签76", {5, 531, 435, 20},
                                "本程序为单一程序无任何附带程序，下载时须注意", kRed);
  rows[next++] = disabled_label("标签84", {5, 559, 435, 20}, kCreditLine, kBlack);
  return rows;
}

}  // namespace

std::span<const GroupRow> group_rows() {
  // Both spans refer to namespace-scope constexpr tables, which last for the whole run.
  return kGroups;
}

std::span<const FieldRow> field_rows() {
  return kFieldRows;
}

std::span<const ControlDescription> window_description() {
  // A static constexpr local is made while compiling and lives for the program, so the span
  // returned stays valid.
  static constexpr std::array<ControlDescription, kControlCount> kDescription =
      make_window_description();
  return kDescription;
}

std::vector<std::size_t> parent_rows(std::span<const ControlDescription> description) {
  // Maps a group index to the row where that box was seen, filled during the walk. A control
  // therefore sees its box only if the box comes earlier in the description; otherwise it keeps 0.
  // at() throws std::out_of_range for an index of 8 or more.
  std::vector<std::size_t> group_box_rows(std::size(kGroups), 0);
  std::vector<std::size_t> parents(description.size(), 0);
  // Row 0, the window, keeps parent 0.
  for (std::size_t index = 1; index < description.size(); ++index) {
    const ControlDescription& row = description[index];
    // In window_description, 分组框4 is group 3 and row 4 (the window is row 0, groups rows 1 to 8),
    // so a control whose parent_group is 3 gets parent row 4.
    if (row.parent_group) parents[index] = group_box_rows.at(*row.parent_group);
    if (row.type == ControlType::group_box) group_box_rows.at(row.group) = index;
  }
  return parents;
}

}  // namespace abacus
