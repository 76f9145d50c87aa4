#include "qt_window/field_edit.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

#include <algorithm>
#include <limits>
#include <string>

#include "cost_model/explanation.h"
#include "qt_window/field_accessible.h"
#include "qt_window/field_context_menu.h"
#include "qt_window/price_list_note.h"
#include "window_model/gbk_length.h"
#include "window_model/shown_field_text.h"
#include "window_model/window_keys.h"
#include "window_model/working_tooltip.h"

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

bool tabbed_in(Qt::FocusReason reason) {
  return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::ShortcutFocusReason;
}

FocusLoss focus_loss(Qt::FocusReason reason) {
  switch (reason) {
    case Qt::PopupFocusReason:
      return FocusLoss::to_popup_menu;
    case Qt::ActiveWindowFocusReason:
      return FocusLoss::to_another_window;
    default:
      return FocusLoss::to_another_control;
  }
}

std::u16string_view utf16(QStringView text) {
  return {text.utf16(), static_cast<std::size_t>(text.size())};
}

QString to_qstring(std::u16string_view text) {
  return QStringView(text.data(), static_cast<qsizetype>(text.size())).toString();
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
    : QLineEdit(parent), kind_(kind), max_length_(max_length) {
  // Screen readers get the field's own interface, which makes its
  // description when asked. First, since any change below may already ask
  // for the interface.
  QAccessible::installFactory(&make_field_accessible);
  // QLineEdit's own limit would also cut what the program writes.
  setMaxLength(std::numeric_limits<int>::max());
  setReadOnly(kind == InputKind::read_only);
  setCursor(Qt::IBeamCursor);
  // Dropped text would bypass the length limit; the edit control takes no
  // drops either.
  setAcceptDrops(false);
  connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (fields_ != nullptr) fields_->user_change(field_.index(), text.toStdString());
  });
  // QLineEdit repaints a read-only box only where its own caret would be.
  connect(this, &QLineEdit::cursorPositionChanged, this, [this] {
    if (isReadOnly()) update();
  });
}

void FieldEdit::attach(FieldStore& fields, Field field) {
  fields_ = &fields;
  field_ = field;
}

void FieldEdit::detach() {
  fields_ = nullptr;
}

void FieldEdit::show_written_text(const QString& text) {
  const int caret = caret_after_write(hasFocus() ? live_selection() : kept_, utf16(text));
  // setText emits textChanged but never textEdited, so no user change is
  // reported for it; it also tells assistive technology about the new text.
  setText(text);
  setCursorPosition(caret);
  kept_ = {caret, caret};
}

void FieldEdit::redo_step() {
  redo();
  if (hasSelectedText() && selectionStart() < 0) setCursorPosition(cursorPosition());
}

void FieldEdit::paste_fitting(QClipboard::Mode mode) {
  if (isReadOnly()) return;
  const QString clipboard = QGuiApplication::clipboard()->text(mode);
  const auto pasted = pasted_insertion(live_state(), utf16(clipboard), max_length_);
  if (pasted) insert(to_qstring(*pasted));
}

QString FieldEdit::explanation() const {
  if (fields_ == nullptr) return {};
  return QString::fromStdString(explain_field(*fields_, field_));
}

void FieldEdit::set_text_from_assistive_technology(const QString& text) {
  if (isReadOnly()) return;
  setText(text);
  if (fields_ != nullptr) fields_->user_change(field_.index(), text.toStdString());
}

QRect FieldEdit::character_rect(int offset) const {
  // The caret's place shows where the text starts, scrolling included;
  // cursorRect() reaches five pixels left of the caret's line.
  const QString shown = text();
  const QFontMetrics metrics = fontMetrics();
  const QRect caret = cursorRect();
  const int offset_in_text = std::clamp(offset, 0, static_cast<int>(shown.size()));
  const int left = caret.left() + 5 + metrics.horizontalAdvance(shown.left(offset_in_text)) -
                   metrics.horizontalAdvance(shown.left(cursorPosition()));
  const int width =
      offset_in_text < shown.size() ? metrics.horizontalAdvance(shown.at(offset_in_text)) : 0;
  return {left, caret.top(), width, caret.height()};
}

bool FieldEdit::event(QEvent* event) {
  // The working is made only when the pointer has rested on the field, and
  // never shown over an open menu (the pointer may have come to rest before
  // the keyboard opened it) or over a paste's note.
  if (event->type() == QEvent::ToolTip && fields_ != nullptr) {
    if (QApplication::activePopupWidget() != nullptr || !isActiveWindow() ||
        price_list_note_shows(*this)) {
      QToolTip::hideText();
      event->ignore();
      return true;
    }
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), explanation(), this, rect(),
                       kWorkingShownMilliseconds);
    return true;
  }
  return QLineEdit::event(event);
}

