// One field's edit box driven by player steps chosen by the fuzz input:
// typed keys (whole texts as an input method commits them, or one UTF-16
// unit at a time as WM_CHAR brings them), pastes, selections, Backspace,
// Delete, cut, copy, focus losses that tidy or not, and the program's
// writes. The box binds to the field store as the front ends do: the store
// reads the box's text as UTF-8, a write puts the caret where the selection
// began, a player's modification reports one user change. After every step:
// - what the player types or pastes never takes the text past the field's
//   limit in GBK bytes;
// - a typed character that the field's filter refuses never lands;
// - the box holds no unpaired surrogate, and the store reads valid UTF-8;
// - the caret and the selection stay within the text;
// - a step that modifies the text notifies once, one that modifies nothing
//   notifies nothing.
// A box that lets the caret sit between the halves of a surrogate pair can
// split one itself; the fuzz input may choose such a box, and then every
// check but the one on surrogates holds.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "field_model/field_store.h"
#include "field_model/input_kind.h"
#include "field_model/unicode_text.h"
#include "window_model/edit_rules.h"
#include "window_model/gbk_length.h"

namespace {

using abacus::EditState;
using abacus::InputKind;
using abacus::Selection;

// The steps of the input being run, printed when a check fails.
std::string steps_taken;

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "%s\nafter the steps:\n%s", what, steps_taken.c_str());
  std::abort();
}

using abacus::utf16_of;
using abacus::utf8_of;

std::string shown(std::u16string_view text) {
  std::string quoted = "u\"";
  constexpr std::size_t kShownUnits = 40;
  for (const char16_t unit : text.substr(0, kShownUnits)) {
    char escaped[16];
    if (unit >= 32 && unit < 127 && unit != u'"' && unit != u'\\') {
      quoted += static_cast<char>(unit);
    } else {
      std::snprintf(escaped, sizeof escaped, "\\x%04X\" u\"", static_cast<unsigned>(unit));
      quoted += escaped;
    }
  }
  quoted += '"';
  if (text.size() > kShownUnits) quoted += " (" + std::to_string(text.size()) + " units in all)";
  return quoted;
}

void require(bool holds, const char* what) {
  if (!holds) fail(what);
}

bool has_unpaired_surrogate(std::u16string_view text) {
  for (std::size_t index = 0; index < text.size(); index += abacus::character_units(text, index)) {
    const char16_t unit = text[index];
    if (abacus::is_high_surrogate(unit) || abacus::is_low_surrogate(unit)) {
      if (abacus::character_units(text, index) == 1) return true;
    }
  }
  return false;
}

bool is_character_boundary(std::u16string_view text, std::size_t index) {
  return index == 0 || index >= text.size() || !abacus::is_low_surrogate(text[index]) ||
         !abacus::is_high_surrogate(text[index - 1]);
}

// Pieces of text worth trying more often than random units find them: what
// the filter lets through, what it refuses, characters of two GBK bytes, a
// character outside the BMP, lone halves of one, and line breaks.
constexpr std::u16string_view kPieces[] = {
    u"0",    u"1",     u"5",  u"9",          u".",         u"-",           u"+",
    u"e",    u"E",     u"a",  u" ",          u"1e3",       u"-0",
    u"１",  // full-width digit
    u"．",   u"魔",    u"法", u"\U0001D7D9", u"\xD835",    u"\xDFD9",      u"\xFFFD",
    u"\r\n", u"\n",    u"\r", u"123456789",  u"0.1234565", u"99999999999", u"3.40282356e38",
    u"1e39", u"1e-50",
};

struct Box {
  EditState state;
  bool focused = true;
  Selection kept;  // the selection when the focus left
};

// The box as the store's cell, as the front ends bind it.
class BoxCell final : public abacus::TextCell {
 public:
  explicit BoxCell(Box& box) : box_(box) {}

  std::string text() const override { return utf8_of(box_.state.text); }

  void set_text(std::string_view text) override {
    if (!abacus::is_valid_utf8(text)) fail("the store wrote a text that is not UTF-8");
    box_.state.text = utf16_of(text);
    const int caret =
        abacus::caret_after_write(box_.focused ? box_.state.selection : box_.kept, box_.state.text);
    box_.state.selection = {caret, caret};
    box_.kept = box_.state.selection;
  }

 private:
  Box& box_;
};

class Session {
 public:
  explicit Session(FuzzedDataProvider& input)
      : input_(input),
        kind_(input.PickValueInArray({InputKind::read_only, InputKind::integer,
                                      InputKind::single_precision, InputKind::double_precision})),
        max_length_(input.PickValueInArray({0, 6, 9, 1, 2, 3})),
        splits_pairs_(input.ConsumeBool()),
        definition_{"field", kind_, max_length_},
        fields_({&definition_, 1}, [this](abacus::FieldIndex, const abacus::FieldDefinition&) {
          return std::make_unique<BoxCell>(box_);
        }) {
    fields_.bind(0, [this] { ++notifications_; });
    steps_taken = "kind " + std::to_string(static_cast<int>(kind_)) + ", limit " +
                  std::to_string(max_length_) + (splits_pairs_ ? ", splits pairs\n" : "\n");
  }

