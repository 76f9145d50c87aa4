#include "window_model/window_description.h"

#include <array>
#include <stdexcept>
#include <string>

#include "cost_model/catalogue.h"
#include "window_model/contact_number.h"

namespace abacus {

namespace {

constexpr std::string_view kWindow = "主窗口";

constexpr Colour kBlack{0, 0, 0};
constexpr Colour kRed{255, 0, 0};
constexpr Colour kPink{255, 128, 192};
constexpr Colour kRose{255, 80, 128};
constexpr Colour kCyan{0, 255, 255};
constexpr Colour kSkyBlue{0, 136, 255};

// The publisher's contact number is a build setting (ABACUS_CONTACT_NUMBER),
// empty unless set.
constexpr std::string_view kCreditLine = "岚桥出品  联系QQ：" ABACUS_CONTACT_NUMBER;

ControlDescription control(ControlType type, std::string_view name, std::string_view parent,
                           int left, int top, int width, int height, std::string_view text,
                           Colour colour) {
  return {.name = name,
          .type = type,
          .parent = parent,
          .left = left,
          .top = top,
          .width = width,
          .height = height,
          .text = text,
          .text_colour = colour,
          .enabled = true};
}

ControlDescription window(std::string_view name, std::string_view title) {
  return control(ControlType::window, name, {}, 0, 0, kWindowOuterSize.width,
                 kWindowOuterSize.height, title, kBlack);
}

// The caption of a group box is the one its fields carry in the catalogue.
std::string_view group_caption(std::string_view group) {
  for (const CatalogueEntry& entry : catalogue()) {
    if (entry.group == group) return entry.group_caption;
  }
  throw std::out_of_range("no catalogue field lies in the group box " + std::string(group));
}

ControlDescription group_box(std::string_view name, int left, int top, int width, int height) {
  return control(ControlType::group_box, name, kWindow, left, top, width, height,
                 group_caption(name), kRed);
}

// The label that names a field shows the field's catalogue label.
ControlDescription field_label(std::string_view name, std::string_view field,
                               std::string_view parent, int left, int top, int width, int height,
                               Colour colour = kBlack) {
  return control(ControlType::label, name, parent, left, top, width, height,
                 catalogue_entry(field).label, colour);
}

// Disabled labels take no mouse input but look like the enabled ones.
ControlDescription disabled_label(std::string_view name, int left, int top, int width, int height,
                                  std::string_view text, Colour colour) {
  ControlDescription row =
      control(ControlType::label, name, kWindow, left, top, width, height, text, colour);
  row.enabled = false;
  return row;
}

// A field's kind, limit and initial text are the catalogue's.
ControlDescription field(std::string_view name, std::string_view parent, int left, int top,
                         int width, int height, int tab_position) {
  const CatalogueEntry& entry = catalogue_entry(name);
  ControlDescription row = control(ControlType::field, name, parent, left, top, width, height,
                                   entry.initial_text, kBlack);
  row.kind = entry.kind;
  row.max_length = entry.max_length;
  row.tab_position = tab_position;
  return row;
}

ControlDescription button(std::string_view name, std::string_view parent, int left, int top,
                          int width, int height, std::string_view caption, int tab_position) {
  ControlDescription row =
      control(ControlType::button, name, parent, left, top, width, height, caption, kBlack);
  row.tab_position = tab_position;
  return row;
}

// The main window and every control on it, one row each. Rows are grouped by
// the group box they are drawn in; a label stands left of its field at the
// same top (in the profit tool, above it). Children of 分组框4 and 分组框6
// are measured from that group box, everything else from the window's client
// area. The window's own size is its outer size, frame included.
std::array<ControlDescription, 189> make_window_description() {
  return {{
      window("主窗口", "岚桥出品(配方算盘)"),
      group_box("分组框1", 8, 13, 144, 304),
      group_box("分组框2", 8, 317, 144, 184),
      group_box("分组框3", 152, 13, 144, 256),
      group_box("分组框4", 152, 272, 144, 229),
      group_box("分组框5", 296, 13, 144, 283),
      group_box("分组框6", 296, 296, 144, 229),
      group_box("分组框7", 440, 11, 175, 571),
      group_box("分组框8", 624, 11, 176, 440),
      // 分组框1
      field_label("标签1", "编辑框_魔法珍珠", kWindow, 16, 29, 85, 17),
      field("编辑框_魔法珍珠", kWindow, 106, 29, 40, 17, 1),
      field_label("标签2", "编辑框_璀璨玫瑰", kWindow, 16, 53, 85, 17),
      field("编辑框_璀璨玫瑰", kWindow, 106, 53, 40, 17, 2),
      field_label("标签3", "编辑框_天然奶酪", kWindow, 16, 77, 85, 17),
      field("编辑框_天然奶酪", kWindow, 106, 77, 40, 17, 3),
      field_label("标签4", "编辑框_香霉菌", kWindow, 16, 101, 85, 17),
      field("编辑框_香霉菌", kWindow, 106, 101, 40, 17, 4),
      field_label("标签5", "编辑框_营养蘑菇", kWindow, 16, 125, 85, 17),
      field("编辑框_营养蘑菇", kWindow, 106, 125, 40, 17, 5),
      field_label("标签6", "编辑框_亮丽的郁金香", kWindow, 16, 149, 85, 17),
      field("编辑框_亮丽的郁金香", kWindow, 106, 149, 40, 17, 6),
      field_label("标签12", "编辑框_粗蒜", kWindow, 16, 173, 85, 17),
      field("编辑框_粗蒜", kWindow, 106, 173, 40, 17, 7),
      field_label("标签11", "编辑框_蜂蜜", kWindow, 16, 197, 85, 17),
      field("编辑框_蜂蜜", kWindow, 106, 197, 40, 17, 8),
      field_label("标签10", "编辑框_厚实的肉块", kWindow, 16, 221, 85, 17),
      field("编辑框_厚实的肉块", kWindow, 106, 221, 40, 17, 9),
      field_label("标签9", "编辑框_干燥的水仙花", kWindow, 16, 245, 85, 17),
      field("编辑框_干燥的水仙花", kWindow, 106, 245, 40, 17, 10),
      field_label("标签8", "编辑框_猛兽的利齿", kWindow, 16, 269, 85, 17),
      field("编辑框_猛兽的利齿", kWindow, 106, 269, 40, 17, 11),
      field_label("标签7", "编辑框_鹳的翅膀", kWindow, 16, 293, 85, 17),
      field("编辑框_鹳的翅膀", kWindow, 106, 293, 40, 17, 12),
      // 分组框2
      field_label("标签19", "编辑框_辣椒", kWindow, 16, 333, 85, 17),
      field("编辑框_辣椒", kWindow, 106, 333, 40, 17, 13),
      field_label("标签18", "编辑框_五彩珊瑚碎片", kWindow, 16, 357, 85, 17),
      field("编辑框_五彩珊瑚碎片", kWindow, 106, 357, 40, 17, 14),
      field_label("标签17", "编辑框_怪兽的角", kWindow, 16, 381, 85, 17),
      field("编辑框_怪兽的角", kWindow, 106, 381, 40, 17, 15),
      field_label("标签16", "编辑框_木瓜", kWindow, 16, 405, 85, 17),
      field("编辑框_木瓜", kWindow, 106, 405, 40, 17, 16),
      field_label("标签15", "编辑框_黑橡果", kWindow, 16, 429, 85, 17),
      field("编辑框_黑橡果", kWindow, 106, 429, 40, 17, 17),
      field_label("标签14", "编辑框_野山参", kWindow, 16, 453, 85, 17),
      field("编辑框_野山参", kWindow, 106, 453, 40, 17, 18),
      field_label("标签20", "编辑框_怪异的蛋", kWindow, 16, 477, 85, 17),
      field("编辑框_怪异的蛋", kWindow, 106, 477, 40, 17, 19),
      // 分组框3
      field_label("标签21", "编辑框_香瓜", kWindow, 160, 29, 85, 17),
      field("编辑框_香瓜", kWindow, 250, 29, 40, 17, 29),
      field_label("标签22", "编辑框_白萝卜", kWindow, 160, 53, 85, 17),
      field("编辑框_白萝卜", kWindow, 250, 53, 40, 17, 28),
      field_label("标签23", "编辑框_龙之心", kWindow, 160, 77, 85, 17),
      field("编辑框_龙之心", kWindow, 250, 77, 40, 17, 27),
      field_label("标签24", "编辑框_鲸须", kWindow, 160, 101, 85, 17),
      field("编辑框_鲸须", kWindow, 250, 101, 40, 17, 26),
      field_label("标签25", "编辑框_生命之息", kWindow, 160, 125, 85, 17),
      field("编辑框_生命之息", kWindow, 250, 125, 40, 17, 25),
      field_label("标签26", "编辑框_蜘蛛蘑菇", kWindow, 160, 149, 85, 17),
      field("编辑框_蜘蛛蘑菇", kWindow, 250, 149, 40, 17, 24),
      field_label("标签27", "编辑框_神之印章", kWindow, 160, 173, 85, 17),
      field("编辑框_神之印章", kWindow, 250, 173, 40, 17, 23),
      field_label("标签28", "编辑框_海龟壳", kWindow, 160, 197, 85, 17),
      field("编辑框_海龟壳", kWindow, 250, 197, 40, 17, 22),
      field_label("标签29", "编辑框_黄金粉末", kWindow, 160, 221, 85, 17),
      field("编辑框_黄金粉末", kWindow, 250, 221, 40, 17, 21),
      field_label("标签30", "编辑框_百年野参", kWindow, 160, 245, 85, 17),
      field("编辑框_百年野参", kWindow, 250, 245, 40, 17, 20),
      // 分组框4
      field_label("标签31", "编辑框_无色小晶块", "分组框4", 8, 16, 85, 17),
      field("编辑框_无色小晶块", "分组框4", 98, 16, 40, 17, 36),
      field_label("标签32", "编辑框_蓝色小晶块", "分组框4", 8, 40, 85, 17),
      field("编辑框_蓝色小晶块", "分组框4", 98, 40, 40, 17, 35),
      field_label("标签33", "编辑框_黑色小晶块", "分组框4", 8, 64, 85, 17),
      field("编辑框_黑色小晶块", "分组框4", 98, 64, 40, 17, 34),
      field_label("标签34", "编辑框_红色小晶块", "分组框4", 8, 88, 85, 17),
      field("编辑框_红色小晶块", "分组框4", 98, 88, 40, 17, 33),
      field_label("标签35", "编辑框_白色小晶块", "分组框4", 8, 112, 85, 17),
      field("编辑框_白色小晶块", "分组框4", 98, 112, 40, 17, 32),
      field_label("标签36", "编辑框_金色小晶块", "分组框4", 8, 136, 85, 17),
      field("编辑框_金色小晶块", "分组框4", 98, 136, 40, 17, 31),
      field_label("标签37", "编辑框_下级元素结晶", "分组框4", 8, 160, 85, 17),
      field("编辑框_下级元素结晶", "分组框4", 98, 160, 40, 17, 30),
      field_label("标签57", "编辑框_上级元素结晶", "分组框4", 8, 184, 85, 17),
      field("编辑框_上级元素结晶", "分组框4", 98, 184, 40, 17, 56),
      field_label("标签38", "编辑框_强韧的灵魂精髓", kWindow, 160, 477, 85, 17),
      field("编辑框_强韧的灵魂精髓", kWindow, 250, 477, 40, 17, 37),
      // 分组框5
      field_label("标签13", "编辑框_专家HP", kWindow, 300, 29, 61, 17),
      field("编辑框_专家HP", kWindow, 362, 29, 60, 17, 38),
      field_label("标签39", "编辑框_专家MP", kWindow, 300, 53, 61, 17),
      field("编辑框_专家MP", kWindow, 362, 53, 60, 17, 39),
      field_label("标签41", "编辑框_达人HP", kWindow, 300, 77, 61, 17),
      field("编辑框_达人HP", kWindow, 362, 77, 60, 17, 40),
      field_label("标签40", "编辑框_达人MP", kWindow, 300, 101, 61, 17),
      field("编辑框_达人MP", kWindow, 362, 101, 60, 17, 41),
      field_label("标签43", "编辑框_大师HP", kWindow, 300, 125, 61, 17),
      field("编辑框_大师HP", kWindow, 362, 125, 60, 17, 42),
      field_label("标签42", "编辑框_大师MP", kWindow, 300, 149, 61, 17),
      field("编辑框_大师MP", kWindow, 362, 149, 60, 17, 43),
      field_label("标签45", "编辑框_至尊HP", kWindow, 300, 173, 61, 17),
      field("编辑框_至尊HP", kWindow, 362, 173, 60, 17, 44),
      field_label("标签44", "编辑框_至尊MP", kWindow, 300, 197, 61, 17),
      field("编辑框_至尊MP", kWindow, 362, 197, 60, 17, 45),
      field_label("标签47", "编辑框_天堂HP", kWindow, 300, 221, 61, 17),
      field("编辑框_天堂HP", kWindow, 362, 221, 60, 17, 46),
      field_label("标签46", "编辑框_天堂MP", kWindow, 300, 245, 61, 17),
      field("编辑框_天堂MP", kWindow, 362, 245, 60, 17, 47),
      field_label("标签75", "编辑框_天堂痊愈", kWindow, 300, 269, 61, 17),
      field("编辑框_天堂痊愈", kWindow, 362, 269, 60, 17, 74),
      // 分组框6
      field_label("标签49", "编辑框_无色魔力产物", "分组框6", 8, 16, 85, 17),
      field("编辑框_无色魔力产物", "分组框6", 98, 16, 40, 17, 54),
      field_label("标签50", "编辑框_蓝色魔力产物", "分组框6", 8, 40, 85, 17),
      field("编辑框_蓝色魔力产物", "分组框6", 98, 40, 40, 17, 53),
      field_label("标签51", "编辑框_黑色魔力产物", "分组框6", 8, 64, 85, 17),
      field("编辑框_黑色魔力产物", "分组框6", 98, 64, 40, 17, 52),
      field_label("标签52", "编辑框_红色魔力产物", "分组框6", 8, 88, 85, 17),
      field("编辑框_红色魔力产物", "分组框6", 98, 88, 40, 17, 51),
      field_label("标签53", "编辑框_白色魔力产物", "分组框6", 8, 112, 85, 17),
      field("编辑框_白色魔力产物", "分组框6", 98, 112, 40, 17, 50),
      field_label("标签54", "编辑框_初级蛋白油", "分组框6", 8, 136, 85, 17),
      field("编辑框_初级蛋白油", "分组框6", 98, 136, 40, 17, 49),
      field_label("标签55", "编辑框_中级蛋白油", "分组框6", 8, 160, 85, 17),
      field("编辑框_中级蛋白油", "分组框6", 98, 160, 40, 17, 48),
      field_label("标签58", "编辑框_上级蛋白油", kWindow, 304, 480, 85, 17),
      field("编辑框_上级蛋白油", kWindow, 394, 480, 40, 17, 57),
      field_label("标签48", "编辑框_魔力结晶", kWindow, 304, 501, 85, 17),
      field("编辑框_魔力结晶", kWindow, 394, 501, 40, 17, 55),
      // 分组框7
      field_label("标签59", "编辑框_下级生命", kWindow, 448, 29, 88, 17),
      field("编辑框_下级生命", kWindow, 535, 29, 60, 17, 58),
      field_label("标签60", "编辑框_中级生命", kWindow, 448, 53, 88, 17),
      field("编辑框_中级生命", kWindow, 535, 53, 60, 17, 59),
      field_label("标签62", "编辑框_上级生命", kWindow, 448, 77, 88, 17),
      field("编辑框_上级生命", kWindow, 535, 77, 60, 17, 60),
      field_label("标签67", "编辑框_特级生命", kWindow, 448, 101, 88, 17),
      field("编辑框_特级生命", kWindow, 535, 101, 60, 17, 69),
      field_label("标签61", "编辑框_下级魔力", kWindow, 448, 125, 88, 17),
      field("编辑框_下级魔力", kWindow, 535, 125, 60, 17, 61),
      field_label("标签66", "编辑框_中级魔力", kWindow, 448, 149, 88, 17),
      field("编辑框_中级魔力", kWindow, 535, 149, 60, 17, 62),
      field_label("标签65", "编辑框_上级魔力", kWindow, 448, 173, 88, 17),
      field("编辑框_上级魔力", kWindow, 535, 173, 60, 17, 63),
      field_label("标签68", "编辑框_特级魔力", kWindow, 448, 197, 88, 17),
      field("编辑框_特级魔力", kWindow, 535, 197, 60, 17, 68),
      field_label("标签64", "编辑框_下级力量", kWindow, 448, 221, 88, 17),
      field("编辑框_下级力量", kWindow, 535, 221, 60, 17, 64),
      field_label("标签63", "编辑框_中级力量", kWindow, 448, 245, 88, 17),
      field("编辑框_中级力量", kWindow, 535, 245, 60, 17, 65),
      field_label("标签70", "编辑框_上级力量", kWindow, 448, 269, 88, 17),
      field("编辑框_上级力量", kWindow, 535, 269, 60, 17, 66),
      field_label("标签69", "编辑框_特级力量", kWindow, 448, 293, 88, 17),
      field("编辑框_特级力量", kWindow, 535, 293, 60, 17, 67),
      field_label("标签74", "编辑框_下级智力", kWindow, 448, 317, 88, 17),
      field("编辑框_下级智力", kWindow, 535, 317, 60, 17, 70),
      field_label("标签73", "编辑框_中级智力", kWindow, 448, 341, 88, 17),
      field("编辑框_中级智力", kWindow, 535, 341, 60, 17, 71),
      field_label("标签72", "编辑框_上级智力", kWindow, 448, 365, 88, 17),
      field("编辑框_上级智力", kWindow, 535, 365, 60, 17, 72),
      field_label("标签71", "编辑框_特级智力", kWindow, 448, 389, 88, 17),
      field("编辑框_特级智力", kWindow, 535, 389, 60, 17, 73),
      field_label("标签83", "编辑框_神圣祝福", kWindow, 448, 413, 88, 17),
      field("编辑框_神圣祝福", kWindow, 535, 413, 60, 17, 75),
      field_label("标签82", "编辑框_精神刺激", kWindow, 448, 437, 88, 17),
      field("编辑框_精神刺激", kWindow, 535, 437, 60, 17, 76),
      field_label("标签81", "编辑框_霸体护甲", kWindow, 448, 461, 88, 17),
      field("编辑框_霸体护甲", kWindow, 535, 461, 60, 17, 77),
      field_label("标签80", "编辑框_神灵庇佑", kWindow, 448, 485, 88, 17),
      field("编辑框_神灵庇佑", kWindow, 535, 485, 60, 17, 78),
      field_label("标签79", "编辑框_神秘世界", kWindow, 448, 509, 88, 17),
      field("编辑框_神秘世界", kWindow, 535, 509, 60, 17, 79),
      field_label("标签78", "编辑框_锐眼药剂", kWindow, 448, 533, 88, 17),
      field("编辑框_锐眼药剂", kWindow, 535, 533, 60, 17, 80),
      field_label("标签77", "编辑框_鹰眼药水", kWindow, 448, 557, 88, 17),
      field("编辑框_鹰眼药水", kWindow, 535, 557, 60, 17, 81),
      // 分组框8
      field_label("标签86", "编辑框_数量", kWindow, 632, 24, 159, 17, kPink),
      field("编辑框_数量", kWindow, 656, 41, 110, 17, 82),
      field_label("标签89", "编辑框_单个成本", kWindow, 632, 79, 159, 17, kRose),
      field("编辑框_单个成本", kWindow, 656, 95, 110, 17, 88),
      field_label("标签87", "编辑框_售价", kWindow, 632, 138, 159, 17, kCyan),
      field("编辑框_售价", kWindow, 656, 154, 110, 17, 83),
      field_label("标签88", "编辑框_总售价", kWindow, 684, 198, 60, 17, kSkyBlue),
      field("编辑框_总售价", kWindow, 656, 214, 110, 17, 87),
      field_label("标签96", "编辑框_1实际收益", kWindow, 627, 259, 175, 17, kRed),
      field("编辑框_1实际收益", kWindow, 656, 279, 110, 17, 84),
      field_label("标签93", "编辑框_3实际收益", kWindow, 627, 324, 175, 17, kRed),
      field("编辑框_3实际收益", kWindow, 656, 345, 110, 17, 86),
      field_label("标签95", "编辑框_5实际收益", kWindow, 627, 395, 175, 17, kRed),
      field("编辑框_5实际收益", kWindow, 656, 414, 110, 17, 85),
      // Below the profit tool and along the bottom edge, outside every group box
      button(kQuickClearButton, kWindow, 640, 472, 152, 104, "快速清零(&D)", 89),
      disabled_label("标签56", 5, 503, 288, 20, "填写制作物品所需材料的价格自动生成对应物品的成本",
                     kBlack),
      disabled_label("标签76", 5, 531, 435, 20, "本程序为单一程序无任何附带程序，下载时须注意",
                     kRed),
      disabled_label("标签84", 5, 559, 435, 20, kCreditLine, kBlack),
  }};
}

}  // namespace

std::span<const ControlDescription> window_description() {
  static const std::array<ControlDescription, 189> description = make_window_description();
  return description;
}

}  // namespace abacus
