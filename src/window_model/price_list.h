#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "field_model/field_store.h"
#include "window_model/window_description.h"

namespace abacus {

// The whole window as a price list on the clipboard, and a price list read
// back into the fields: what lets a player keep prices between sessions and
// share them, with no file read or written. The store is one built from the
// catalogue (the calculator's). Texts are UTF-8.

// One line per field in tab order: the label without its trailing colon, a
// tab, the field's text, then `line_end` ("\r\n" on Windows, "\n" elsewhere).
//   "魔法珍珠\t5\n璀璨玫瑰\t\n...数量\t1\n..."
std::string price_list_text(const FieldStore& fields, std::string_view line_end);

// What reading a price list did.
struct PriceListPaste {
  // False when the clipboard held no text or text that is not UTF-8:
  // nothing was changed then.
  bool had_text = false;
  // Fields given a value.
  int filled = 0;
  // Lines whose value was taken; a later line for the same field overrides
  // an earlier one, so this may exceed `filled`.
  int taken_lines = 0;
  // Lines that gave none: an unknown label, a read-only field, no separator,
  // a value the field does not take. Blank lines are not counted.
  int skipped_lines = 0;
  // How the first three skipped lines are named in the note.
  std::vector<std::string> skipped_names = {};
  friend bool operator==(const PriceListPaste&, const PriceListPaste&) = default;
};

// Reads `clipboard` (no value: no text on it) line by line. A line is a
// label, a separator (a tab, ":", "：", "=" or spaces, with spaces around
// it), then a value; the label's full-width letters and digits count as
// their ASCII forms, so "专家ＨＰ：12" fills 专家HP. The last line taken for
// a field wins; an empty value empties the field.
//
// A value goes in as if typed into the emptied field and then left, and only
// when nothing of it would be lost on the way. Full-width digits, point,
// signs and comma count as ASCII, and commas between groups of three digits
// of the whole part are dropped ("1,000", "１２,３４５.５"). Then the field's
// tidy must read the value whole (reads_whole: not "1.2.3", "12ab", "1,5",
// nor a point or an exponent in a whole-number field), and it must fit the
// field's limit; the tidy may still change its form ("05" shows "5"). Two
// values are taken as they are, so that a copied window comes back: the
// field's text when the paste began, and for a product a number written
// exactly as the program writes it ("0", which the tidy would empty, or a
// figure longer than the limit). Any other line is skipped.
//
// A field whose text changes is written once (one change notification);
// others are not touched. Fields are written ingredients first, so a
// product's own value is written after every ripple that reaches it: pasting
// a copied window back gives the same texts.
//
// Time is linear in the text.
PriceListPaste paste_price_list(FieldStore& fields, std::optional<std::string_view> clipboard);

// The note shown after a paste: "已填入 N 项", a second line "跳过 M 行"
// naming the first three skipped lines when lines were skipped
// ("跳过 3 行：龙之心、单个出售价格、数量", with "等" after them when more
// were skipped), or "剪贴板中没有价格表".
std::string paste_note(const PriceListPaste& paste);

// How long that note stays, in milliseconds: long enough to read two lines.
inline constexpr int kPriceListNoteMilliseconds = 4000;

// Where that note's top-left corner goes, for a note of size `note` beside
// `field`: at the field's left edge, `gap` pixels below its bottom edge.
// Within `bounds`, where a toolkit gives some (the screen's, or the
// window's), it goes above the field where the bounds end below it and as
// far left as their right edge needs, but never past their left or top
// edge.
PixelPoint price_list_note_place(PixelRectangle field, PixelSize note, int gap,
                                 std::optional<PixelRectangle> bounds);

}  // namespace abacus