  void run() {
    while (input_.remaining_bytes() > 0) {
      step();
      steps_taken += "  -> " + shown(box_.state.text) + " [" +
                     std::to_string(box_.state.selection.anchor) + ", " +
                     std::to_string(box_.state.selection.cursor) + "]" +
                     (box_.focused ? "" : " unfocused") + ", notified " +
                     std::to_string(notifications_) + "\n";
      check_box();
    }
  }

 private:
  static void record(const char* step, std::u16string_view text = {}) {
    steps_taken += step;
    if (!text.empty()) steps_taken += " " + shown(text);
  }

  enum class Step {
    type_text,
    type_units,
    paste_made,
    paste_copied,
    select,
    select_all,
    backspace,
    delete_forward,
    cut,
    copy,
    lose_focus,
    write,
    kMaxValue = write,
  };

  // A long text only for a paste or a write: typed one key at a time, each
  // key converting the whole text, it would cost seconds.
  std::u16string text_from_pieces(std::size_t most_pieces, bool may_be_long = false) {
    std::u16string text;
    const std::size_t pieces = input_.ConsumeIntegralInRange<std::size_t>(0, most_pieces);
    for (std::size_t piece = 0; piece < pieces; ++piece) {
      if (input_.ConsumeBool()) {
        text += input_.PickValueInArray(kPieces);
      } else {
        text += input_.ConsumeIntegral<char16_t>();
      }
    }
    // Now and then a long one, well past any limit.
    if (may_be_long && input_.ConsumeIntegralInRange(0, 31) == 0) {
      const std::u16string once = text;
      for (int copy = 0; copy < 200 && !once.empty(); ++copy) text += once;
    }
    return text;
  }

  // A key's text or an input method's result; control keys are steps of
  // their own.
  static std::u16string without_control_characters(std::u16string text) {
    std::erase_if(text, [](char16_t unit) { return unit < 32; });
    return text;
  }

  int position() {
    const auto size = static_cast<int>(box_.state.text.size());
    int at = input_.ConsumeIntegralInRange(0, size);
    if (splits_pairs_) return at;
    while (!is_character_boundary(box_.state.text, static_cast<std::size_t>(at))) --at;
    return at;
  }

  bool editable() const { return kind_ != InputKind::read_only && box_.focused; }

  // The box's own edit, as the toolkit makes it, reported as one user change.
  void edit_by_the_box(std::size_t start, std::size_t end) {
    box_.state.text.erase(start, end - start);
    box_.state.selection = {static_cast<int>(start), static_cast<int>(start)};
    fields_.user_change(0, utf8_of(box_.state.text));
  }

  // An insertion the rules made: the box replaces its selection with it and
  // reports one user change.
  void insert(std::u16string_view insertion, const char* step_name) {
    const EditState before = box_.state;
    const int notified = notifications_;
    box_.state = abacus::with_insertion(before, insertion);
    fields_.user_change(0, utf8_of(box_.state.text));
    require(notifications_ == notified + 1, "an insertion did not notify once");
    require(box_.state.text != before.text || !before.selection.empty(), step_name);
    if (max_length_ > 0 && !insertion.empty()) {
      require(abacus::gbk_length(box_.state.text) <= max_length_,
              "an insertion took the text past the field's limit");
    }
  }

  void type(std::u16string_view typed) {
    if (!editable()) return;
    const EditState before = box_.state;
    const int notified = notifications_;
    const std::u16string insertion = abacus::typed_insertion(kind_, box_.state, typed, max_length_);
    for (std::size_t index = 0; index < insertion.size();
         index += abacus::character_units(insertion, index)) {
      require(abacus::accepts_character(kind_, abacus::character_at(insertion, index)),
              "a character the filter refuses landed");
    }
    if (!insertion.empty()) {
      insert(insertion, "typing notified without a change");
    } else {
      require(box_.state == before && notifications_ == notified,
              "a keystroke that types nothing changed the box or notified");
    }
  }

  void paste(std::u16string_view clipboard) {
    if (!editable()) return;
    // Copying a whole field without a limit and pasting it back doubles it
    // each time; past this length a paste costs seconds and checks nothing
    // a shorter one does not.
    constexpr std::size_t kLongestText = std::size_t{1} << 16;
    if (box_.state.text.size() + clipboard.size() > kLongestText) return;
    const EditState before = box_.state;
    const int notified = notifications_;
    const std::optional<std::u16string> insertion =
        abacus::pasted_insertion(box_.state, clipboard, max_length_);
    if (insertion) {
      insert(*insertion, "a paste notified without a change");
    } else {
      require(box_.state == before && notifications_ == notified,
              "a paste that inserts nothing changed the box or notified");
    }
  }

