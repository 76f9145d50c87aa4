#include "window_model/price_list.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "cost_model/field.h"
#include "cost_model/label_colon.h"
#include "cost_model/recipes.h"
#include "field_model/input_kind.h"
#include "field_model/number_text.h"
#include "field_model/range_algorithms.h"
#include "field_model/unicode_text.h"
#include "window_model/gbk_length.h"
#include "window_model/tab_order.h"
#include "window_model/window_description.h"

namespace abacus {

namespace {

// The ASCII characters whose full-width forms, as an input method types
// them, a label and a value read as the characters themselves.
constexpr std::string_view kFoldedInLabels =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kFoldedInValues = "0123456789.+-,";

// `character` as its ASCII form when it is the full-width form (U+FF01 to
// U+FF5E) of one of `folded_forms`; every other character stays as it is.
char32_t folded(char32_t character, std::string_view folded_forms) {
  constexpr char32_t kFullWidthOffset = U'！' - U'!';
  if (character < U'！' || character > U'～') return character;
  const char ascii = static_cast<char>(character - kFullWidthOffset);
  return folded_forms.find(ascii) == std::string_view::npos ? character : ascii;
}

// A label as it is matched: full-width letters and digits folded. `label` is
// well-formed UTF-8.
std::string label_key(std::string_view label) {
  std::string key;
  key.reserve(label.size());
  for (std::size_t index = 0; index < label.size();) {
    const std::size_t length = utf8_character_length(label, index);
    append_utf8(key, folded(utf8_character_at(label, index, length), kFoldedInLabels));
    index += length;
  }
  return key;
}

// How many recipes deep a field sits: 0 for a field no recipe writes, else
// one more than its deepest ingredient.
int recipe_depth(Field field) {
  const Recipe* recipe = find_recipe(field);
  if (recipe == nullptr) return 0;
  int depth = 0;
  for (const RecipeTerm& term : recipe->terms()) {
    depth = std::max(depth, recipe_depth(term.ingredient) + 1);
  }
  return depth;
}

// The fields as the price list knows them, made once from the window's
// description, the catalogue and the recipes.
struct PriceListFields {
  // The fields in tab order, with the labels their lines carry.
  std::vector<Field> in_tab_order;
  std::vector<std::string_view> labels_in_tab_order;
  // A label's key to its field: the lines name fields by their labels.
  std::unordered_map<std::string, Field> by_label;
  std::size_t longest_key = 0;
  // The fields with every ingredient before the products made from it.
  std::vector<Field> ingredients_first;

