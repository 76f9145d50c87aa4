#include "window_model/price_list.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "cost_model/catalogue.h"
#include "cost_model/recipes.h"
#include "field_model/number_text.h"
#include "field_model/range_algorithms.h"
#include "window_model/gbk_length.h"
#include "window_model/tab_order.h"
#include "window_model/utf8_characters.h"
#include "window_model/window_description.h"

namespace abacus {

namespace {

// Full-width letters and digits, as an input method types them, read as
// their ASCII forms; every other character stays as it is.
char32_t folded(char32_t character) {
  const bool full_width_digit = character >= U'０' && character <= U'９';
  const bool full_width_upper = character >= U'Ａ' && character <= U'Ｚ';
  const bool full_width_lower = character >= U'ａ' && character <= U'ｚ';
  if (full_width_digit || full_width_upper || full_width_lower) return character - 0xFEE0;
  return character;
}

// A label as it is matched: full-width letters and digits folded. `label` is
// well-formed UTF-8.
std::string label_key(std::string_view label) {
  std::string key;
  key.reserve(label.size());
  for (std::size_t index = 0; index < label.size();) {
    const std::size_t length = utf8_character_length(label, index);
    append_utf8(key, folded(utf8_character_at(label, index, length)));
    index += length;
  }
  return key;
}

std::string_view without_trailing_colon(std::string_view label) {
  for (std::string_view colon : {":", "："}) {
    if (label.ends_with(colon)) label.remove_suffix(colon.size());
  }
  return label;
}

// How many recipes deep a field sits: 0 for a field no recipe writes, else
// one more than its deepest ingredient.
int recipe_depth(std::string_view field) {
  const Recipe* recipe = find_recipe(field);
  if (recipe == nullptr) return 0;
  int depth = 0;
  for (const RecipeTerm& term : recipe->terms()) {
    depth = std::max(depth, recipe_depth(term.ingredient.name()) + 1);
  }
  return depth;
}

// The fields as the price list knows them, made once from the window's
// description, the catalogue and the recipes.
struct PriceListFields {
  // Field names in tab order, with the labels their lines carry.
  std::vector<std::string_view> names_in_tab_order;
  std::vector<std::string_view> labels_in_tab_order;
  // A label's key to the field's name.
  std::unordered_map<std::string, std::string_view> by_label;
  std::size_t longest_key = 0;
  // Field names with every ingredient before the products made from it.
  std::vector<std::string_view> names_ingredients_first;

