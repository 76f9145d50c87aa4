/*
 * Checks the price list's copy and paste against a real Calculator. price_list_text writes one
 * label, tab and text line per field; paste_price_list reads players' lines back into the fields
 * and returns a PriceListPaste tally, which paste_note turns into the note shown;
 * price_list_note_place places that note. Fields are read back through the calculator's
 * FieldStore, so recipe ripples and the tidy of pasted values are part of what is checked. Round
 * trips copy, quick-clear and paste, then compare every field's text, including from random player
 * states built by price_list_states.h.
 */
#include "window_model/price_list.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "cost_model/calculator.h"
#include "cost_model/catalogue.h"
#include "cost_model/recipes.h"
#include "field_model/range_algorithms.h"
#include "window_model/note_place_cases.h"
#include "window_model/price_list_states.h"

namespace abacus {

// What a failed comparison shows.
void PrintTo(const PriceListPaste& paste, std::ostream* out) {
  *out << "{had_text " << paste.had_text << ", filled " << paste.filled << ", taken_lines "
       << paste.taken_lines << ", skipped_lines " << paste.skipped_lines << ", skipped_names";
  // Each skipped name is quoted, so an empty name or one with spaces stays visible in a failure.
  for (const std::string& name : paste.skipped_names) *out << " \"" << name << '"';
  *out << "}";
}

namespace {

using Texts = std::map<std::string, std::string>;

// Snapshots every field's text in store order, so two snapshots compare field by field.
std::vector<std::string> all_texts(const FieldStore& fields) {
  std::vector<std::string> texts;
  for (FieldIndex field = 0; field < fields.size(); ++field) texts.push_back(fields.read(field));
  return texts;
}

// Replays player steps without a window. A step with no field is the quick clear; otherwise the
// text goes in as a user change and the field then loses focus, so its text is tidied as leaving
// it would tidy it.
void play(Calculator& calculator, const std::vector<test_support::PlayerStep>& steps) {
  FieldStore& fields = calculator.fields();
  for (const test_support::PlayerStep& step : steps) {
    if (!step.field) {
      calculator.quick_clear();
      continue;
    }
    fields.user_change(step.field->index(), step.text);
    fields.focus_lost(step.field->index());
  }
}

// Splits on every line_end and requires the text to end with one. Text left after the last break
// fails the test instead of becoming an extra line, so the counts below also check that every line
// is terminated.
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
  // One line per field, 88 in all; the first two lines show where tab order starts.
  ASSERT_EQ(lines.size(), 88u);
  EXPECT_EQ(lines[0], "魔法珍珠\t5");
  EXPECT_EQ(lines[1], "璀璨玫瑰\t");  // an empty field keeps its tab
  // The profit tool's labels lose their colon.
  EXPECT_NE(ranges::find(lines, "数量\t1"), lines.end());
  EXPECT_NE(ranges::find(lines, "扣百分之五手续费后实际收益\t"), lines.end());
  EXPECT_NE(ranges::find(lines, "魔力结晶\t10"), lines.end());
}

// Both copies hold the same lines; the only difference is the ending.
TEST(PriceListCopy, WindowsLinesEndInCarriageReturnLineFeed) {
  Calculator calculator;
  const std::string unix_text = price_list_text(calculator.fields(), "\n");
  const std::string windows_text = price_list_text(calculator.fields(), "\r\n");
  EXPECT_EQ(split_lines(windows_text, "\r\n"), split_lines(unix_text, "\n"));
  // CR LF adds one byte per line, hence 88 bytes more than the LF copy.
  EXPECT_EQ(windows_text.size(), unix_text.size() + 88);
}

// expected names only the fields a case checks, keyed by field name; note is the text paste_note
// gives for the tally.
struct PlayersListCase {
  const char* name;
  std::string_view clipboard;
  // The texts of the fields it names, after the paste.
  Texts expected;
  std::string_view note;
};

// Price lists as players write them in chat.
const PlayersListCase kPlayersLists[] = {
    {"copied_lines",
     "魔法珍珠\t5\n璀璨玫瑰\t3\n",
     {{"编辑框_魔法珍珠", "5"}, {"编辑框_璀璨玫瑰", "3"}},
     "已填入 2 项"},
    {"full_width_colons_and_spaces",
     "魔法珍珠：5\n璀璨玫瑰 ： 3\n蜂蜜   12\n粗蒜=4\n辣椒 = 6",
     {{"编辑框_魔法珍珠", "5"},
      {"编辑框_璀璨玫瑰", "3"},
      {"编辑框_蜂蜜", "12"},
      {"编辑框_粗蒜", "4"},
      {"编辑框_辣椒", "6"}},
     "已填入 5 项"},
    {"crlf_and_blank_lines",
     "\r\n魔法珍珠:5\r\n\r\n   \r\n璀璨玫瑰:3\r\n",
     {{"编辑框_魔法珍珠", "5"}, {"编辑框_璀璨玫瑰", "3"}},
     "已填入 2 项"},
    {"junk_lines_are_skipped_and_the_first_three_named",
     "今日价格如下\n魔法珍珠 5\n-----\n不存在的材料 9\n：7\n蜂蜜",
     {{"编辑框_魔法珍珠", "5"}, {"编辑框_蜂蜜", ""}},
     "已填入 1 项\n跳过 5 行：今日价格如下、-----、不存在的材料等"},
    {"a_line_that_starts_with_its_separator_is_named_whole",
     "：7\n魔法珍珠",
     {{"编辑框_魔法珍珠", ""}},
     "已填入 0 项\n跳过 2 行：：7、魔法珍珠"},
    {"label_with_and_without_its_colon",
     "数量: 20\n单个成本价格：1.5\n单个出售价格 30",
     {{"编辑框_数量", "20"}, {"编辑框_单个成本", "1.5"}, {"编辑框_售价", "30"}},
     "已填入 3 项"},
    {"full_width_letters_and_digits_in_the_label",
     "专家ＨＰ：300\n扣百分之一手续费后实际收益 5\n",
     {{"编辑框_专家HP", "300"}, {"编辑框_1实际收益", ""}},
     "已填入 1 项\n跳过 1 行：扣百分之一手续费后实际收益"},
    {"read_only_field_is_skipped",
     "总售价\t100",
     {{"编辑框_总售价", ""}},
     "已填入 0 项\n跳过 1 行：总售价"},
    {"integer_field_has_no_limit",
     "单个出售价格 000000000012",
     {{"编辑框_售价", "12"}},
     "已填入 1 项"},
    {"an_empty_value_empties", "数量\t\n", {{"编辑框_数量", ""}}, "已填入 1 项"},
    {"the_last_line_for_a_field_wins",
     "魔法珍珠 5\n魔法珍珠 6",
     {{"编辑框_魔法珍珠", "6"}},
     "已填入 1 项"},
    {"a_skipped_line_does_not_override_a_taken_one",
     "魔法珍珠 5\n魔法珍珠 6元",
     {{"编辑框_魔法珍珠", "5"}},
     "已填入 1 项\n跳过 1 行：魔法珍珠"},
    {"trailing_spaces_and_ideographic_space",
     "\xEF\xBB\xBF魔法珍珠　5　 \n  蜂蜜\t\t7\t",
     {{"编辑框_魔法珍珠", "5"}, {"编辑框_蜂蜜", "7"}},
     "已填入 2 项"},
    {"a_product_takes_a_figure_as_the_program_writes_it",
     "专家HP 0\n专家MP 1234567.125\n魔法珍珠 0",
     {{"编辑框_专家HP", "0"}, {"编辑框_专家MP", "1234567.125"}, {"编辑框_魔法珍珠", ""}},
     "已填入 3 项"},
    {"a_product_takes_no_other_figure_past_its_limit",
     "达人HP 1234567.1250",
     {{"编辑框_达人HP", ""}},
     "已填入 0 项\n跳过 1 行：达人HP"},
    {"no_separator", "魔法珍珠5", {{"编辑框_魔法珍珠", ""}}, "已填入 0 项\n跳过 1 行：魔法珍珠5"},

    // Lines a player pasted from a chat, each once read otherwise.
    {"a_thousands_separator_is_dropped",
     "营养蘑菇 1,000",
     {{"编辑框_营养蘑菇", "1000"}},
     "已填入 1 项"},
    {"a_value_past_the_limit_is_not_cut",
     "龙之心 1234567",
     {{"编辑框_龙之心", ""}},
     "已填入 0 项\n跳过 1 行：龙之心"},
    {"a_whole_number_field_takes_no_point",
     "单个出售价格\t100.5",
     {{"编辑框_售价", ""}},
     "已填入 0 项\n跳过 1 行：单个出售价格"},
    {"the_quantity_takes_no_point_and_keeps_its_text",
     "数量：2.5",
     {{"编辑框_数量", "1"}},
     "已填入 0 项\n跳过 1 行：数量"},
    {"full_width_digits_are_read", "魔法珍珠：５", {{"编辑框_魔法珍珠", "5"}}, "已填入 1 项"},
    {"the_five_lines_together",
     "营养蘑菇 1,000\n龙之心 1234567\n单个出售价格\t100.5\n数量：2.5\n魔法珍珠：５",
     {{"编辑框_营养蘑菇", "1000"},
      {"编辑框_龙之心", ""},
      {"编辑框_售价", ""},
      {"编辑框_数量", "1"},
      {"编辑框_魔法珍珠", "5"}},
     "已填入 2 项\n跳过 3 行：龙之心、单个出售价格、数量"},

    // When a value is taken.
    {"full_width_point_signs_and_comma",
     "璀璨玫瑰 －１．５\n蜂蜜 １，０００\n单个出售价格 ＋７",
     {{"编辑框_璀璨玫瑰", "-1.5"}, {"编辑框_蜂蜜", "1000"}, {"编辑框_售价", "7"}},
     "已填入 3 项"},
    {"separators_in_groups_of_three",
     "单个成本价格 12,345.5\n单个出售价格 -1,234,567\n粗蒜 -1,234",
     {{"编辑框_单个成本", "12345.5"}, {"编辑框_售价", "-1234567"}, {"编辑框_粗蒜", "-1234"}},
     "已填入 3 项"},
    {"the_limit_counts_the_value_without_its_separators",
     "营养蘑菇 １２３，４５６",
     {{"编辑框_营养蘑菇", "123456"}},
     "已填入 1 项"},
    {"any_other_comma_makes_the_value_unreadable",
     "魔法珍珠 1,5\n璀璨玫瑰 1,0000\n蜂蜜 1000,000\n粗蒜 ,100\n辣椒 1.000,5\n木瓜 1,000,00",
     {{"编辑框_魔法珍珠", ""},
      {"编辑框_璀璨玫瑰", ""},
      {"编辑框_蜂蜜", ""},
      {"编辑框_粗蒜", ""},
      {"编辑框_辣椒", ""},
      {"编辑框_木瓜", ""}},
     "已填入 0 项\n跳过 6 行：魔法珍珠、璀璨玫瑰、蜂蜜等"},
    {"something_after_the_number_is_not_dropped",
     "魔法珍珠 1.2.3\n璀璨玫瑰 12ab\n蜂蜜 5元\n粗蒜 1e\n辣椒 -\n木瓜 １ｅ３",
     {{"编辑框_魔法珍珠", ""},
      {"编辑框_璀璨玫瑰", ""},
      {"编辑框_蜂蜜", ""},
      {"编辑框_粗蒜", ""},
      {"编辑框_辣椒", ""},
      {"编辑框_木瓜", ""}},
     "已填入 0 项\n跳过 6 行：魔法珍珠、璀璨玫瑰、蜂蜜等"},
    {"an_exponent_only_where_a_point_goes",
     "魔法珍珠 1e3\n单个成本价格 2.5E-1\n数量 1e3",
     {{"编辑框_魔法珍珠", "1000"}, {"编辑框_单个成本", "0.25"}, {"编辑框_数量", "1"}},
     "已填入 2 项\n跳过 1 行：数量"},
    {"the_tidy_still_changes_the_form",
     "魔法珍珠 05\n璀璨玫瑰 1.\n蜂蜜 -0\n单个成本价格 1234567\n数量 +0012",
     {{"编辑框_魔法珍珠", "5"},
      {"编辑框_璀璨玫瑰", "1"},
      {"编辑框_蜂蜜", ""},
      {"编辑框_单个成本", "1.23457e+006"},
      {"编辑框_数量", "12"}},
     "已填入 5 项"},
};

class PriceListPasteOfPlayersLists : public ::testing::TestWithParam<PlayersListCase> {};

// Each case starts from a fresh calculator, so an expected start text, such as the quantity's 1,
// means the line was not written. An expected empty text means the line was skipped or emptied the
// field.
TEST_P(PriceListPasteOfPlayersLists, FillsTheNamedFieldsAndSaysSo) {
  const PlayersListCase& c = GetParam();
  Calculator calculator;
  const PriceListPaste paste = paste_price_list(calculator.fields(), c.clipboard);
  for (const auto& [field, text] : c.expected) {
    EXPECT_EQ(calculator.fields().read(field), text) << field;
  }
  // The note gives the filled count and, when lines were skipped, a second line with their count
  // and at most three names, joined by 、 and followed by 等 when more were skipped. In
  // junk_lines_are_skipped_and_the_first_three_named, six lines give one taken and five skipped,
  // of which three are named.
  EXPECT_EQ(paste_note(paste), c.note);
}

INSTANTIATE_TEST_SUITE_P(Cases, PriceListPasteOfPlayersLists, ::testing::ValuesIn(kPlayersLists),
                         [](const auto& info) { return std::string(info.param.name); });

// A paste goes through the same change path as typing, so products and the read-only total
// recompute from the pasted values.
TEST(PriceListPaste, RipplesThroughTheProductsLikeTyping) {
  Calculator calculator;
  paste_price_list(calculator.fields(), "魔法珍珠 5\n璀璨玫瑰 3\n数量 2\n单个出售价格 100");
  EXPECT_EQ(calculator.fields().read("编辑框_魔力结晶"), "16");
  EXPECT_EQ(calculator.fields().read("编辑框_总售价"), "200");
}

// Absent text, empty text, and text that is not valid UTF-8 (a stray 0xFF byte, or a multi-byte
// sequence cut short) all count as no price list. had_text is false, and no field changes, not
// even from the valid line before the bad bytes.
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

// paste_note works from the tally alone: it shows filled, not taken_lines, and fields left unset
// default to zero or empty.
TEST(PriceListPaste, ANoteSaysHowManyFieldsAndSkippedLines) {
  EXPECT_EQ(paste_note({.had_text = true, .filled = 3, .taken_lines = 4}), "已填入 3 项");
  EXPECT_EQ(paste_note({.had_text = true, .skipped_lines = 2, .skipped_names = {"甲", "乙"}}),
            "已填入 0 项\n跳过 2 行：甲、乙");
  EXPECT_EQ(paste_note({.had_text = true,
                        .filled = 1,
                        .taken_lines = 1,
                        .skipped_lines = 4,
                        .skipped_names = {"甲", "乙", "丙"}}),
            "已填入 1 项\n跳过 4 行：甲、乙、丙等");
}

// A skipped name longer than 16 characters is cut to its first 15 and an ellipsis: the
// 17-character label is cut, the 16-character one stays whole. Each of the three control
// characters becomes U+FFFD, so the note's names stay on one line.
TEST(PriceListPaste, ASkippedLineIsNamedShortAndOnOneLine) {
  Calculator calculator;
  const PriceListPaste paste = paste_price_list(
      calculator.fields(),
      "一二三四五六七八九十一二三四五六七 5\n一二三四五六七八九十一二三四五六 5\na\x01\x7f\xc2\x85"
      "b 5");
  EXPECT_EQ(paste.skipped_names,
            (std::vector<std::string>{"一二三四五六七八九十一二三四五…",
                                      "一二三四五六七八九十一二三四五六", "a\uFFFD\uFFFD\uFFFDb"}));
}

// Blank lines, including one of an ASCII and an ideographic space, count as neither taken nor
// skipped. Of the four lines with content, the two for the same field are both taken but fill one
// field, and the unreadable value and the read-only field are skipped.
TEST(PriceListPaste, LinesTakenAndSkippedAddUpToTheLinesWithContent) {
  Calculator calculator;
  const PriceListPaste paste =
      paste_price_list(calculator.fields(), "魔法珍珠 5\n\n魔法珍珠 6\n 　\n蜂蜜 x\n总售价 1\n");
  EXPECT_EQ(paste, (PriceListPaste{.had_text = true,
                                   .filled = 1,
                                   .taken_lines = 2,
                                   .skipped_lines = 2,
                                   .skipped_names = {"蜂蜜", "总售价"}}));
}

// Bound handlers run only when a field's text changes. 05 tidies to the 5 already there and 蜂蜜
// stays empty, so nothing runs. Then 6 runs the first handler once, and the weight of 100 on the
// second shows it stayed silent.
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

// A product named before its ingredients keeps its pasted value instead of being overwritten by
// their ripple; the third field, named by no line, shows 10.
TEST(PriceListPaste, AProductKeepsItsOwnValueWhateverTheLineOrder) {
  Calculator calculator;
  paste_price_list(calculator.fields(), "专家HP 99\n营养蘑菇 5\n蜂蜜 5\n达人HP 3");
  EXPECT_EQ(calculator.fields().read("编辑框_专家HP"), "99");
  EXPECT_EQ(calculator.fields().read("编辑框_达人HP"), "3");
  EXPECT_EQ(calculator.fields().read("编辑框_下级生命"), "10");
}

// These inputs make a product show more than 9 characters, more than typing could put in. A copy
// pasted after the quick clear must still restore the exact text, so a program-written figure is
// taken past the limit.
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

// A copied window pasted back: every field but the four read-only outputs
// of the profit tool is taken; the note names three of those, in tab order.
const PriceListPaste kCopiedWindowPasted{
    .had_text = true,
    .filled = 84,
    .taken_lines = 84,
    .skipped_lines = 4,
    .skipped_names = {"扣百分之一手续费后实际收益", "扣百分之五手续费后实际收益",
                      "扣百分之三手续费后实际收益"}};

// Three hundred random states, copied with LF or CR LF by seed parity, must each paste back to the
// fixed tally and to every field's text.
TEST(PriceListPaste, RoundTripThroughTheQuickClearGivesBackEveryText) {
  for (unsigned seed = 1; seed <= 300; ++seed) {
    Calculator calculator;
    play(calculator, test_support::random_player_steps(seed, 1 + static_cast<int>(seed % 40)));
    const std::vector<std::string> before = all_texts(calculator.fields());
    const std::string copied = price_list_text(calculator.fields(), seed % 2 ? "\n" : "\r\n");
    calculator.quick_clear();
    const PriceListPaste paste = paste_price_list(calculator.fields(), copied);
    EXPECT_EQ(paste, kCopiedWindowPasted);
    const std::vector<std::string> after = all_texts(calculator.fields());
    for (std::size_t field = 0; field < after.size(); ++field) {
      EXPECT_EQ(after[field], before[field])
          << "seed " << seed << ": " << calculator.fields().definition(field).name;
    }
    // Stops after the first failing seed, so its field-by-field messages are not buried under the
    // rest.
    if (after != before) break;
  }
}

// Texts a field holds before it is left, which its tidy would change: the
// copy puts each after one tab, and pasting it back writes nothing.
TEST(PriceListPaste, PastingTheWindowBackWritesNothingWhateverTheFieldsHold) {
  // Each odd text goes into three different fields before the copy. Every editable line still
  // counts as taken, yet the write observer sees no write and every text stays as it was.
  for (const std::string_view text : {" 5", "5 ", "\t5\t", "12ab", "：5", "1,5", "1.#INF", "05"}) {
    for (const std::string_view field : {"编辑框_魔法珍珠", "编辑框_魔力结晶", "编辑框_数量"}) {
      Calculator calculator;
      FieldStore& fields = calculator.fields();
      fields.user_change("编辑框_璀璨玫瑰", "3");
      fields.user_change(field, text);
      const std::vector<std::string> before = all_texts(fields);
      int writes = 0;
      fields.set_write_observer([&writes](std::string_view, std::string_view) { ++writes; });
      EXPECT_EQ(paste_price_list(fields, price_list_text(fields, "\r\n")), kCopiedWindowPasted)
          << field << " \"" << text << '"';
      EXPECT_EQ(writes, 0) << field << " \"" << text << '"';
      EXPECT_EQ(all_texts(fields), before);
    }
  }
}

TEST(PriceListPaste, TheStartStateComesBackWithTheProfitToolsFigures) {
  // At the start the tool's outputs are blank beside a quantity of 1; being
  // read-only they are not pasted, and the quantity's paste computes them.
  Calculator calculator;
  // Only the profit outputs change from the start state: blank before the clear, 0 once the pasted
  // quantity recomputes them.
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

// The tidy would read "1.#INF" as 1 and drop the rest: after the quick clear
// the line is skipped, and pasted over the same window it changes nothing.
TEST(PriceListPaste, AnInfinityIsNotReadWhole) {
  Calculator calculator;
  FieldStore& fields = calculator.fields();
  fields.user_change("编辑框_魔法珍珠", "1e999");
  fields.focus_lost("编辑框_魔法珍珠");
  ASSERT_EQ(fields.read("编辑框_魔法珍珠"), "1.#INF");
  const std::string copied = price_list_text(fields, "\n");
  EXPECT_EQ(paste_price_list(fields, copied), kCopiedWindowPasted);
  EXPECT_EQ(fields.read("编辑框_魔法珍珠"), "1.#INF");
  calculator.quick_clear();
  const PriceListPaste paste = paste_price_list(fields, copied);
  // Five lines are skipped: the infinity's line and the four read-only profit outputs. The
  // infinity's line comes first in tab order, so it is named first.
  EXPECT_EQ(paste.skipped_lines, 5);
  EXPECT_EQ(paste.skipped_names.front(), "魔法珍珠");
  // After the quick clear, the skipped line leaves the field empty.
  EXPECT_EQ(fields.read("编辑框_魔法珍珠"), "");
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
    // Profit tool labels lose their colon, as the copy writes them, so each line names its field.
    if (label.ends_with(':')) label.pop_back();
    list += label + " 3\n";
  }
  paste_price_list(calculator.fields(), list);
  for (const Recipe& recipe : recipes()) {
    EXPECT_EQ(calculator.fields().read(recipe.product), "3") << recipe.product;
  }
}

// Half of a million lines name one field: 500,000 lines are taken but only one field is filled,
// and only three of the skipped lines are named.
TEST(PriceListPaste, AMillionLinesAndOneLongLineAreRead) {
  Calculator calculator;
  std::string many;
  for (int line = 0; line < 1'000'000; ++line) many += line % 2 ? "魔法珍珠 5\n" : "未知 1\n";
  EXPECT_EQ(paste_price_list(calculator.fields(), many),
            (PriceListPaste{.had_text = true,
                            .filled = 1,
                            .taken_lines = 500'000,
                            .skipped_lines = 500'000,
                            .skipped_names = {"未知", "未知", "未知"}}));
  const std::string long_line = "魔法珍珠 " + std::string(10'000'000, '7');
  EXPECT_EQ(paste_price_list(calculator.fields(), long_line),
            (PriceListPaste{.had_text = true, .skipped_lines = 1, .skipped_names = {"魔法珍珠"}}));
  // The ten-million-digit value is skipped, so the field keeps the 5 from the first paste.
  EXPECT_EQ(calculator.fields().read("编辑框_魔法珍珠"), "5");
  const std::string long_label(10'000'000, 'x');
  // A ten-million-character label is cut in the note like any long name: 15 characters and an
  // ellipsis.
  EXPECT_EQ(paste_price_list(calculator.fields(), long_label + " 1"),
            (PriceListPaste{
                .had_text = true, .skipped_lines = 1, .skipped_names = {"xxxxxxxxxxxxxxx…"}}));
}

class NotePlaces : public ::testing::TestWithParam<NotePlaceCase> {};

TEST_P(NotePlaces, PutTheNoteWhereTheTableSays) {
  const NotePlaceCase& place = GetParam();
  // Each coordinate is compared separately, so a failure tells x from y.
  const PixelPoint at = price_list_note_place(place.field, place.note, place.gap, place.bounds);
  EXPECT_EQ(at.x, place.expected.x);
  EXPECT_EQ(at.y, place.expected.y);
}

INSTANTIATE_TEST_SUITE_P(Table, NotePlaces, ::testing::ValuesIn(kNotePlaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace abacus
