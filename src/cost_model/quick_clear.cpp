#include "cost_model/quick_clear.h"

#include <array>

namespace abacus {

namespace {

// The order in which the clear button empties the fields. Each write ripples
// like a player's edit, so a product emptied before its ingredients is
// written again and ends showing "0"; that outcome depends on this exact
// order, repeats included.
constexpr std::array<Field, 88> kClearOrder{
    "编辑框_售价",           "编辑框_数量",         "编辑框_香瓜",         "编辑框_鲸须",
    "编辑框_木瓜",           "编辑框_辣椒",         "编辑框_蜂蜜",         "编辑框_粗蒜",
    "编辑框_总售价",         "编辑框_天堂MP",       "编辑框_天堂HP",       "编辑框_至尊MP",
    "编辑框_至尊HP",         "编辑框_大师MP",       "编辑框_大师HP",       "编辑框_达人MP",
    "编辑框_达人HP",         "编辑框_专家MP",       "编辑框_专家HP",       "编辑框_白萝卜",
    "编辑框_龙之心",         "编辑框_海龟壳",       "编辑框_野山参",       "编辑框_黑橡果",
    "编辑框_香霉菌",         "编辑框_单个成本",     "编辑框_神秘世界",     "编辑框_神灵庇佑",
    "编辑框_锐眼药剂",       "编辑框_霸体护甲",     "编辑框_精神刺激",     "编辑框_神圣祝福",
    "编辑框_天堂痊愈",       "编辑框_特级智力",     "编辑框_上级智力",     "编辑框_中级智力",
    "编辑框_下级智力",       "编辑框_特级生命",     "编辑框_特级魔力",     "编辑框_特级力量",
    "编辑框_上级力量",       "编辑框_中级力量",     "编辑框_下级力量",     "编辑框_上级魔力",
    "编辑框_中级魔力",       "编辑框_下级魔力",     "编辑框_上级生命",     "编辑框_中级生命",
    "编辑框_下级生命",       "编辑框_魔力结晶",     "编辑框_生命之息",     "编辑框_蜘蛛蘑菇",
    "编辑框_神之印章",       "编辑框_黄金粉末",     "编辑框_百年野参",     "编辑框_怪异的蛋",
    "编辑框_怪兽的角",       "编辑框_鹳的翅膀",     "编辑框_营养蘑菇",     "编辑框_天然奶酪",
    "编辑框_璀璨玫瑰",       "编辑框_魔法珍珠",     "编辑框_上级蛋白油",   "编辑框_初级蛋白油",
    "编辑框_中级蛋白油",     "编辑框_无色小晶块",   "编辑框_蓝色小晶块",   "编辑框_黑色小晶块",
    "编辑框_红色小晶块",     "编辑框_白色小晶块",   "编辑框_金色小晶块",   "编辑框_猛兽的利齿",
    "编辑框_厚实的肉块",     "编辑框_上级元素结晶", "编辑框_无色魔力产物", "编辑框_蓝色魔力产物",
    "编辑框_亮丽的郁金香",   "编辑框_干燥的水仙花", "编辑框_五彩珊瑚碎片", "编辑框_下级元素结晶",
    "编辑框_强韧的灵魂精髓", "编辑框_黑色魔力产物", "编辑框_红色魔力产物", "编辑框_白色魔力产物",
    "编辑框_上级生命",       "编辑框_特级生命",     "编辑框_神灵庇佑",     "编辑框_鹰眼药水",
};

}  // namespace

std::span<const Field> quick_clear_order() {
  return kClearOrder;
}

QuickClear::QuickClear(FieldStore& fields) : fields_(fields) {}

void QuickClear::run() {
  for (Field field : kClearOrder) fields_.write(field.index(), std::string_view());
}

}  // namespace abacus
