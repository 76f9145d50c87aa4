/*
 * Gives assistive technology a view of a FieldEdit through Qt's widget, text and editable-text
 * interfaces. Every read goes straight to the edit box (its text, caret, selection and font
 * metrics), so nothing is cached between calls. Each offset that comes in passes through within
 * before use. Each write, whether set, insert, delete or replace, ends in
 * set_text_from_assistive_technology, which ignores read-only boxes and otherwise reports a user
 * change to the attached field store. make_field_accessible is the factory that hands out an
 * interface for each FieldEdit.
 */
#include "qt_window/field_accessible.h"

#include <algorithm>

#include "qt_window/field_edit.h"

namespace abacus {

namespace {

// Offsets from assistive technology clamped to the text; -1 means its end.
int within(int offset, int length) {
  // Any negative offset, not only -1, maps to the end: with length 5, within(-1, 5) and within(9,
  // 5) both give 5, while within(2, 5) gives 2.
  return offset < 0 ? length : std::min(offset, length);
}

}  // namespace

FieldAccessible::FieldAccessible(FieldEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {}

FieldEdit* FieldAccessible::edit() const {
  return static_cast<FieldEdit*>(widget());
}

// A box is reported as read-only or as editable, never both; its text is always selectable.
QAccessible::State FieldAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  if (edit()->isReadOnly()) {
    state.readOnly = true;
  } else {
    state.editable = true;
  }
  state.selectableText = true;
  return state;
}

QString FieldAccessible::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Value) return edit()->text();
  // The description is the field's working, built anew on each request; a detached field gives an
  // empty one and falls back to the widget's default description.
  if (kind == QAccessible::Description) {
    const QString explanation = edit()->explanation();
    if (!explanation.isEmpty()) return explanation;
  }
  return QAccessibleWidget::text(kind);
}

void FieldAccessible::setText(QAccessible::Text kind, const QString& text) {
  if (kind == QAccessible::Value) {
    edit()->set_text_from_assistive_technology(text);
    return;
  }
  QAccessibleWidget::setText(kind, text);
}

// Without these casts, clients would not find the text interfaces; static_cast yields the right
// base address under multiple inheritance.
void* FieldAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::EditableTextInterface) {
    return static_cast<QAccessibleEditableTextInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(type);
}

void FieldAccessible::selection(int selection_index, int* start_offset, int* end_offset) const {
  *start_offset = *end_offset = 0;
  // Only one selection, index 0, exists; any other index, or no selected text, leaves both offsets
  // at 0.
  if (selection_index != 0 || !edit()->hasSelectedText()) return;
  *start_offset = edit()->selectionStart();
  *end_offset = edit()->selectionEnd();
}

int FieldAccessible::selectionCount() const {
  return edit()->hasSelectedText() ? 1 : 0;
}

void FieldAccessible::addSelection(int start_offset, int end_offset) {
  setSelection(0, start_offset, end_offset);
}

void FieldAccessible::removeSelection(int selection_index) {
  if (selection_index == 0) edit()->deselect();
}

void FieldAccessible::setSelection(int selection_index, int start_offset, int end_offset) {
  if (selection_index != 0) return;
  const int length = characterCount();
  const int start = within(start_offset, length);
  edit()->setSelection(start, within(end_offset, length) - start);
}

int FieldAccessible::cursorPosition() const {
  return edit()->cursorPosition();
}

void FieldAccessible::setCursorPosition(int position) {
  edit()->setCursorPosition(within(position, characterCount()));
}

QString FieldAccessible::text(int start_offset, int end_offset) const {
  const int length = characterCount();
  const int start = within(start_offset, length);
  const int end = within(end_offset, length);
  return start < end ? edit()->text().mid(start, end - start) : QString();
}

int FieldAccessible::characterCount() const {
  return static_cast<int>(edit()->text().size());
}

QRect FieldAccessible::characterRect(int offset) const {
  // character_rect works in the box's own coordinates, but the interface expects screen
  // coordinates.
  const QRect rect = edit()->character_rect(offset);
  return {edit()->mapToGlobal(rect.topLeft()), rect.size()};
}

int FieldAccessible::offsetAtPoint(const QPoint& point) const {
  return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
}

void FieldAccessible::scrollToSubstring(int start_index, int end_index) {
  // Moving the caret over the range scrolls it into view.
  setCursorPosition(end_index);
  setCursorPosition(start_index);
}

QString FieldAccessible::attributes(int offset, int* start_offset, int* end_offset) const {
  // One run of plain text.
  *start_offset = 0;
  *end_offset = characterCount();
  // An offset outside 0..length reports no run, as -1 and -1.
  if (offset < 0 || offset > *end_offset) *start_offset = *end_offset = -1;
  return {};
}

void FieldAccessible::deleteText(int start_offset, int end_offset) {
  replaceText(start_offset, end_offset, {});
}

void FieldAccessible::insertText(int offset, const QString& text) {
  replaceText(offset, offset, text);
}

void FieldAccessible::replaceText(int start_offset, int end_offset, const QString& text) {
  const int length = characterCount();
  const int start = within(start_offset, length);
  // A reversed range becomes an insertion: on "abcdef", replaceText(4, 2, "x") gives start 4, end
  // 4 and the text "abcdxef".
  const int end = std::max(start, within(end_offset, length));
  edit()->set_text_from_assistive_technology(edit()->text().replace(start, end - start, text));
}

QAccessibleInterface* make_field_accessible(const QString& class_name, QObject* object) {
  // The class name is compared first, then qobject_cast confirms that the object really is a
  // FieldEdit.
  if (class_name != QLatin1StringView(FieldEdit::staticMetaObject.className())) return nullptr;
  auto* edit = qobject_cast<FieldEdit*>(object);
  return edit == nullptr ? nullptr : new FieldAccessible(edit);
}

}  // namespace abacus