void FieldEdit::keyPressEvent(QKeyEvent* event) {
  if (!key_types_into_field(event->modifiers().testFlag(Qt::AltModifier))) {
    event->ignore();
    return;
  }
  // The keyboard's ways to the context menu, which Qt leaves to the window
  // system. Tab, Enter and the mnemonic are Qt's own: the focus chain, no
  // default button, the button's shortcut.
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  const KeyPress press{.key = event->key() == Qt::Key_Menu  ? NamedKey::context_menu
                              : event->key() == Qt::Key_F10 ? NamedKey::f10
                                                            : NamedKey::other,
                       .shift = modifiers.testFlag(Qt::ShiftModifier),
                       .control = modifiers.testFlag(Qt::ControlModifier),
                       .alt = modifiers.testFlag(Qt::AltModifier),
                       .meta = modifiers.testFlag(Qt::MetaModifier)};
  if (window_key_action(press, 0) == WindowKeyAction::open_field_menu) {
    const QPoint at = cursorRect().center();
    QContextMenuEvent open_menu(QContextMenuEvent::Keyboard, at, mapToGlobal(at));
    contextMenuEvent(&open_menu);
    event->accept();
    return;
  }
  if (!isReadOnly() && event->matches(QKeySequence::Redo)) {
    redo_step();
    event->accept();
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
  const QString typed = typed_insertion(event->text());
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
  const QString typed = typed_insertion(committed);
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
  if (fields_ != nullptr && focus_loss_tidies(focus_loss(event->reason()))) {
    fields_->focus_lost(field_.index());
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
  QToolTip::hideText();
  QMenu* menu = make_field_context_menu(*this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // From the keyboard, Qt names the caret; the system's edit control opens
  // the menu at its lower left corner instead, off the text.
  menu->popup(event->reason() == QContextMenuEvent::Keyboard ? mapToGlobal(QPoint(0, height()))
                                                             : event->globalPos());
}

QRect FieldEdit::text_area() const {
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  // QLineEdit keeps two pixels clear left and right, one above and below.
  return style()
      ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
      .marginsRemoved(textMargins())
      .adjusted(2, 1, -2, -1);
}

QString FieldEdit::shown_text() const {
  const QFontMetrics metrics = fontMetrics();
  const std::u16string shown = shown_field_text(
      utf16(text()), hasFocus(), text_area().width(),
      [&](std::u16string_view part) { return metrics.horizontalAdvance(to_qstring(part)); });
  return to_qstring(shown);
}

void FieldEdit::paintEvent(QPaintEvent* event) {
  const QString shown = shown_text();
  if (shown != text()) {
    // QLineEdit would show as much as fits and hide that the rest is cut.
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect area = text_area();
    const QFontMetrics metrics = fontMetrics();
    // The line sits where QLineEdit puts it, centred in the area.
    const int top = area.top() + (area.height() - metrics.height() + 1) / 2;
    painter.setClipRect(area);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QPoint(area.left(), top + metrics.ascent()), shown);
    return;
  }
  QLineEdit::paintEvent(event);
  if (!isReadOnly() || !hasFocus()) return;
  // QLineEdit draws no caret in a read-only box; the field still shows where
  // it is. cursorRect() reaches five pixels left of the caret's line.
  const QRect around = cursorRect();
  QPainter painter(this);
  painter.fillRect(QRect(around.left() + 5, around.top(), 1, around.height() - 1),
                   palette().color(QPalette::Text));
}

Selection FieldEdit::live_selection() const {
  const int cursor = cursorPosition();
  if (!hasSelectedText()) return {cursor, cursor};
  const int anchor = selectionStart() == cursor ? selectionEnd() : selectionStart();
  return {anchor, cursor};
}

EditState FieldEdit::live_state() const {
  return {std::u16string(utf16(text())), live_selection()};
}

void FieldEdit::restore(Selection selection) {
  const Selection kept = selection_on_return(selection, static_cast<int>(text().size()));
  if (kept.empty()) {
    setCursorPosition(kept.cursor);
  } else {
    setSelection(kept.anchor, kept.cursor - kept.anchor);
  }
}

QString FieldEdit::typed_insertion(QStringView typed) const {
  return to_qstring(abacus::typed_insertion(kind_, live_state(), utf16(typed), max_length_));
}

std::unique_ptr<TextCell> make_field_edit_cell(FieldEdit& edit) {
  return std::make_unique<FieldEditCell>(edit);
}

}  // namespace abacus
