#include "main_window/field_edit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

#include <algorithm>
#include <limits>
#include <string>

#include "main_window/gbk_length.h"

namespace abacus {

namespace {

// Whether QLineEdit would insert the key's text: printable text, not a Ctrl
// chord. Control characters (Backspace, Ctrl+V and the like) stay with
// QLineEdit's own key handling.
bool types_text(const QKeyEvent& event) {
  const QString text = event.text();
  if (text.isEmpty()) return false;
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
    return false;
  }
  const QChar first = text.front();
  return first.isPrint() || first.isSurrogate() || first.category() == QChar::Other_PrivateUse ||
         first.category() == QChar::Other_Format;
}

// The Paste entry of QLineEdit's standard context menu: named "edit-paste"
// by later Qt versions, found by its (translated) text before that.
QAction* paste_action(const QMenu& menu) {
  if (auto* named = menu.findChild<QAction*>(QStringLiteral("edit-paste"))) return named;
  const QString paste_text = QLineEdit::tr("&Paste");
  for (QAction* action : menu.actions()) {
    if (action->text().startsWith(paste_text)) return action;
  }
  return nullptr;
}

bool tabbed_in(Qt::FocusReason reason) {
  return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::ShortcutFocusReason;
}

// The edit box is the cell, so a read always sees what the player sees.
class FieldEditCell final : public TextCell {
 public:
  explicit FieldEditCell(FieldEdit& edit) : edit_(edit) {}

  std::string text() const override { return edit_.text().toStdString(); }

  void set_text(std::string_view text) override {
    edit_.show_written_text(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  }

 private:
  FieldEdit& edit_;
};

}  // namespace

FieldEdit::FieldEdit(InputKind kind, int max_length, QWidget* parent)
    : QLineEdit(parent), max_length_(max_length) {
  // QLineEdit's own limit would also cut what the program writes.
  setMaxLength(std::numeric_limits<int>::max());
  setReadOnly(kind == InputKind::read_only);
  setCursor(Qt::IBeamCursor);
  // Dropped text would bypass the length limit; the edit control takes no
  // drops either.
  setAcceptDrops(false);
  connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (fields_ != nullptr) fields_->user_change(field_, text.toStdString());
  });
  // QLineEdit repaints a read-only box only where its own caret would be.
  connect(this, &QLineEdit::cursorPositionChanged, this, [this] {
    if (isReadOnly()) update();
  });
}

void FieldEdit::attach(FieldStore& fields, FieldIndex field) {
  fields_ = &fields;
  field_ = field;
}

void FieldEdit::detach() {
  fields_ = nullptr;
}

void FieldEdit::show_written_text(const QString& text) {
  const Selection old = hasFocus() ? live_selection() : kept_;
  const int caret = std::min(std::min(old.anchor, old.cursor), static_cast<int>(text.size()));
  // setText emits textChanged but never textEdited, so no user change is
  // reported for it; it also tells assistive technology about the new text.
  setText(text);
  setCursorPosition(caret);
  kept_ = {caret, caret};
}

void FieldEdit::paste_fitting(QClipboard::Mode mode) {
  if (isReadOnly()) return;
  QString pasted = QGuiApplication::clipboard()->text(mode);
  // A one-line box takes the first line of a longer paste.
  if (const qsizetype line_end = pasted.indexOf(u'\n'); line_end >= 0) {
    pasted.truncate(line_end);
    if (pasted.endsWith(u'\r')) pasted.chop(1);
  }
  const QString fits = fitting(pasted);
  if (fits.isEmpty() && !hasSelectedText()) return;
  insert(fits);
}

void FieldEdit::keyPressEvent(QKeyEvent* event) {
  // Alt+D belongs to the window's quick clear; no other Alt chord types.
  if (event->modifiers() & Qt::AltModifier) {
    event->ignore();
    return;
  }
  if (!isReadOnly() && event->matches(QKeySequence::Paste)) {
    paste_fitting();
    event->accept();
    return;
  }
  if (isReadOnly() || !types_text(*event)) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  const QString typed = fitting(accepted_characters(event->text()));
  if (typed.isEmpty()) {
    event->accept();
    return;
  }
  if (typed == event->text()) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  QKeyEvent filtered(event->type(), event->key(), event->modifiers(), typed, event->isAutoRepeat(),
                     static_cast<quint16>(event->count()));
  QLineEdit::keyPressEvent(&filtered);
  event->setAccepted(filtered.isAccepted());
}

