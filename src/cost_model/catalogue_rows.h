#pragma once

#include <array>
#include <string_view>

#include "field_model/input_kind.h"

namespace abacus {

// The columns of the catalogue that are written by hand. A field's role is
// not among them: the catalogue derives it from the recipes and the profit
// tool's fields (catalogue.h).
struct CatalogueRow {
  std::string_view name;   // the field's control name, "编辑框_魔法珍珠"
  std::string_view label;  // the text of the label beside it
  InputKind kind;
  int max_length;                      // 0: no bound
  std::string_view initial_text = {};  // what it shows at start, before any handler runs
};

// Every field: control name, the label beside it, what the player may type,
// how many characters (0: no bound) and the text it starts with (empty
// unless given). In the order the window shows them, group by group, top to
// bottom. A field's index here is its index in a Calculator's store, and the
// other tables reach a field through that index (see field.h), so the table
// is visible to the compiler.
inline constexpr std::array<CatalogueRow, 88> kCatalogueRows = [] {
  using enum InputKind;
  return std::array<CatalogueRow, 88>{{
      {"编辑框_魔法珍珠", "魔法珍珠", double_precision, 6},
      {"编辑框_璀璨玫瑰", "璀璨玫瑰", double_precision, 6},
      {"编辑框_天然奶酪", "天然奶酪", double_precision, 6},
      {"编辑框_香霉菌", "香霉菌", double_precision, 6},
      {"编辑框_营养蘑菇", "营养蘑菇", double_precision, 6},
      {"编辑框_亮丽的郁金香", "亮丽的郁金香", double_precision, 6},
      {"编辑框_粗蒜", "粗蒜", double_precision, 6},
      {"编辑框_蜂蜜", "蜂蜜", double_precision, 6},
      {"编辑框_厚实的肉块", "厚实的肉块", double_precision, 6},
      {"编辑框_干燥的水仙花", "干燥的水仙花", double_precision, 6},
      {"编辑框_猛兽的利齿", "猛兽的利齿", double_precision, 6},
      {"编辑框_鹳的翅膀", "鹳的翅膀", double_precision, 6},
      {"编辑框_辣椒", "辣椒", double_precision, 6},
      {"编辑框_五彩珊瑚碎片", "五彩珊瑚碎片", double_precision, 6},
      {"编辑框_怪兽的角", "怪兽的角", double_precision, 6},
      {"编辑框_木瓜", "木瓜", double_precision, 6},
      {"编辑框_黑橡果", "黑橡果", double_precision, 6},
      {"编辑框_野山参", "野山参", double_precision, 6},
      {"编辑框_怪异的蛋", "怪异的蛋", double_precision, 6},
      {"编辑框_香瓜", "香瓜", double_precision, 6},
      {"编辑框_白萝卜", "白萝卜", double_precision, 6},
      {"编辑框_龙之心", "龙之心", double_precision, 6},
      {"编辑框_鲸须", "鲸须", double_precision, 6},
      {"编辑框_生命之息", "生命之息", double_precision, 6},
      {"编辑框_蜘蛛蘑菇", "蜘蛛蘑菇", double_precision, 6},
      {"编辑框_神之印章", "神之印章", double_precision, 6},
      {"编辑框_海龟壳", "海龟壳", double_precision, 6},
      {"编辑框_黄金粉末", "黄金粉末", double_precision, 6},
      {"编辑框_百年野参", "百年野参", double_precision, 6},
      {"编辑框_无色小晶块", "无色小晶块", double_precision, 6},
      {"编辑框_蓝色小晶块", "蓝色小晶块", double_precision, 6},
      {"编辑框_黑色小晶块", "黑色小晶块", double_precision, 6},
      {"编辑框_红色小晶块", "红色小晶块", double_precision, 6},
      {"编辑框_白色小晶块", "白色小晶块", double_precision, 6},
      {"编辑框_金色小晶块", "金色小晶块", double_precision, 6},
      {"编辑框_下级元素结晶", "下级元素结晶", double_precision, 6},
      {"编辑框_上级元素结晶", "上级元素结晶", double_precision, 9},
      {"编辑框_强韧的灵魂精髓", "强韧的灵魂精髓", double_precision, 6},
      {"编辑框_专家HP", "专家HP", double_precision, 9},
      {"编辑框_专家MP", "专家MP", double_precision, 9},
      {"编辑框_达人HP", "达人HP", double_precision, 9},
      {"编辑框_达人MP", "达人MP", double_precision, 9},
      {"编辑框_大师HP", "大师HP", double_precision, 9},
      {"编辑框_大师MP", "大师MP", double_precision, 9},
      {"编辑框_至尊HP", "至尊HP", double_precision, 9},
      {"编辑框_至尊MP", "至尊MP", double_precision, 9},
      {"编辑框_天堂HP", "天堂HP", double_precision, 9},
      {"编辑框_天堂MP", "天堂MP", double_precision, 9},
      {"编辑框_天堂痊愈", "天堂痊愈", double_precision, 9},
      {"编辑框_无色魔力产物", "无色魔力产物", double_precision, 6},
      {"编辑框_蓝色魔力产物", "蓝色魔力产物", double_precision, 6},
      {"编辑框_黑色魔力产物", "黑色魔力产物", double_precision, 6},
      {"编辑框_红色魔力产物", "红色魔力产物", double_precision, 6},
      {"编辑框_白色魔力产物", "白色魔力产物", double_precision, 6},
      {"编辑框_初级蛋白油", "初级蛋白油", double_precision, 6},
      {"编辑框_中级蛋白油", "中级蛋白油", double_precision, 6},
      {"编辑框_上级蛋白油", "上级蛋白油", double_precision, 6},
      {"编辑框_魔力结晶", "魔力结晶", double_precision, 6},
      {"编辑框_下级生命", "下级生命", double_precision, 9},
      {"编辑框_中级生命", "中级生命", double_precision, 9},
      {"编辑框_上级生命", "上级生命", double_precision, 9},
      {"编辑框_特级生命", "特级生命", double_precision, 9},
      {"编辑框_下级魔力", "下级魔力", double_precision, 9},
      {"编辑框_中级魔力", "中级魔力", double_precision, 9},
      {"编辑框_上级魔力", "上级魔力", double_precision, 9},
      {"编辑框_特级魔力", "特级魔力", double_precision, 9},
      {"编辑框_下级力量", "下级力量", double_precision, 9},
      {"编辑框_中级力量", "中级力量", double_precision, 9},
      {"编辑框_上级力量", "上级力量", double_precision, 9},
      {"编辑框_特级力量", "特级力量", double_precision, 9},
      {"编辑框_下级智力", "下级智力", double_precision, 9},
      {"编辑框_中级智力", "中级智力", double_precision, 9},
      {"编辑框_上级智力", "上级智力", double_precision, 9},
      {"编辑框_特级智力", "特级智力", double_precision, 9},
      {"编辑框_神圣祝福", "神圣祝福", double_precision, 9},
      {"编辑框_精神刺激", "精神刺激", double_precision, 9},
      {"编辑框_霸体护甲", "霸体护甲", double_precision, 9},
      {"编辑框_神灵庇佑", "神灵庇佑", double_precision, 9},
      {"编辑框_神秘世界", "神秘世界", double_precision, 9},
      {"编辑框_锐眼药剂", "锐眼药剂", double_precision, 9},
      {"编辑框_鹰眼药水", "鹰眼药水", double_precision, 9},
      {"编辑框_数量", "数量:", integer, 0, "1"},
      {"编辑框_单个成本", "单个成本价格:", single_precision, 0},
      {"编辑框_售价", "单个出售价格:", integer, 0},
      {"编辑框_总售价", "总售价:", read_only, 0},
      {"编辑框_1实际收益", "扣百分之一手续费后实际收益:", read_only, 0},
      {"编辑框_3实际收益", "扣百分之三手续费后实际收益:", read_only, 0},
      {"编辑框_5实际收益", "扣百分之五手续费后实际收益:", read_only, 0},
  }};
}();

}  // namespace abacus