  PriceListFields() {
    const std::span<const ControlDescription> description = window_description();
    for (std::size_t row : tab_order(description)) {
      if (description[row].type != ControlType::field) continue;
      const Field field = description[row].field;
      const std::string_view label = without_label_colon(field.entry().label);
      in_tab_order.push_back(field);
      labels_in_tab_order.push_back(label);
      std::string key = label_key(label);
      longest_key = std::max(longest_key, key.size());
      by_label.emplace(std::move(key), field);
    }
    ingredients_first = in_tab_order;
    ranges::stable_sort(ingredients_first, {}, recipe_depth);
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
  return is_label_colon(character) || character == U'=';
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
  // The value as a copied window writes it, after the label and one tab,
  // spaces kept; the same as `value` when another separator stands there.
  std::string_view copied_value;
};

// Where a line's label ends: at its first space or separator mark. `line` is
// well-formed.
std::size_t label_end_of(std::string_view line) {
  std::size_t label_end = 0;
  while (label_end < line.size()) {
    const Character next = character_at(line, label_end);
    if (is_space(next.code_point) || is_mark(next.code_point)) break;
    label_end += next.length;
  }
  return label_end;
}

// A line split at its separator, or no value when it has none (or nothing
// before it). `line` is well-formed, without its line break or leading
// spaces, and not empty; its label ends at `label_end`.
std::optional<PriceLine> split_line(std::string_view line, std::size_t label_end) {
  if (label_end == 0 || label_end == line.size()) return std::nullopt;
  std::size_t value_start = skip_spaces(line, label_end);
  if (value_start < line.size()) {
    const Character next = character_at(line, value_start);
    if (is_mark(next.code_point)) value_start = skip_spaces(line, value_start + next.length);
  }
  const std::string_view value = trimmed_end(line.substr(value_start));
  const std::string_view copied_value =
      line[label_end] == '\t' ? line.substr(label_end + 1) : value;
  return PriceLine{line.substr(0, label_end), value, copied_value};
}

bool is_ascii_digit(char character) {
  return character >= '0' && character <= '9';
}

// Whether `digits_and_commas` is a whole part written in groups of three:
// one to three digits, then ",ddd" groups.
bool in_groups_of_three(std::string_view digits_and_commas) {
  const std::size_t first_comma = digits_and_commas.find(',');
  if (first_comma == 0 || first_comma > 3) return false;
  const std::string_view groups = digits_and_commas.substr(first_comma);
  if (groups.size() % 4 != 0) return false;
  for (std::size_t index = 0; index < groups.size(); ++index) {
    const bool comma_here = index % 4 == 0;
    if (comma_here ? groups[index] != ',' : !is_ascii_digit(groups[index])) return false;
  }
  return true;
}

// A value as the field's reading is given it: full-width forms folded and
// the thousands separators of the whole part dropped ("1,000" -> "1000",
// "-12,345.5" -> "-12345.5"). No value when a comma stands anywhere else
// ("1,5", "1,0000", "1.000,5"): the number it meant is not known.
std::optional<std::string> value_as_read(std::string_view value) {
  std::string as_read;
  as_read.reserve(value.size());
  for (std::size_t index = 0; index < value.size();) {
    // Runs of ASCII, most of any value, go across whole.
    const auto other =
        std::find_if(value.begin() + static_cast<std::ptrdiff_t>(index), value.end(),
                     [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; });
    const auto run_end = static_cast<std::size_t>(other - value.begin());
    as_read.append(value.substr(index, run_end - index));
    index = run_end;
    if (index == value.size()) break;
    const Character next = character_at(value, index);
    append_utf8(as_read, folded(next.code_point, kFoldedInValues));
    index += next.length;
  }
  if (as_read.find(',') == std::string::npos) return as_read;
  const std::size_t whole_start = as_read.starts_with('+') || as_read.starts_with('-') ? 1 : 0;
  std::size_t whole_end = whole_start;
  while (whole_end < as_read.size() &&
         (is_ascii_digit(as_read[whole_end]) || as_read[whole_end] == ',')) {
    ++whole_end;
  }
  const std::string_view whole =
      std::string_view(as_read).substr(whole_start, whole_end - whole_start);
  if (as_read.find(',', whole_end) != std::string::npos || !in_groups_of_three(whole)) {
    return std::nullopt;
  }
  std::erase(as_read, ',');
  return as_read;
}

// Whether `text` is a number exactly as the program writes one: what a
// product's recipe may have put there, "0" and texts past the limit included.
bool written_by_the_program(std::string_view text) {
  return to_text(to_number_unfolded(text)) == text;
}

// What the field shows once the line's value has gone in, or no value when
// the field does not take it. `current` is the field's text before the paste.
std::optional<std::string> taken_text(Field field, const FieldDefinition& definition,
                                      std::string_view current, const PriceLine& line) {
  if (line.value == current || line.copied_value == current) return std::string(current);
  std::optional<std::string> value = value_as_read(line.value);
  if (!value || value->empty()) return value;
  if (find_recipe(field) != nullptr && written_by_the_program(*value)) return value;
  const bool fits = definition.max_length <= 0 ||
                    gbk_prefix(*value, definition.max_length).size() == value->size();
  if (!fits || !reads_whole(definition.kind, *value)) return std::nullopt;
  return tidy(definition.kind, *value);
}

// How the note names a skipped line: by its label as written, or by the line
// itself when it starts with its separator, so that the player finds it in
// the list. A long name is cut to its first characters and "…", and control
// characters show as U+FFFD: the note stays a few short lines whatever the
// clipboard held. `line` is well-formed and not empty; its label ends at
// `label_end`.
std::string skipped_name(std::string_view line, std::size_t label_end) {
  constexpr int kLongestName = 16;
  const std::string_view named = label_end == 0 ? trimmed_end(line) : line.substr(0, label_end);
  std::string name;
  int characters = 0;
  for (std::size_t index = 0; index < named.size(); ++characters) {
    const Character next = character_at(named, index);
    if (characters == kLongestName - 1 && index + next.length < named.size()) {
      name += "…";
      break;
    }
    const bool control =
        next.code_point < 0x20 || (next.code_point >= 0x7F && next.code_point < 0xA0);
    append_utf8(name, control ? U'\uFFFD' : next.code_point);
    index += next.length;
  }
  return name;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::string price_list_text(const FieldStore& fields, std::string_view line_end) {
  const PriceListFields& layout = price_list_fields();
  std::string text;
  for (std::size_t line = 0; line < layout.in_tab_order.size(); ++line) {
    text += layout.labels_in_tab_order[line];
    text += '\t';
    text += fields.read(layout.in_tab_order[line].index());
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
  constexpr std::size_t kNamedSkippedLines = 3;
  auto skip = [&paste](std::string_view line, std::size_t label_end) {
    ++paste.skipped_lines;
    if (paste.skipped_names.size() < kNamedSkippedLines) {
      paste.skipped_names.push_back(skipped_name(line, label_end));
    }
  };
  // By field: its text when the paste began (read once), and the text the
  // last line taken for it gives.
  std::vector<std::optional<std::string>> texts_before(fields.size());
  std::vector<std::optional<std::string>> values(fields.size());
  std::size_t line_start = 0;
  while (line_start <= text.size()) {
    std::size_t line_end = text.find_first_of("\r\n", line_start);
    if (line_end == std::string_view::npos) line_end = text.size();
    std::string_view line = text.substr(line_start, line_end - line_start);
    line_start = line_end + 1;
    line.remove_prefix(skip_spaces(line, 0));
    if (trimmed_end(line).empty()) continue;
    const std::size_t label_end = label_end_of(line);
    const std::optional<PriceLine> split = split_line(line, label_end);
    // A label longer than any field's (even spelt in full-width forms) is
    // not looked up, so a long line costs no more than reading it.
    if (!split || split->label.size() > 3 * layout.longest_key) {
      skip(line, label_end);
      continue;
    }
    const auto found = layout.by_label.find(label_key(split->label));
    if (found == layout.by_label.end()) {
      skip(line, label_end);
      continue;
    }
    const FieldIndex field = found->second.index();
    const FieldDefinition& definition = fields.definition(field);
    std::optional<std::string> taken;
    if (definition.kind != InputKind::read_only) {
      if (!texts_before[field]) texts_before[field] = fields.read(field);
      taken = taken_text(found->second, definition, *texts_before[field], *split);
    }
    if (!taken) {
      skip(line, label_end);
      continue;
    }
    ++paste.taken_lines;
    values[field] = std::move(taken);
  }

  for (const Field pasted : layout.ingredients_first) {
    const FieldIndex field = pasted.index();
    if (!values[field]) continue;
    ++paste.filled;
    if (*values[field] != fields.read(field)) fields.write(field, *values[field]);
  }
  return paste;
}

std::string paste_note(const PriceListPaste& paste) {
  if (!paste.had_text) return "剪贴板中没有价格表";
  std::string note = "已填入 " + std::to_string(paste.filled) + " 项";
  if (paste.skipped_lines == 0) return note;
  note += "\n跳过 " + std::to_string(paste.skipped_lines) + " 行";
  for (std::size_t index = 0; index < paste.skipped_names.size(); ++index) {
    note += index == 0 ? "：" : "、";
    note += paste.skipped_names[index];
  }
  if (paste.skipped_lines > static_cast<int>(paste.skipped_names.size())) note += "等";
  return note;
}

PixelPoint price_list_note_place(PixelRectangle field, PixelSize note, int gap,
                                 std::optional<PixelRectangle> bounds) {
  PixelPoint at{field.left, field.top + field.height + gap};
  if (!bounds) return at;
  if (at.y + note.height > bounds->top + bounds->height) at.y = field.top - note.height;
  at.x = std::max(bounds->left, std::min(at.x, bounds->left + bounds->width - note.width));
  at.y = std::max(at.y, bounds->top);
  return at;
}

}  // namespace abacus