void FieldEdit::inputMethodEvent(QInputMethodEvent* event) {
  const QString committed = event->commitString();
  if (isReadOnly() || committed.isEmpty()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  const QString typed = fitting(accepted_characters(committed));
  if (typed == committed) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  QInputMethodEvent filtered(event->preeditString(), event->attributes());
  filtered.setCommitString(typed, event->replacementStart(), event->replacementLength());
  QLineEdit::inputMethodEvent(&filtered);
  event->setAccepted(filtered.isAccepted());
}

void FieldEdit::focusInEvent(QFocusEvent* event) {
  if (!tabbed_in(event->reason())) {
    QLineEdit::focusInEvent(event);
    return;
  }
  // QLineEdit selects all of its text when tabbed into; the field keeps its
  // own caret and selection instead.
  QFocusEvent without_select_all(event->type(), Qt::OtherFocusReason);
  QLineEdit::focusInEvent(&without_select_all);
  restore(kept_);
}

void FieldEdit::focusOutEvent(QFocusEvent* event) {
  kept_ = live_selection();
  // A context menu borrows the focus without the field losing it.
  if (fields_ != nullptr && event->reason() != Qt::PopupFocusReason) {
    fields_->focus_lost(field_);
  }
  QLineEdit::focusOutEvent(event);
}

void FieldEdit::mouseReleaseEvent(QMouseEvent* event) {
  // The middle-button paste of X11 goes through the length limit too.
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
    if (!isReadOnly()) {
      deselect();
      paste_fitting(QClipboard::Selection);
    }
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void FieldEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // The menu's Paste goes through the length limit like Ctrl+V.
  if (QAction* paste = paste_action(*menu); paste != nullptr) {
    disconnect(paste, nullptr, this, nullptr);
    connect(paste, &QAction::triggered, this, [this] { paste_fitting(); });
  }
  menu->popup(event->globalPos());
}

void FieldEdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  if (!isReadOnly() || !hasFocus()) return;
  // QLineEdit draws no caret in a read-only box; the field still shows where
  // it is. cursorRect() reaches five pixels left of the caret's line.
  const QRect around = cursorRect();
  QPainter painter(this);
  painter.fillRect(QRect(around.left() + 5, around.top(), 1, around.height() - 1),
                   palette().color(QPalette::Text));
}

FieldEdit::Selection FieldEdit::live_selection() const {
  const int cursor = cursorPosition();
  if (!hasSelectedText()) return {cursor, cursor};
  const int anchor = selectionStart() == cursor ? selectionEnd() : selectionStart();
  return {anchor, cursor};
}

void FieldEdit::restore(Selection selection) {
  const int length = static_cast<int>(text().size());
  const int anchor = std::min(selection.anchor, length);
  const int cursor = std::min(selection.cursor, length);
  if (anchor == cursor) {
    setCursorPosition(cursor);
  } else {
    setSelection(anchor, cursor - anchor);
  }
}

QString FieldEdit::accepted_characters(QStringView typed) const {
  if (fields_ == nullptr) return typed.toString();
  QString accepted;
  for (const char32_t character : typed.toUcs4()) {
    if (fields_->character_typed(field_, character)) {
      accepted += QString::fromUcs4(&character, 1);
    }
  }
  return accepted;
}

QString FieldEdit::fitting(QStringView inserted) const {
  if (max_length_ <= 0) return inserted.toString();
  const int kept = gbk_length(text()) - gbk_length(selectedText());
  return gbk_prefix(inserted, max_length_ - kept).toString();
}

std::unique_ptr<TextCell> make_field_edit_cell(FieldEdit& edit) {
  return std::make_unique<FieldEditCell>(edit);
}

}  // namespace abacus