  std::size_t selection_start() const {
    return static_cast<std::size_t>(box_.state.selection.start());
  }
  std::size_t selection_end() const { return static_cast<std::size_t>(box_.state.selection.end()); }

  void step() {
    const int before = notifications_;
    const std::u16string text_before = box_.state.text;
    bool must_notify = false;
    switch (input_.ConsumeEnum<Step>()) {
      case Step::type_text: {
        const std::u16string typed = without_control_characters(text_from_pieces(4));
        record("type", typed);
        type(typed);
        return;
      }
      case Step::type_units: {
        const std::u16string typed = text_from_pieces(4);
        record("type unit by unit", typed);
        for (const char16_t unit : typed) {
          if (unit >= 32) type({&unit, 1});
        }
        return;
      }
      case Step::paste_made: {
        const std::u16string clipboard = text_from_pieces(8, true);
        record("paste", clipboard);
        paste(clipboard);
        return;
      }
      case Step::paste_copied:
        record("paste the copied", clipboard_);
        paste(clipboard_);
        return;
      case Step::select:
        record("select");
        if (box_.focused) box_.state.selection = {position(), position()};
        break;
      case Step::select_all:
        record("select all");
        if (box_.focused) box_.state.selection = {0, static_cast<int>(box_.state.text.size())};
        break;
      case Step::backspace:
      case Step::delete_forward:
        record("backspace or delete");
        if (editable()) {
          std::size_t start = selection_start();
          std::size_t end = selection_end();
          const std::u16string_view text = box_.state.text;
          if (start == end && input_.ConsumeBool() && start > 0) {
            start -= is_character_boundary(text, start - 1) ? 1 : 2;
          } else if (start == end && end < text.size()) {
            end += abacus::character_units(text, end);
          }
          if (start != end) {
            edit_by_the_box(start, end);
            must_notify = true;
          }
        }
        break;
      case Step::cut:
        record("cut");
        if (editable() && !box_.state.selection.empty()) {
          clipboard_ =
              box_.state.text.substr(selection_start(), selection_end() - selection_start());
          edit_by_the_box(selection_start(), selection_end());
          must_notify = true;
        }
        break;
      case Step::copy:
        record("copy");
        if (!box_.state.selection.empty()) {
          clipboard_ =
              box_.state.text.substr(selection_start(), selection_end() - selection_start());
        }
        break;
      case Step::lose_focus:
        record("focus loss or return");
        lose_focus(input_.PickValueInArray({abacus::FocusLoss::to_another_control,
                                            abacus::FocusLoss::to_another_window,
                                            abacus::FocusLoss::to_popup_menu}));
        return;
      case Step::write: {
        const std::u16string written = text_from_pieces(6, true);
        record("program writes", written);
        fields_.write(0, utf8_of(written));
        require(notifications_ == before + 1, "a write did not notify once");
        return;
      }
    }
    const bool changed = box_.state.text != text_before;
    if (changed || must_notify) {
      require(notifications_ == before + 1, "a modification did not notify once");
    } else {
      require(notifications_ == before, "a step that modified nothing notified");
    }
  }

  void lose_focus(abacus::FocusLoss loss) {
    if (!box_.focused) {
      // The focus comes back by Tab, or by a click that places the caret.
      box_.focused = true;
      if (input_.ConsumeBool()) {
        box_.state.selection =
            abacus::selection_on_return(box_.kept, static_cast<int>(box_.state.text.size()));
      } else {
        box_.state.selection = {position(), position()};
      }
      return;
    }
    const int before = notifications_;
    const std::u16string text_before = box_.state.text;
    box_.kept = box_.state.selection;
    if (abacus::focus_loss_tidies(loss)) {
      box_.focused = false;
      fields_.focus_lost(0);
    }
    const bool changed = box_.state.text != text_before;
    require(notifications_ == before + (changed ? 1 : 0),
            "a focus loss notified other than once for a change");
    if (changed) {
      require(kind_ != InputKind::read_only, "a read-only field was tidied");
      for (const char16_t unit : box_.state.text) {
        require(unit < 0x80, "a tidied text holds more than ASCII");
      }
    }
  }

  void check_box() const {
    const auto size = static_cast<int>(box_.state.text.size());
    for (const int end : {box_.state.selection.anchor, box_.state.selection.cursor}) {
      require(end >= 0 && end <= size, "the caret or selection left the text");
    }
    if (!splits_pairs_) {
      require(!has_unpaired_surrogate(box_.state.text), "an unpaired surrogate is in the box");
    }
    const std::string stored = fields_.read(0);
    require(abacus::is_valid_utf8(stored), "the store reads text that is not UTF-8");
    require(stored == utf8_of(box_.state.text), "the store reads other than the box shows");
  }

  FuzzedDataProvider& input_;
  InputKind kind_;
  int max_length_;
  bool splits_pairs_;
  abacus::FieldDefinition definition_;
  Box box_;
  std::u16string clipboard_;
  int notifications_ = 0;
  abacus::FieldStore fields_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  Session session(input);
  session.run();
  return 0;
}
