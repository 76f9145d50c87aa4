#include "window_model/price_list.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "cost_model/calculator.h"
#include "cost_model/catalogue.h"
#include "cost_model/recipes.h"
#include "field_model/range_algorithms.h"
#include "window_model/price_list_states.h"

namespace abacus {
namespace {

using Texts = std::map<std::string, std::string>;

std::vector<std::string> all_texts(const FieldStore& fields) {
  std::vector<std::string> texts;
  for (FieldIndex field = 0; field < fields.size(); ++field) texts.push_back(fields.read(field));
  return texts;
}

void play(Calculator& calculator, const std::vector<testing::PlayerStep>& steps) {
  FieldStore& fields = calculator.fields();
  for (const testing::PlayerStep& step : steps) {
    if (step.field.empty()) {
      calculator.quick_clear();
      continue;
    }
    fields.user_change(step.field, step.text);
    fields.focus_lost(step.field);
  }
}

std::vector<std::string> split_lines(const std::string& text, const std::string& line_end) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(line_end, start)) != std::string::npos;
       start = end + line_end.size()) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "the last line has no line break";
  return lines;
}

TEST(PriceListCopy, OneLinePerFieldInTabOrderLabelTabText) {
  Calculator calculator;
  calculator.fields().user_change("编辑框_魔法珍珠", "5");
  const std::vector<std::string> lines =
      split_lines(price_list_text(calculator.fields(), "\n"), "\n");
  ASSERT_EQ(lines.size(), 88u);
  EXPECT_EQ(lines[0], "魔法珍珠\t5");
  EXPECT_EQ(lines[1], "璀璨玫瑰\t");  // an empty field keeps its tab
  // The profit tool's labels lose their colon.
  EXPECT_NE(ranges::find(lines, "数量\t1"), lines.end());
  EXPECT_NE(ranges::find(lines, "扣百分之五手续费后实际收益\t"), lines.end());
  EXPECT_NE(ranges::find(lines, "魔力结晶\t10"), lines.end());
}

TEST(PriceListCopy, WindowsLinesEndInCarriageReturnLineFeed) {
  Calculator calculator;
  const std::string unix_text = price_list_text(calculator.fields(), "\n");
  const std::string windows_text = price_list_text(calculator.fields(), "\r\n");
  EXPECT_EQ(split_lines(windows_text, "\r\n"), split_lines(unix_text, "\n"));
  EXPECT_EQ(windows_text.size(), unix_text.size() + 88);
}

struct PlayersListCase {
  const char* name;
  std::string_view clipboard;
  // The texts of the fields it names, after the paste.
  Texts expected;
  int filled;
  int skipped;
};

// Price lists as players write them in chat.
const PlayersListCase kPlayersLists[] = {
    {"copied_lines",
     "魔法珍珠\t5\n璀璨玫瑰\t3\n",
     {{"编辑框_魔法珍珠", "5"}, {"编辑框_璀璨玫瑰", "3"}},
     2,
     0},
    {"full_width_colons_and_spaces",
     "魔法珍珠：5\n璀璨玫瑰 ： 3\n蜂蜜   12\n粗蒜=4\n辣椒 = 6",
     {{"编辑框_魔法珍珠", "5"},
      {"编辑框_璀璨玫瑰", "3"},
      {"编辑框_蜂蜜", "12"},
      {"编辑框_粗蒜", "4"},
      {"编辑框_辣椒", "6"}},
     5,
     0},
    {"crlf_and_blank_lines",
     "\r\n魔法珍珠:5\r\n\r\n   \r\n璀璨玫瑰:3\r\n",
     {{"编辑框_魔法珍珠", "5"}, {"编辑框_璀璨玫瑰", "3"}},
     2,
     0},
    {"junk_lines_are_skipped",
     "今日价格如下\n魔法珍珠 5\n-----\n不存在的材料 9\n：7\n蜂蜜",
     {{"编辑框_魔法珍珠", "5"}, {"编辑框_蜂蜜", ""}},
     1,
     5},
    {"label_with_and_without_its_colon",
     "数量: 20\n单个成本价格：1.5\n单个出售价格 30",
     {{"编辑框_数量", "20"}, {"编辑框_单个成本", "1.5"}, {"编辑框_售价", "30"}},
     3,
     0},
    {"value_with_letters_is_tidied",
     "魔法珍珠 5元\n蜂蜜 1.5k\n粗蒜 abc",
     {{"编辑框_魔法珍珠", "5"}, {"编辑框_蜂蜜", "1.5"}, {"编辑框_粗蒜", ""}},
     3,
     0},
    {"full_width_letters_and_digits_in_the_label",
     "专家ＨＰ：300\n扣百分之一手续费后实际收益 5\n",
     {{"编辑框_专家HP", "300"}, {"编辑框_1实际收益", ""}},
     1,
     1},
    {"read_only_field_is_skipped", "总售价\t100", {{"编辑框_总售价", ""}}, 0, 1},
    {"value_cut_to_the_limit_then_tidied",
     "魔法珍珠 1234567\n璀璨玫瑰 1.23456789",
     {{"编辑框_魔法珍珠", "123456"}, {"编辑框_璀璨玫瑰", "1.2345"}},
     2,
     0},
    {"integer_field_has_no_limit", "单个出售价格 000000000012", {{"编辑框_售价", "12"}}, 1, 0},
    {"an_empty_value_empties", "数量\t\n", {{"编辑框_数量", ""}}, 1, 0},
    {"the_last_line_for_a_field_wins", "魔法珍珠 5\n魔法珍珠 6", {{"编辑框_魔法珍珠", "6"}}, 1, 0},
    {"trailing_spaces_and_ideographic_space",
     "\xEF\xBB\xBF魔法珍珠　5　 \n  蜂蜜\t\t7\t",
     {{"编辑框_魔法珍珠", "5"}, {"编辑框_蜂蜜", "7"}},
     2,
     0},
    {"a_value_with_full_width_digits_is_no_number", "魔法珍珠 ５", {{"编辑框_魔法珍珠", ""}}, 1, 0},
    {"a_product_takes_a_figure_as_the_program_writes_it",
     "专家HP 0\n专家MP 1234567.125\n达人HP 1234567.1250\n魔法珍珠 0",
     {{"编辑框_专家HP", "0"},
      {"编辑框_专家MP", "1234567.125"},
      {"编辑框_达人HP", "1234567.1"},
      {"编辑框_魔法珍珠", ""}},
     4,
     0},
    {"no_separator", "魔法珍珠5", {{"编辑框_魔法珍珠", ""}}, 0, 1},
};

