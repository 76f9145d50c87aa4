#include "main_window/window_description.h"

#include <array>

#ifndef ABACUS_CONTACT_NUMBER
#define ABACUS_CONTACT_NUMBER ""
#endif

namespace abacus {

namespace {

using enum InputKind;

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

constexpr ControlDescription window(std::string_view name, int width, int height,
                                    std::string_view title) {
  return {.name = name,
          .type = ControlType::window,
          .width = width,
          .height = height,
          .text = title,
          .text_colour = kBlack,
          .enabled = true};
}

constexpr ControlDescription group_box(std::string_view name, int left, int top, int width,
                                       int height, std::string_view caption) {
  return {.name = name,
          .type = ControlType::group_box,
          .parent = kWindow,
          .left = left,
          .top = top,
          .width = width,
          .height = height,
          .text = caption,
          .text_colour = kRed,
          .enabled = true};
}

constexpr ControlDescription label(std::string_view name, std::string_view parent, int left,
                                   int top, int width, int height, std::string_view text,
                                   Colour colour = kBlack) {
  return {.name = name,
          .type = ControlType::label,
          .parent = parent,
          .left = left,
          .top = top,
          .width = width,
          .height = height,
          .text = text,
          .text_colour = colour,
          .enabled = true};
}

// Disabled labels take no mouse input but look like the enabled ones.
constexpr ControlDescription disabled_label(std::string_view name, int left, int top, int width,
                                            int height, std::string_view text, Colour colour) {
  ControlDescription row = label(name, kWindow, left, top, width, height, text, colour);
  row.enabled = false;
  return row;
}

constexpr ControlDescription field(std::string_view name, std::string_view parent, int left,
                                   int top, int width, int height, InputKind kind, int max_length,
                                   int tab_position, std::string_view initial_text = {}) {
  return {.name = name,
          .type = ControlType::field,
          .parent = parent,
          .left = left,
          .top = top,
          .width = width,
          .height = height,
          .text = initial_text,
          .text_colour = kBlack,
          .enabled = true,
          .kind = kind,
          .max_length = max_length,
          .tab_position = tab_position};
}

constexpr ControlDescription button(std::string_view name, std::string_view parent, int left,
                                    int top, int width, int height, std::string_view caption,
                                    int tab_position) {
  return {.name = name,
          .type = ControlType::button,
          .parent = parent,
          .left = left,
          .top = top,
          .width = width,
          .height = height,
          .text = caption,
          .text_colour = kBlack,
          .enabled = true,
          .tab_position = tab_position};
}

// The main window and every control on it, one row each. Rows are grouped by
// the group box they are drawn in; a label stands left of its field at the
// same top (in the profit tool, above it). Children of 分组框4 and 分组框6
// are measured from that group box, everything else from the window's client
// area. The window's own size is its outer size, frame included.
constexpr std::array<ControlDescription, 189> kWindowDescription{{
    window("主窗口", 818, 620, "岚桥出品(配方算盘)"),
    group_box("分组框1", 8, 13, 144, 304, "低级材料"),
    group_box("分组框2", 8, 317, 144, 184, "中级材料"),
    group_box("分组框3", 152, 13, 144, 256, "高级材料"),
    group_box("分组框4", 152, 272, 144, 229, "其他材料"),
    group_box("分组框5", 296, 13, 144, 283, "HP/MP"),
    group_box("分组框6", 296, 296, 144, 229, "制造材料"),
    group_box("分组框7", 440, 11, 175, 571, "BUFF"),
    group_box("分组框8", 624, 11, 176, 440, "利润计算工具"),
    // 分组框1 "低级材料"
    label("标签1", kWindow, 16, 29, 85, 17, "魔法珍珠"),
    field("编辑框_魔法珍珠", kWindow, 106, 29, 40, 17, double_precision, 6, 1),
    label("标签2", kWindow, 16, 53, 85, 17, "璀璨玫瑰"),
    field("编辑框_璀璨玫瑰", kWindow, 106, 53, 40, 17, double_precision, 6, 2),
    label("标签3", kWindow, 16, 77, 85, 17, "天然奶酪"),
    field("编辑框_天然奶酪", kWindow, 106, 77, 40, 17, double_precision, 6, 3),
    label("标签4", kWindow, 16, 101, 85, 17, "香霉菌"),
    field("编辑框_香霉菌", kWindow, 106, 101, 40, 17, double_precision, 6, 4),
    label("标签5", kWindow, 16, 125, 85, 17, "营养蘑菇"),
    field("编辑框_营养蘑菇", kWindow, 106, 125, 40, 17, double_precision, 6, 5),
    label("标签6", kWindow, 16, 149, 85, 17, "亮丽的郁金香"),
    field("编辑框_亮丽的郁金香", kWindow, 106, 149, 40, 17, double_precision, 6, 6),
    label("标签12", kWindow, 16, 173, 85, 17, "粗蒜"),
    field("编辑框_粗蒜", kWindow, 106, 173, 40, 17, double_precision, 6, 7),
    label("标签11", kWindow, 16, 197, 85, 17, "蜂蜜"),
    field("编辑框_蜂蜜", kWindow, 106, 197, 40, 17, double_precision, 6, 8),
    label("标签10", kWindow, 16, 221, 85, 17, "厚实的肉块"),
    field("编辑框_厚实的肉块", kWindow, 106, 221, 40, 17, double_precision, 6, 9),
    label("标签9", kWindow, 16, 245, 85, 17, "干燥的水仙花"),
    field("编辑框_干燥的水仙花", kWindow, 106, 245, 40, 17, double_precision, 6, 10),
    label("标签8", kWindow, 16, 269, 85, 17, "猛兽的利齿"),
    field("编辑框_猛兽的利齿", kWindow, 106, 269, 40, 17, double_precision, 6, 11),
    label("标签7", kWindow, 16, 293, 85, 17, "鹳的翅膀"),
    field("编辑框_鹳的翅膀", kWindow, 106, 293, 40, 17, double_precision, 6, 12),
    // 分组框2 "中级材料"
    label("标签19", kWindow, 16, 333, 85, 17, "辣椒"),
    field("编辑框_辣椒", kWindow, 106, 333, 40, 17, double_precision, 6, 13),
    label("标签18", kWindow, 16, 357, 85, 17, "五彩珊瑚碎片"),
    field("编辑框_五彩珊瑚碎片", kWindow, 106, 357, 40, 17, double_precision, 6, 14),
    label("标签17", kWindow, 16, 381, 85, 17, "怪兽的角"),
    field("编辑框_怪兽的角", kWindow, 106, 381, 40, 17, double_precision, 6, 15),
    label("标签16", kWindow, 16, 405, 85, 17, "木瓜"),
    field("编辑框_木瓜", kWindow, 106, 405, 40, 17, double_precision, 6, 16),
    label("标签15", kWindow, 16, 429, 85, 17, "黑橡果"),
    field("编辑框_黑橡果", kWindow, 106, 429, 40, 17, double_precision, 6, 17),
    label("标签14", kWindow, 16, 453, 85, 17, "野山参"),
    field("编辑框_野山参", kWindow, 106, 453, 40, 17, double_precision, 6, 18),
    label("标签20", kWindow, 16, 477, 85, 17, "怪异的蛋"),
    field("编辑框_怪异的蛋", kWindow, 106, 477, 40, 17, double_precision, 6, 19),
    // 分组框3 "高级材料"
    label("标签21", kWindow, 160, 29, 85, 17, "香瓜"),
    field("编辑框_香瓜", kWindow, 250, 29, 40, 17, double_precision, 6, 29),
    label("标签22", kWindow, 160, 53, 85, 17, "白萝卜"),
    field("编辑框_白萝卜", kWindow, 250, 53, 40, 17, double_precision, 6, 28),
    label("标签23", kWindow, 160, 77, 85, 17, "龙之心"),
    field("编辑框_龙之心", kWindow, 250, 77, 40, 17, double_precision, 6, 27),
    label("标签24", kWindow, 160, 101, 85, 17, "鲸须"),
    field("编辑框_鲸须", kWindow, 250, 101, 40, 17, double_precision, 6, 26),
    label("标签25", kWindow, 160, 125, 85, 17, "生命之息"),
    field("编辑框_生命之息", kWindow, 250, 125, 40, 17, double_precision, 6, 25),
    label("标签26", kWindow, 160, 149, 85, 17, "蜘蛛蘑菇"),
    field("编辑框_蜘蛛蘑菇", kWindow, 250, 149, 40, 17, double_precision, 6, 24),
    label("标签27", kWindow, 160, 173, 85, 17, "神之印章"),
    field("编辑框_神之印章", kWindow, 250, 173, 40, 17, double_precision, 6, 23),
    label("标签28", kWindow, 160, 197, 85, 17, "海龟壳"),
    field("编辑框_海龟壳", kWindow, 250, 197, 40, 17, double_precision, 6, 22),
    label("标签29", kWindow, 160, 221, 85, 17, "黄金粉末"),
    field("编辑框_黄金粉末", kWindow, 250, 221, 40, 17, double_precision, 6, 21),
    label("标签30", kWindow, 160, 245, 85, 17, "百年野参"),
    field("编辑框_百年野参", kWindow, 250, 245, 40, 17, double_precision, 6, 20),
    // 分组框4 "其他材料"
    label("标签31", "分组框4", 8, 16, 85, 17, "无色小晶块"),
    field("编辑框_无色小晶块", "分组框4", 98, 16, 40, 17, double_precision, 6, 36),
    label("标签32", "分组框4", 8, 40, 85, 17, "蓝色小晶块"),
    field("编辑框_蓝色小晶块", "分组框4", 98, 40, 40, 17, double_precision, 6, 35),
    label("标签33", "分组框4", 8, 64, 85, 17, "黑色小晶块"),
    field("编辑框_黑色小晶块", "分组框4", 98, 64, 40, 17, double_precision, 6, 34),
    label("标签34", "分组框4", 8, 88, 85, 17, "红色小晶块"),
    field("编辑框_红色小晶块", "分组框4", 98, 88, 40, 17, double_precision, 6, 33),
    label("标签35", "分组框4", 8, 112, 85, 17, "白色小晶块"),
    field("编辑框_白色小晶块", "分组框4", 98, 112, 40, 17, double_precision, 6, 32),
    label("标签36", "分组框4", 8, 136, 85, 17, "金色小晶块"),
    field("编辑框_金色小晶块", "分组框4", 98, 136, 40, 17, double_precision, 6, 31),
    label("标签37", "分组框4", 8, 160, 85, 17, "下级元素结晶"),
    field("编辑框_下级元素结晶", "分组框4", 98, 160, 40, 17, double_precision, 6, 30),
    label("标签57", "分组框4", 8, 184, 85, 17, "上级元素结晶"),
    field("编辑框_上级元素结晶", "分组框4", 98, 184, 40, 17, double_precision, 9, 56),
    label("标签38", kWindow, 160, 477, 85, 17, "强韧的灵魂精髓"),
    field("编辑框_强韧的灵魂精髓", kWindow, 250, 477, 40, 17, double_precision, 6, 37),
    // 分组框5 "HP/MP"
    label("标签13", kWindow, 300, 29, 61, 17, "专家HP"),
    field("编辑框_专家HP", kWindow, 362, 29, 60, 17, double_precision, 9, 38),
    label("标签39", kWindow, 300, 53, 61, 17, "专家MP"),
    field("编辑框_专家MP", kWindow, 362, 53, 60, 17, double_precision, 9, 39),
    label("标签41", kWindow, 300, 77, 61, 17, "达人HP"),
    field("编辑框_达人HP", kWindow, 362, 77, 60, 17, double_precision, 9, 40),
    label("标签40", kWindow, 300, 101, 61, 17, "达人MP"),
    field("编辑框_达人MP", kWindow, 362, 101, 60, 17, double_precision, 9, 41),
    label("标签43", kWindow, 300, 125, 61, 17, "大师HP"),
    field("编辑框_大师HP", kWindow, 362, 125, 60, 17, double_precision, 9, 42),
    label("标签42", kWindow, 300, 149, 61, 17, "大师MP"),
    field("编辑框_大师MP", kWindow, 362, 149, 60, 17, double_precision, 9, 43),
    label("标签45", kWindow, 300, 173, 61, 17, "至尊HP"),
    field("编辑框_至尊HP", kWindow, 362, 173, 60, 17, double_precision, 9, 44),
    label("标签44", kWindow, 300, 197, 61, 17, "至尊MP"),
    field("编辑框_至尊MP", kWindow, 362, 197, 60, 17, double_precision, 9, 45),
    label("标签47", kWindow, 300, 221, 61, 17, "天堂HP"),
    field("编辑框_天堂HP", kWindow, 362, 221, 60, 17, double_precision, 9, 46),
    label("标签46", kWindow, 300, 245, 61, 17, "天堂MP"),
    field("编辑框_天堂MP", kWindow, 362, 245, 60, 17, double_precision, 9, 47),
    label("标签75", kWindow, 300, 269, 61, 17, "天堂痊愈"),
    field("编辑框_天堂痊愈", kWindow, 362, 269, 60, 17, double_precision, 9, 74),
    // 分组框6 "制造材料"
    label("标签49", "分组框6", 8, 16, 85, 17, "无色魔力产物"),
    field("编辑框_无色魔力产物", "分组框6", 98, 16, 40, 17, double_precision, 6, 54),
    label("标签50", "分组框6", 8, 40, 85, 17, "蓝色魔力产物"),
    field("编辑框_蓝色魔力产物", "分组框6", 98, 40, 40, 17, double_precision, 6, 53),
    label("标签51", "分组框6", 8, 64, 85, 17, "黑色魔力产物"),
    field("编辑框_黑色魔力产物", "分组框6", 98, 64, 40, 17, double_precision, 6, 52),
    label("标签52", "分组框6", 8, 88, 85, 17, "红色魔力产物"),
    field("编辑框_红色魔力产物", "分组框6", 98, 88, 40, 17, double_precision, 6, 51),
    label("标签53", "分组框6", 8, 112, 85, 17, "白色魔力产物"),
    field("编辑框_白色魔力产物", "分组框6", 98, 112, 40, 17, double_precision, 6, 50),
    label("标签54", "分组框6", 8, 136, 85, 17, "初级蛋白油"),
    field("编辑框_初级蛋白油", "分组框6", 98, 136, 40, 17, double_precision, 6, 49),
    label("标签55", "分组框6", 8, 160, 85, 17, "中级蛋白油"),
    field("编辑框_中级蛋白油", "分组框6", 98, 160, 40, 17, double_precision, 6, 48),
    label("标签58", kWindow, 304, 480, 85, 17, "上级蛋白油"),
    field("编辑框_上级蛋白油", kWindow, 394, 480, 40, 17, double_precision, 6, 57),
    label("标签48", kWindow, 304, 501, 85, 17, "魔力结晶"),
    field("编辑框_魔力结晶", kWindow, 394, 501, 40, 17, double_precision, 6, 55),
    // 分组框7 "BUFF"
    label("标签59", kWindow, 448, 29, 88, 17, "下级生命"),
    field("编辑框_下级生命", kWindow, 535, 29, 60, 17, double_precision, 9, 58),
    label("标签60", kWindow, 448, 53, 88, 17, "中级生命"),
    field("编辑框_中级生命", kWindow, 535, 53, 60, 17, double_precision, 9, 59),
    label("标签62", kWindow, 448, 77, 88, 17, "上级生命"),
    field("编辑框_上级生命", kWindow, 535, 77, 60, 17, double_precision, 9, 60),
    label("标签67", kWindow, 448, 101, 88, 17, "特级生命"),
    field("编辑框_特级生命", kWindow, 535, 101, 60, 17, double_precision, 9, 69),
    label("标签61", kWindow, 448, 125, 88, 17, "下级魔力"),
    field("编辑框_下级魔力", kWindow, 535, 125, 60, 17, double_precision, 9, 61),
    label("标签66", kWindow, 448, 149, 88, 17, "中级魔力"),
    field("编辑框_中级魔力", kWindow, 535, 149, 60, 17, double_precision, 9, 62),
    label("标签65", kWindow, 448, 173, 88, 17, "上级魔力"),
    field("编辑框_上级魔力", kWindow, 535, 173, 60, 17, double_precision, 9, 63),
    label("标签68", kWindow, 448, 197, 88, 17, "特级魔力"),
    field("编辑框_特级魔力", kWindow, 535, 197, 60, 17, double_precision, 9, 68),
    label("标签64", kWindow, 448, 221, 88, 17, "下级力量"),
    field("编辑框_下级力量", kWindow, 535, 221, 60, 17, double_precision, 9, 64),
    label("标签63", kWindow, 448, 245, 88, 17, "中级力量"),
    field("编辑框_中级力量", kWindow, 535, 245, 60, 17, double_precision, 9, 65),
    label("标签70", kWindow, 448, 269, 88, 17, "上级力量"),
    field("编辑框_上级力量", kWindow, 535, 269, 60, 17, double_precision, 9, 66),
    label("标签69", kWindow, 448, 293, 88, 17, "特级力量"),
    field("编辑框_特级力量", kWindow, 535, 293, 60, 17, double_precision, 9, 67),
    label("标签74", kWindow, 448, 317, 88, 17, "下级智力"),
    field("编辑框_下级智力", kWindow, 535, 317, 60, 17, double_precision, 9, 70),
    label("标签73", kWindow, 448, 341, 88, 17, "中级智力"),
    field("编辑框_中级智力", kWindow, 535, 341, 60, 17, double_precision, 9, 71),
    label("标签72", kWindow, 448, 365, 88, 17, "上级智力"),
    field("编辑框_上级智力", kWindow, 535, 365, 60, 17, double_precision, 9, 72),
    label("标签71", kWindow, 448, 389, 88, 17, "特级智力"),
    field("编辑框_特级智力", kWindow, 535, 389, 60, 17, double_precision, 9, 73),
    label("标签83", kWindow, 448, 413, 88, 17, "神圣祝福"),
    field("编辑框_神圣祝福", kWindow, 535, 413, 60, 17, double_precision, 9, 75),
    label("标签82", kWindow, 448, 437, 88, 17, "精神刺激"),
    field("编辑框_精神刺激", kWindow, 535, 437, 60, 17, double_precision, 9, 76),
    label("标签81", kWindow, 448, 461, 88, 17, "霸体护甲"),
    field("编辑框_霸体护甲", kWindow, 535, 461, 60, 17, double_precision, 9, 77),
    label("标签80", kWindow, 448, 485, 88, 17, "神灵庇佑"),
    field("编辑框_神灵庇佑", kWindow, 535, 485, 60, 17, double_precision, 9, 78),
    label("标签79", kWindow, 448, 509, 88, 17, "神秘世界"),
    field("编辑框_神秘世界", kWindow, 535, 509, 60, 17, double_precision, 9, 79),
    label("标签78", kWindow, 448, 533, 88, 17, "锐眼药剂"),
    field("编辑框_锐眼药剂", kWindow, 535, 533, 60, 17, double_precision, 9, 80),
    label("标签77", kWindow, 448, 557, 88, 17, "鹰眼药水"),
    field("编辑框_鹰眼药水", kWindow, 535, 557, 60, 17, double_precision, 9, 81),
    // 分组框8 "利润计算工具"
    label("标签86", kWindow, 632, 24, 159, 17, "数量:", kPink),
    field("编辑框_数量", kWindow, 656, 41, 110, 17, integer, 0, 82, "1"),
    label("标签89", kWindow, 632, 79, 159, 17, "单个成本价格:", kRose),
    field("编辑框_单个成本", kWindow, 656, 95, 110, 17, floating, 0, 88, ""),
    label("标签87", kWindow, 632, 138, 159, 17, "单个出售价格:", kCyan),
    field("编辑框_售价", kWindow, 656, 154, 110, 17, integer, 0, 83, ""),
    label("标签88", kWindow, 684, 198, 60, 17, "总售价:", kSkyBlue),
    field("编辑框_总售价", kWindow, 656, 214, 110, 17, read_only, 0, 87, ""),
    label("标签96", kWindow, 627, 259, 175, 17, "扣百分之一手续费后实际收益:", kRed),
    field("编辑框_1实际收益", kWindow, 656, 279, 110, 17, read_only, 0, 84, ""),
    label("标签93", kWindow, 627, 324, 175, 17, "扣百分之三手续费后实际收益:", kRed),
    field("编辑框_3实际收益", kWindow, 656, 345, 110, 17, read_only, 0, 86, ""),
    label("标签95", kWindow, 627, 395, 175, 17, "扣百分之五手续费后实际收益:", kRed),
    field("编辑框_5实际收益", kWindow, 656, 414, 110, 17, read_only, 0, 85, ""),
    // Below the profit tool and along the bottom edge, outside every group box
    button("按钮_清零", kWindow, 640, 472, 152, 104, "快速清零(&D)", 89),
    disabled_label("标签56", 5, 503, 288, 20, "填写制作物品所需材料的价格自动生成对应物品的成本",
                   kBlack),
    disabled_label("标签76", 5, 531, 435, 20, "本程序为单一程序无任何附带程序，下载时须注意", kRed),
    disabled_label("标签84", 5, 559, 435, 20, kCreditLine, kBlack),
}};

}  // namespace

std::span<const ControlDescription> window_description() {
  return kWindowDescription;
}

}  // namespace abacus
