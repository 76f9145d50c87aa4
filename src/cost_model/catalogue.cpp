#include "cost_model/catalogue.h"

#include <array>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace abacus {

namespace {

using enum Role;
using enum InputKind;

// Every field of the window: control name, the label beside it, its group box
// and that box's caption, its role, what the player may type, how many
// characters (0: no bound) and the text it starts with (empty unless given).
// Group by group, top to bottom as shown.
constexpr std::array<CatalogueEntry, 88> kCatalogue{{
    {"编辑框_魔法珍珠", "魔法珍珠", "分组框1", "低级材料", material, double_precision, 6},
    {"编辑框_璀璨玫瑰", "璀璨玫瑰", "分组框1", "低级材料", material, double_precision, 6},
    {"编辑框_天然奶酪", "天然奶酪", "分组框1", "低级材料", material, double_precision, 6},
    {"编辑框_香霉菌", "香霉菌", "分组框1", "低级材料", material, double_precision, 6},
    {"编辑框_营养蘑菇", "营养蘑菇", "分组框1", "低级材料", material, double_precision, 6},
    {"编辑框_亮丽的郁金香", "亮丽的郁金香", "分组框1", "低级材料", material, double_precision, 6},
    {"编辑框_粗蒜", "粗蒜", "分组框1", "低级材料", material, double_precision, 6},
    {"编辑框_蜂蜜", "蜂蜜", "分组框1", "低级材料", material, double_precision, 6},
    {"编辑框_厚实的肉块", "厚实的肉块", "分组框1", "低级材料", material, double_precision, 6},
    {"编辑框_干燥的水仙花", "干燥的水仙花", "分组框1", "低级材料", material, double_precision, 6},
    {"编辑框_猛兽的利齿", "猛兽的利齿", "分组框1", "低级材料", material, double_precision, 6},
    {"编辑框_鹳的翅膀", "鹳的翅膀", "分组框1", "低级材料", inert_material, double_precision, 6},
    {"编辑框_辣椒", "辣椒", "分组框2", "中级材料", material, double_precision, 6},
    {"编辑框_五彩珊瑚碎片", "五彩珊瑚碎片", "分组框2", "中级材料", material, double_precision, 6},
    {"编辑框_怪兽的角", "怪兽的角", "分组框2", "中级材料", material, double_precision, 6},
    {"编辑框_木瓜", "木瓜", "分组框2", "中级材料", material, double_precision, 6},
    {"编辑框_黑橡果", "黑橡果", "分组框2", "中级材料", material, double_precision, 6},
    {"编辑框_野山参", "野山参", "分组框2", "中级材料", material, double_precision, 6},
    {"编辑框_怪异的蛋", "怪异的蛋", "分组框2", "中级材料", inert_material, double_precision, 6},
    {"编辑框_香瓜", "香瓜", "分组框3", "高级材料", material, double_precision, 6},
    {"编辑框_白萝卜", "白萝卜", "分组框3", "高级材料", material, double_precision, 6},
    {"编辑框_龙之心", "龙之心", "分组框3", "高级材料", material, double_precision, 6},
    {"编辑框_鲸须", "鲸须", "分组框3", "高级材料", material, double_precision, 6},
    {"编辑框_生命之息", "生命之息", "分组框3", "高级材料", material, double_precision, 6},
    {"编辑框_蜘蛛蘑菇", "蜘蛛蘑菇", "分组框3", "高级材料", material, double_precision, 6},
    {"编辑框_神之印章", "神之印章", "分组框3", "高级材料", material, double_precision, 6},
    {"编辑框_海龟壳", "海龟壳", "分组框3", "高级材料", material, double_precision, 6},
    {"编辑框_黄金粉末", "黄金粉末", "分组框3", "高级材料", material, double_precision, 6},
    {"编辑框_百年野参", "百年野参", "分组框3", "高级材料", material, double_precision, 6},
    {"编辑框_无色小晶块", "无色小晶块", "分组框4", "其他材料", inert_material, double_precision, 6},
    {"编辑框_蓝色小晶块", "蓝色小晶块", "分组框4", "其他材料", material, double_precision, 6},
    {"编辑框_黑色小晶块", "黑色小晶块", "分组框4", "其他材料", inert_material, double_precision, 6},
    {"编辑框_红色小晶块", "红色小晶块", "分组框4", "其他材料", material, double_precision, 6},
    {"编辑框_白色小晶块", "白色小晶块", "分组框4", "其他材料", material, double_precision, 6},
    {"编辑框_金色小晶块", "金色小晶块", "分组框4", "其他材料", material, double_precision, 6},
    {"编辑框_下级元素结晶", "下级元素结晶", "分组框4", "其他材料", material, double_precision, 6},
    {"编辑框_上级元素结晶", "上级元素结晶", "分组框4", "其他材料", final_product, double_precision,
     9},
    {"编辑框_强韧的灵魂精髓", "强韧的灵魂精髓", "分组框4", "其他材料", material, double_precision,
     6},
    {"编辑框_专家HP", "专家HP", "分组框5", "HP/MP", intermediate_product, double_precision, 9},
    {"编辑框_专家MP", "专家MP", "分组框5", "HP/MP", intermediate_product, double_precision, 9},
    {"编辑框_达人HP", "达人HP", "分组框5", "HP/MP", intermediate_product, double_precision, 9},
    {"编辑框_达人MP", "达人MP", "分组框5", "HP/MP", intermediate_product, double_precision, 9},
    {"编辑框_大师HP", "大师HP", "分组框5", "HP/MP", intermediate_product, double_precision, 9},
    {"编辑框_大师MP", "大师MP", "分组框5", "HP/MP", intermediate_product, double_precision, 9},
    {"编辑框_至尊HP", "至尊HP", "分组框5", "HP/MP", final_product, double_precision, 9},
    {"编辑框_至尊MP", "至尊MP", "分组框5", "HP/MP", final_product, double_precision, 9},
    {"编辑框_天堂HP", "天堂HP", "分组框5", "HP/MP", intermediate_product, double_precision, 9},
    {"编辑框_天堂MP", "天堂MP", "分组框5", "HP/MP", intermediate_product, double_precision, 9},
    {"编辑框_天堂痊愈", "天堂痊愈", "分组框5", "HP/MP", final_product, double_precision, 9},
    {"编辑框_无色魔力产物", "无色魔力产物", "分组框6", "制造材料", inert_material, double_precision,
     6},
    {"编辑框_蓝色魔力产物", "蓝色魔力产物", "分组框6", "制造材料", material, double_precision, 6},
    {"编辑框_黑色魔力产物", "黑色魔力产物", "分组框6", "制造材料", material, double_precision, 6},
    {"编辑框_红色魔力产物", "红色魔力产物", "分组框6", "制造材料", material, double_precision, 6},
    {"编辑框_白色魔力产物", "白色魔力产物", "分组框6", "制造材料", material, double_precision, 6},
    {"编辑框_初级蛋白油", "初级蛋白油", "分组框6", "制造材料", intermediate_product,
     double_precision, 6},
    {"编辑框_中级蛋白油", "中级蛋白油", "分组框6", "制造材料", intermediate_product,
     double_precision, 6},
    {"编辑框_上级蛋白油", "上级蛋白油", "分组框6", "制造材料", final_product, double_precision, 6},
    {"编辑框_魔力结晶", "魔力结晶", "分组框6", "制造材料", final_product, double_precision, 6},
    {"编辑框_下级生命", "下级生命", "分组框7", "BUFF", intermediate_product, double_precision, 9},
    {"编辑框_中级生命", "中级生命", "分组框7", "BUFF", intermediate_product, double_precision, 9},
    {"编辑框_上级生命", "上级生命", "分组框7", "BUFF", intermediate_product, double_precision, 9},
    {"编辑框_特级生命", "特级生命", "分组框7", "BUFF", final_product, double_precision, 9},
    {"编辑框_下级魔力", "下级魔力", "分组框7", "BUFF", intermediate_product, double_precision, 9},
    {"编辑框_中级魔力", "中级魔力", "分组框7", "BUFF", intermediate_product, double_precision, 9},
    {"编辑框_上级魔力", "上级魔力", "分组框7", "BUFF", intermediate_product, double_precision, 9},
    {"编辑框_特级魔力", "特级魔力", "分组框7", "BUFF", final_product, double_precision, 9},
    {"编辑框_下级力量", "下级力量", "分组框7", "BUFF", intermediate_product, double_precision, 9},
    {"编辑框_中级力量", "中级力量", "分组框7", "BUFF", intermediate_product, double_precision, 9},
    {"编辑框_上级力量", "上级力量", "分组框7", "BUFF", intermediate_product, double_precision, 9},
    {"编辑框_特级力量", "特级力量", "分组框7", "BUFF", final_product, double_precision, 9},
    {"编辑框_下级智力", "下级智力", "分组框7", "BUFF", intermediate_product, double_precision, 9},
    {"编辑框_中级智力", "中级智力", "分组框7", "BUFF", intermediate_product, double_precision, 9},
    {"编辑框_上级智力", "上级智力", "分组框7", "BUFF", intermediate_product, double_precision, 9},
    {"编辑框_特级智力", "特级智力", "分组框7", "BUFF", final_product, double_precision, 9},
    {"编辑框_神圣祝福", "神圣祝福", "分组框7", "BUFF", final_product, double_precision, 9},
    {"编辑框_精神刺激", "精神刺激", "分组框7", "BUFF", final_product, double_precision, 9},
    {"编辑框_霸体护甲", "霸体护甲", "分组框7", "BUFF", final_product, double_precision, 9},
    {"编辑框_神灵庇佑", "神灵庇佑", "分组框7", "BUFF", final_product, double_precision, 9},
    {"编辑框_神秘世界", "神秘世界", "分组框7", "BUFF", final_product, double_precision, 9},
    {"编辑框_锐眼药剂", "锐眼药剂", "分组框7", "BUFF", material, double_precision, 9},
    {"编辑框_鹰眼药水", "鹰眼药水", "分组框7", "BUFF", final_product, double_precision, 9},
    {"编辑框_数量", "数量:", "分组框8", "利润计算工具", profit_input, integer, 0, "1"},
    {"编辑框_单个成本", "单个成本价格:", "分组框8", "利润计算工具", profit_input, single_precision,
     0},
    {"编辑框_售价", "单个出售价格:", "分组框8", "利润计算工具", profit_input, integer, 0},
    {"编辑框_总售价", "总售价:", "分组框8", "利润计算工具", profit_output, read_only, 0},
    {"编辑框_1实际收益", "扣百分之一手续费后实际收益:", "分组框8", "利润计算工具", profit_output,
     read_only, 0},
    {"编辑框_3实际收益", "扣百分之三手续费后实际收益:", "分组框8", "利润计算工具", profit_output,
     read_only, 0},
    {"编辑框_5实际收益", "扣百分之五手续费后实际收益:", "分组框8", "利润计算工具", profit_output,
     read_only, 0},
}};

}  // namespace

std::span<const CatalogueEntry> catalogue() {
  return kCatalogue;
}

const CatalogueEntry& catalogue_entry(std::string_view name) {
  static const std::unordered_map<std::string_view, const CatalogueEntry*> by_name = [] {
    std::unordered_map<std::string_view, const CatalogueEntry*> entries;
    for (const CatalogueEntry& entry : kCatalogue) entries.emplace(entry.name, &entry);
    return entries;
  }();
  const auto found = by_name.find(name);
  if (found == by_name.end()) {
    throw std::out_of_range("no field named \"" + std::string(name) + "\" in the catalogue");
  }
  return *found->second;
}

std::vector<FieldDefinition> catalogue_field_definitions() {
  std::vector<FieldDefinition> definitions;
  definitions.reserve(kCatalogue.size());
  for (const CatalogueEntry& entry : kCatalogue) {
    definitions.push_back({entry.name, entry.kind, entry.max_length});
  }
  return definitions;
}

}  // namespace abacus