class PriceListPasteOfPlayersLists : public ::testing::TestWithParam<PlayersListCase> {};

TEST_P(PriceListPasteOfPlayersLists, FillsTheNamedFields) {
  const PlayersListCase& c = GetParam();
  Calculator calculator;
  const PriceListPaste paste = paste_price_list(calculator.fields(), c.clipboard);
  EXPECT_EQ(paste, (PriceListPaste{true, c.filled, c.skipped}));
  for (const auto& [field, text] : c.expected) {
    EXPECT_EQ(calculator.fields().read(field), text) << field;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PriceListPasteOfPlayersLists, ::testing::ValuesIn(kPlayersLists),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PriceListPaste, RipplesThroughTheProductsLikeTyping) {
  Calculator calculator;
  paste_price_list(calculator.fields(), "魔法珍珠 5\n璀璨玫瑰 3\n数量 2\n单个出售价格 100");
  EXPECT_EQ(calculator.fields().read("编辑框_魔力结晶"), "16");
  EXPECT_EQ(calculator.fields().read("编辑框_总售价"), "200");
}

TEST(PriceListPaste, NoTextOrBrokenTextChangesNothing) {
  for (const std::optional<std::string_view> clipboard :
       {std::optional<std::string_view>(), std::optional<std::string_view>(""),
        std::optional<std::string_view>("魔法珍珠 5\n蜂蜜 \xff"),
        std::optional<std::string_view>("魔法珍珠 5\n\xe9\xad")}) {
    Calculator calculator;
    calculator.fields().user_change("编辑框_魔法珍珠", "1");
    const std::vector<std::string> before = all_texts(calculator.fields());
    const PriceListPaste paste = paste_price_list(calculator.fields(), clipboard);
    EXPECT_FALSE(paste.had_text);
    EXPECT_EQ(all_texts(calculator.fields()), before);
    EXPECT_EQ(paste_note(paste), "剪贴板中没有价格表");
  }
}

TEST(PriceListPaste, ANoteSaysHowManyFieldsAndSkippedLines) {
  EXPECT_EQ(paste_note({true, 3, 0}), "已填入 3 项");
  EXPECT_EQ(paste_note({true, 0, 2}), "已填入 0 项\n跳过 2 行");
}

TEST(PriceListPaste, OneChangeNotificationForAChangedFieldNoneForAnUnchangedOne) {
  Calculator calculator;
  FieldStore& fields = calculator.fields();
  fields.user_change("编辑框_魔法珍珠", "5");
  int runs = 0;
  fields.bind("编辑框_魔法珍珠", [&runs] { ++runs; });
  fields.bind("编辑框_蜂蜜", [&runs] { runs += 100; });
  paste_price_list(fields, "魔法珍珠 05\n蜂蜜 ");  // "05" is tidied to what it shows
  EXPECT_EQ(runs, 0);
  paste_price_list(fields, "魔法珍珠 6\n蜂蜜 ");
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(fields.read("编辑框_魔法珍珠"), "6");
}

TEST(PriceListPaste, AProductKeepsItsOwnValueWhateverTheLineOrder) {
  Calculator calculator;
  paste_price_list(calculator.fields(), "专家HP 99\n营养蘑菇 5\n蜂蜜 5\n达人HP 3");
  EXPECT_EQ(calculator.fields().read("编辑框_专家HP"), "99");
  EXPECT_EQ(calculator.fields().read("编辑框_达人HP"), "3");
  EXPECT_EQ(calculator.fields().read("编辑框_下级生命"), "10");
}

TEST(PriceListPaste, AProductLongerThanItsLimitComesBackWhole) {
  Calculator calculator;
  FieldStore& fields = calculator.fields();
  fields.user_change("编辑框_营养蘑菇", "1.2345");
  fields.user_change("编辑框_蜂蜜", "99999");
  fields.user_change("编辑框_野山参", "0.0001");
  const std::string shown = fields.read("编辑框_达人HP");
  ASSERT_GT(shown.size(), 9u) << shown;
  const std::string copied = price_list_text(fields, "\n");
  calculator.quick_clear();
  paste_price_list(fields, copied);
  EXPECT_EQ(fields.read("编辑框_达人HP"), shown);
}

TEST(PriceListPaste, RoundTripThroughTheQuickClearGivesBackEveryText) {
  for (unsigned seed = 1; seed <= 300; ++seed) {
    Calculator calculator;
    play(calculator, testing::random_player_steps(seed, 1 + static_cast<int>(seed % 40)));
    const std::vector<std::string> before = all_texts(calculator.fields());
    const std::string copied = price_list_text(calculator.fields(), seed % 2 ? "\n" : "\r\n");
    calculator.quick_clear();
    const PriceListPaste paste = paste_price_list(calculator.fields(), copied);
    EXPECT_EQ(paste, (PriceListPaste{true, 84, 4}));
    const std::vector<std::string> after = all_texts(calculator.fields());
    for (std::size_t field = 0; field < after.size(); ++field) {
      EXPECT_EQ(after[field], before[field])
          << "seed " << seed << ": " << calculator.fields().definition(field).name;
    }
    if (after != before) break;
  }
}

TEST(PriceListPaste, TheStartStateComesBackWithTheProfitToolsFigures) {
  // At the start the tool's outputs are blank beside a quantity of 1; being
  // read-only they are not pasted, and the quantity's paste computes them.
  Calculator calculator;
  std::vector<std::string> expected = all_texts(calculator.fields());
  const std::string copied = price_list_text(calculator.fields(), "\n");
  calculator.quick_clear();
  paste_price_list(calculator.fields(), copied);
  for (const CatalogueEntry& entry : catalogue()) {
    if (entry.role == Role::profit_output) {
      expected[calculator.fields().index_of(entry.name)] = "0";
    }
  }
  EXPECT_EQ(all_texts(calculator.fields()), expected);
}

TEST(PriceListPaste, AnInfinityComesBackAsTheFieldsTidyReadsIt) {
  Calculator calculator;
  FieldStore& fields = calculator.fields();
  fields.user_change("编辑框_魔法珍珠", "1e999");
  fields.focus_lost("编辑框_魔法珍珠");
  ASSERT_EQ(fields.read("编辑框_魔法珍珠"), "1.#INF");
  const std::string copied = price_list_text(fields, "\n");
  calculator.quick_clear();
  paste_price_list(fields, copied);
  EXPECT_EQ(fields.read("编辑框_魔法珍珠"), "1");
}

TEST(PriceListPaste, EveryProductIsWrittenAfterItsIngredients) {
  // Every field but the read-only ones, in reverse tab order, all "3": no
  // recipe makes 3 of 3s, so a product ends showing 3 only when its own
  // value went in after every ripple from its ingredients.
  Calculator calculator;
  std::string list;
  for (auto entry = catalogue().rbegin(); entry != catalogue().rend(); ++entry) {
    if (entry->kind == InputKind::read_only) continue;
    std::string label(entry->label);
    if (label.ends_with(':')) label.pop_back();
    list += label + " 3\n";
  }
  paste_price_list(calculator.fields(), list);
  for (const Recipe& recipe : recipes()) {
    EXPECT_EQ(calculator.fields().read(recipe.product), "3") << recipe.product;
  }
}

TEST(PriceListPaste, AMillionLinesAndOneLongLineAreRead) {
  Calculator calculator;
  std::string many;
  for (int line = 0; line < 1'000'000; ++line) many += line % 2 ? "魔法珍珠 5\n" : "未知 1\n";
  EXPECT_EQ(paste_price_list(calculator.fields(), many), (PriceListPaste{true, 1, 500'000}));
  const std::string long_line = "魔法珍珠 " + std::string(10'000'000, '7');
  EXPECT_EQ(paste_price_list(calculator.fields(), long_line), (PriceListPaste{true, 1, 0}));
  EXPECT_EQ(calculator.fields().read("编辑框_魔法珍珠"), "777777");
  const std::string long_label(10'000'000, 'x');
  EXPECT_EQ(paste_price_list(calculator.fields(), long_label + " 1"), (PriceListPaste{true, 0, 1}));
}

}  // namespace
}  // namespace abacus