  PriceListFields() {
    const std::span<const ControlDescription> description = window_description();
    for (std::size_t row : tab_order(description)) {
      if (description[row].type != ControlType::field) continue;
      const CatalogueEntry& entry = catalogue_entry(description[row].name);
      const std::string_view label = without_trailing_colon(entry.label);
      names_in_tab_order.push_back(entry.name);
      labels_in_tab_order.push_back(label);
      std::string key = label_key(label);
      longest_key = std::max(longest_key, key.size());
      by_label.emplace(std::move(key), entry.name);
    }
    names_ingredients_first = names_in_tab_order;
    ranges::stable_sort(names_ingredients_first, {}, recipe_depth);
  }
};

const PriceListFields& price_list_fields() {
  static const PriceListFields fields;
  return fields;
}

bool is_space(char32_t character) {
  return character == U' ' || character == U'\t' || character == U'\u3000';
}

bool is_mark(char32_t character) {
  return character == U':' || character == U'：' || character == U'=';
}

// The character at `index` of a well-formed text, and its length in bytes.
struct Character {
  char32_t code_point;
  std::size_t length;
};

Character character_at(std::string_view text, std::size_t index) {
  const std::size_t length = utf8_character_length(text, index);
  return {utf8_character_at(text, index, length), length};
}

std::size_t skip_spaces(std::string_view text, std::size_t index) {
  while (index < text.size()) {
    const Character next = character_at(text, index);
    if (!is_space(next.code_point)) break;
    index += next.length;
  }
  return index;
}

std::string_view trimmed_end(std::string_view text) {
  while (true) {
    if (text.ends_with(' ') || text.ends_with('\t')) {
      text.remove_suffix(1);
    } else if (text.ends_with("\u3000")) {
      text.remove_suffix(std::string_view("\u3000").size());
    } else {
      return text;
    }
  }
}

struct PriceLine {
  std::string_view label;
  std::string_view value;
};

// A line split at its separator, or no value when it has none (or nothing
// before it). `line` is well-formed, without its line break or leading
// spaces, and not empty.
std::optional<PriceLine> split_line(std::string_view line) {
  std::size_t label_end = 0;
  while (label_end < line.size()) {
    const Character next = character_at(line, label_end);
    if (is_space(next.code_point) || is_mark(next.code_point)) break;
    label_end += next.length;
  }
  if (label_end == 0 || label_end == line.size()) return std::nullopt;
  std::size_t value_start = skip_spaces(line, label_end);
  if (value_start < line.size()) {
    const Character next = character_at(line, value_start);
    if (is_mark(next.code_point)) value_start = skip_spaces(line, value_start + next.length);
  }
  return PriceLine{line.substr(0, label_end), trimmed_end(line.substr(value_start))};
}

// Whether `text` is a number exactly as the program writes one: what a
// product's recipe may have put there, "0" and texts past the limit included.
bool written_by_the_program(std::string_view text) {
  return to_text(to_number_unfolded(text)) == text;
}

// What the field shows once `value` has gone in: as if pasted into it emptied
// and then left, except that a product takes back whole what its recipe
// could have written (the tidy would empty a "0" and the limit would cut a
// long figure).
std::string text_for(const FieldDefinition& field, std::string_view value) {
  if (find_recipe(field.name) != nullptr && written_by_the_program(value)) {
    return std::string(value);
  }
  const std::string_view fitting =
      field.max_length > 0 ? gbk_prefix(value, field.max_length) : value;
  return tidy(field.kind, fitting);
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::string price_list_text(const FieldStore& fields, std::string_view line_end) {
  const PriceListFields& layout = price_list_fields();
  std::string text;
  for (std::size_t line = 0; line < layout.names_in_tab_order.size(); ++line) {
    text += layout.labels_in_tab_order[line];
    text += '\t';
    text += fields.read(layout.names_in_tab_order[line]);
    text += line_end;
  }
  return text;
}

PriceListPaste paste_price_list(FieldStore& fields, std::optional<std::string_view> clipboard) {
  if (!clipboard || clipboard->empty() || !is_valid_utf8(*clipboard)) return {};
  const PriceListFields& layout = price_list_fields();
  std::string_view text = *clipboard;
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

  PriceListPaste paste{.had_text = true};
  std::unordered_map<std::string_view, std::string_view> values;
  std::size_t line_start = 0;
  while (line_start <= text.size()) {
    std::size_t line_end = text.find_first_of("\r\n", line_start);
    if (line_end == std::string_view::npos) line_end = text.size();
    std::string_view line = text.substr(line_start, line_end - line_start);
    line_start = line_end + 1;
    line.remove_prefix(skip_spaces(line, 0));
    if (trimmed_end(line).empty()) continue;
    const std::optional<PriceLine> split = split_line(line);
    // A label longer than any field's (even spelt in full-width forms) is
    // not looked up, so a long line costs no more than reading it.
    if (!split || split->label.size() > 3 * layout.longest_key) {
      ++paste.skipped_lines;
      continue;
    }
    const auto found = layout.by_label.find(label_key(split->label));
    if (found == layout.by_label.end() ||
        fields.definition(fields.index_of(found->second)).kind == InputKind::read_only) {
      ++paste.skipped_lines;
      continue;
    }
    values.insert_or_assign(found->second, split->value);
  }

  for (std::string_view name : layout.names_ingredients_first) {
    const auto given = values.find(name);
    if (given == values.end()) continue;
    ++paste.filled;
    const FieldIndex field = fields.index_of(name);
    const std::string current = fields.read(field);
    if (given->second == current) continue;
    const std::string text_now = text_for(fields.definition(field), given->second);
    if (text_now != current) fields.write(field, text_now);
  }
  return paste;
}

std::string paste_note(const PriceListPaste& paste) {
  if (!paste.had_text) return "剪贴板中没有价格表";
  std::string note = "已填入 " + std::to_string(paste.filled) + " 项";
  if (paste.skipped_lines > 0) note += "\n跳过 " + std::to_string(paste.skipped_lines) + " 行";
  return note;
}

}  // namespace abacus
