#pragma once

#include <QClipboard>
#include <QLineEdit>

#include <memory>

#include "cost_model/field.h"
#include "field_model/field_store.h"
#include "field_model/input_kind.h"
#include "field_model/text_cell.h"
#include "window_model/edit_rules.h"

namespace abacus {

// The edit box of one field, and the one live copy of its text. It reports to
// the field store every change the player makes (one per typed character,
// Backspace, Delete, cut, paste or undo that changes the text), every typed
// character for the filter, and the loss of the focus for the tidying.
//
// Where QLineEdit behaves unlike the edit control the calculator was made
// for, the box makes up the difference, by the rules of edit_rules.h:
//  - the length limit counts GBK bytes and binds only what the player types
//    or pastes (a paste is cut to what fits); text the program writes is
//    never cut;
//  - typed characters pass the field's filter, pasted text does not;
//  - a key with Alt types nothing;
//  - tabbing in keeps the box's own caret and selection instead of
//    selecting everything;
//  - a read-only box still takes the focus and shows a caret;
//  - a text cut at the box's edge shows an ellipsis there while the box does
//    not have the focus.
class FieldEdit : public QLineEdit {
  Q_OBJECT

 public:
  FieldEdit(InputKind kind, int max_length, QWidget* parent);

  // From here on the box reports to `fields`, as field `field`.
  void attach(FieldStore& fields, Field field);
  // Reports nothing any more; for the window's destruction.
  void detach();
  // The store it reports to, or null while detached.
  FieldStore* field_store() const { return fields_; }

  // Shows a text that the program wrote, whole, without any signal of the
  // player's (the store raises the one notification). The caret goes to
  // where the old selection began, nothing selected.
  void show_written_text(const QString& text);

  // Redoes the last undone step. QLineEdit's redo can leave a selection
  // that starts at -1 (redoing a paste over a selection); the caret then
  // stays where it is, nothing selected.
  void redo_step();

  // Inserts the clipboard's text as a paste: up to its first line break and
  // cut to the room that the length limit leaves.
  void paste_fitting(QClipboard::Mode mode = QClipboard::Clipboard);

  // The working behind the field's figure, made now from the current texts:
  // the tooltip and the accessible description. Empty while detached.
  QString explanation() const;

  // A text that assistive technology sets: taken like the player's change.
  // A read-only box refuses it.
  void set_text_from_assistive_technology(const QString& text);

  // Where the character at `offset` is drawn, in the box's coordinates.
  QRect character_rect(int offset) const;

  // The room for the line of text inside the border and the margins.
  QRect text_area() const;

  // The text as drawn: while the box does not have the focus, a text wider
  // than its room ends in an ellipsis where it is cut, so that no figure
  // reads as a shorter one. With the focus it is the whole text, scrolled.
  QString shown_text() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  Selection live_selection() const;
  EditState live_state() const;
  void restore(Selection selection);
  // What typing `typed` inserts in place of the current selection.
  QString typed_insertion(QStringView typed) const;

  InputKind kind_;
  int max_length_;
  FieldStore* fields_ = nullptr;
  Field field_;
  // The caret and selection while the box does not have the focus (QLineEdit
  // drops the selection when the focus leaves).
  Selection kept_;
};

// The field store's cell for a field: the edit box itself.
std::unique_ptr<TextCell> make_field_edit_cell(FieldEdit& edit);

}  // namespace abacus
