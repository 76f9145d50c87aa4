// Pastes any bytes as a price list into the calculator, in a state the fuzz
// input chooses, and checks:
// - bytes that are not UTF-8 (or none) change nothing and say so;
// - the paste writes each field at most once, and every field it writes
//   holds a text that field's own rules allow: what the field held before,
//   a text its tidy leaves as it is (or an infinity the tidy writes), or for
//   a product a number written as the program writes it; the ripples it sets
//   off write only products and the profit tool's outputs;
// - the lines taken plus the lines skipped are the lines with content, and
//   the note names at most three of the skipped ones, each on no more than
//   one short line;
// - the window copied and pasted back changes nothing and writes nothing.
//   A field can hold a carriage return (a paste into an edit box keeps one
//   that no line feed follows), and the copy then splits its line: the round
//   trip is checked only where no field holds one.
//
// The input: a first byte whose low three bits give how many player steps
// make the state and whose top bit chooses CRLF for the copy; then each step
// as three bytes (field, or 88 for the quick clear; bit 0 pastes rather than
// types, bit 1 leaves the field after; how many pieces) and its pieces; the
// rest is the clipboard. So "\0" followed by a price list pastes that list
// into the start state.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cost_model/calculator.h"
#include "cost_model/recipes.h"
#include "field_model/input_kind.h"
#include "field_model/number_text.h"
#include "field_model/unicode_text.h"
#include "window_model/edit_rules.h"
#include "window_model/price_list.h"

namespace {

using abacus::FieldIndex;
using abacus::FieldStore;
using abacus::InputKind;

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

void require(bool holds, const std::string& what) {
  if (!holds) fail(what);
}

using abacus::utf16_of;
using abacus::utf8_of;

// Reads the input front to back, so that a seed reads as its price list.
class InputReader {
 public:
  InputReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t byte() { return position_ < size_ ? data_[position_++] : 0; }

  std::string_view rest() const {
    return {reinterpret_cast<const char*>(data_) + position_, size_ - position_};
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};

// Pieces of a typed or pasted text worth trying more often than single
// characters find them; a byte below 0x80 is its own ASCII character.
constexpr std::u16string_view kPieces[] = {
    u"１",     u"．",     u"，",          u"－",         u"＋",     u"　", u"魔",
    u"元",     u"1.#INF", u"1e999",       u"-1e999",     u"1,000",  u"\r", u"\r\n",
    u"123456", u"0.0001", u"99999999999", u"\U0001D7D9", u"1.5e-7", u"-0", u"05",
};

// The calculator's store holds the catalogue's fields, at their indices.
bool is_product(FieldIndex field) {
  return abacus::find_recipe(abacus::Field::at(field)) != nullptr;
}

bool written_by_the_program(std::string_view text) {
  return abacus::to_text(abacus::to_number_unfolded(text)) == text;
}

// A text the field's tidy leaves as it is, or an infinity it writes (which
// it would read back as 1).
bool left_by_the_tidy(InputKind kind, std::string_view text) {
  if (kind == InputKind::read_only) return false;
  return abacus::tidy(kind, text) == text || text == abacus::tidy(kind, "1e999") ||
         text == abacus::tidy(kind, "-1e999");
}

// Lines as the paste splits them (at CR or LF, after a byte order mark),
// counted when they hold anything but spaces, tabs and U+3000.
int lines_with_content(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  int lines = 0;
  bool content = false;
  for (std::size_t index = 0; index < text.size();) {
    const std::size_t length = abacus::utf8_character_length(text, index);
    const char32_t character = abacus::utf8_character_at(text, index, length);
    index += length;
    if (character == U'\r' || character == U'\n') {
      lines += content ? 1 : 0;
      content = false;
    } else if (character != U' ' && character != U'\t' && character != U'\u3000') {
      content = true;
    }
  }
  return lines + (content ? 1 : 0);
}

struct Write {
  FieldIndex field;
  std::string text;
  int depth;
};

class Session {
 public:
  explicit Session(InputReader& input) : input_(input), fields_(calculator_.fields()) {
    fields_.set_write_observer([this](std::string_view name, std::string_view text) {
      writes_.push_back({fields_.index_of(name), std::string(text), fields_.handler_depth()});
    });
  }

  void run() {
    const std::uint8_t first = input_.byte();
    const std::string_view line_end = first & 0x80 ? "\r\n" : "\n";
    for (int step = first & 7; step > 0; --step) play_step();
    writes_.clear();

    const std::string_view clipboard = input_.rest();
    const std::vector<std::string> before = texts();
    const abacus::PriceListPaste paste = abacus::paste_price_list(fields_, clipboard);
    if (clipboard.empty() || !abacus::is_valid_utf8(clipboard)) {
      require(paste == abacus::PriceListPaste{}, "no price list, and yet a paste was reported");
      require(writes_.empty() && texts() == before, "no price list, and yet a field changed");
      require(abacus::paste_note(paste) == "剪贴板中没有价格表", "the note of no price list");
      return;
    }
    check_writes(before);
    check_counts(paste, clipboard);
    check_round_trip(line_end);
  }

 private:
  void play_step() {
    const std::uint8_t field_byte = input_.byte();
    const std::uint8_t how = input_.byte();
    std::u16string text;
    for (int piece = input_.byte() % 8; piece > 0; --piece) {
      const std::uint8_t chosen = input_.byte();
      if (chosen < 0x80) {
        text += static_cast<char16_t>(chosen);
      } else {
        text += kPieces[(chosen - 0x80) % std::size(kPieces)];
      }
    }
    const std::size_t choice = field_byte % (fields_.size() + 1);
    if (choice == fields_.size()) {
      calculator_.quick_clear();
      return;
    }
    const auto field = static_cast<FieldIndex>(choice);
    // The caret goes from the field it was in, which tidies that one.
    if (focused_ && *focused_ != field) fields_.focus_lost(*focused_);
    focused_ = field;
    const abacus::FieldDefinition& definition = fields_.definition(field);
    if (definition.kind != InputKind::read_only) {
      const std::string stored = fields_.read(field);
      require(abacus::is_valid_utf8(stored), "a field holds text that is not UTF-8");
      const std::u16string shown = utf16_of(stored);
      const abacus::EditState box{shown, {0, static_cast<int>(shown.size())}};
      std::optional<std::u16string> insertion;
      if (how & 1) {
        insertion = abacus::pasted_insertion(box, text, definition.max_length);
      } else {
        // Control keys type nothing: they are commands of their own.
        std::erase_if(text, [](char16_t unit) { return unit < 32; });
        insertion = abacus::typed_insertion(definition.kind, box, text, definition.max_length);
        if (insertion->empty()) insertion.reset();
      }
      if (insertion) {
        fields_.user_change(field, utf8_of(abacus::with_insertion(box, *insertion).text));
      }
    }
    if (how & 2) {
      fields_.focus_lost(field);
      focused_.reset();
    }
  }

  std::vector<std::string> texts() const {
    std::vector<std::string> all;
    for (FieldIndex field = 0; field < fields_.size(); ++field) all.push_back(fields_.read(field));
    return all;
  }

  void check_writes(const std::vector<std::string>& before) const {
    std::vector<int> own_writes(fields_.size());
    for (const Write& write : writes_) {
      const abacus::FieldDefinition& definition = fields_.definition(write.field);
      const std::string what = std::string(definition.name) + " written \"" + write.text + '"';
      if (write.depth > 0) {
        require(is_product(write.field) || definition.kind == InputKind::read_only,
                "a ripple wrote a field no recipe or formula makes: " + what);
        continue;
      }
      require(++own_writes[write.field] == 1, "the paste wrote a field twice: " + what);
      require(write.text == before[write.field] || left_by_the_tidy(definition.kind, write.text) ||
                  (is_product(write.field) && written_by_the_program(write.text)),
              "a field holds a text its rules do not allow: " + what);
    }
  }

  static void check_counts(const abacus::PriceListPaste& paste, std::string_view clipboard) {
    require(paste.had_text, "a UTF-8 price list was not read");
    require(paste.taken_lines + paste.skipped_lines == lines_with_content(clipboard),
            "lines taken and skipped do not add up to the lines with content");
    require(paste.filled <= paste.taken_lines, "more fields filled than lines taken");
    require(paste.skipped_names.size() == std::min<std::size_t>(3, paste.skipped_lines),
            "the note does not name the first three skipped lines");
    for (const std::string& name : paste.skipped_names) {
      require(!name.empty() && abacus::is_valid_utf8(name), "a skipped line's name is empty");
      std::size_t characters = 0;
      for (std::size_t index = 0; index < name.size(); ++characters) {
        const std::size_t length = abacus::utf8_character_length(name, index);
        const char32_t character = abacus::utf8_character_at(name, index, length);
        require(character >= 0x20 && (character < 0x7F || character >= 0xA0),
                "a skipped line's name holds a control character");
        index += length;
      }
      require(characters <= 16, "a skipped line's name is long: " + name);
    }
    const std::string note = abacus::paste_note(paste);
    require(std::ranges::count(note, '\n') == (paste.skipped_lines > 0 ? 1 : 0),
            "the note is not one line, or two with skipped lines: " + note);
  }

  void check_round_trip(std::string_view line_end) {
    const std::vector<std::string> before = texts();
    for (const std::string& text : before) {
      if (text.find_first_of("\r\n") != std::string::npos) return;
    }
    const std::string copied = abacus::price_list_text(fields_, line_end);
    writes_.clear();
    const abacus::PriceListPaste paste = abacus::paste_price_list(fields_, copied);
    if (!writes_.empty()) {
      fail("pasting the copied window back wrote " +
           std::string(fields_.definition(writes_[0].field).name) + " \"" + writes_[0].text + '"');
    }
    require(texts() == before, "pasting the copied window back changed a field");
    require(paste.filled == 84 && paste.taken_lines == 84 && paste.skipped_lines == 4,
            "the copied window did not fill every field but the profit tool's outputs");
  }

  InputReader& input_;
  abacus::Calculator calculator_;
  FieldStore& fields_;
  std::optional<FieldIndex> focused_;
  std::vector<Write> writes_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InputReader input(data, size);
  Session session(input);
  session.run();
  return 0;
}
