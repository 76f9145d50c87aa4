/*
 * Builds a field's right-click menu from the window model's entry list and wires each entry to the
 * edit box. Which lines appear depends on whether the box is read-only. Each entry's enabled state
 * is judged once, from a snapshot of the box and the clipboard taken when the menu is built.
 * Triggering an entry runs its command on the box through run.
 */
#include "qt_window/field_context_menu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

#include "qt_window/field_edit.h"
#include "qt_window/price_list_clipboard.h"
#include "window_model/edit_menu.h"

namespace abacus {

namespace {

void run(EditCommand command, FieldEdit& edit) {
  switch (command) {
    case EditCommand::undo:
      edit.undo();
      break;
    case EditCommand::cut:
      edit.cut();
      break;
    case EditCommand::copy:
      edit.copy();
      break;
    case EditCommand::paste:
      // Goes through the box's length-limited paste rather than QLineEdit's own.
      edit.paste_fitting();
      break;
    case EditCommand::erase:
      // Erase acts only on a selection, since QLineEdit::del would otherwise remove the character
      // after the caret.
      if (edit.hasSelectedText()) edit.del();
      break;
    case EditCommand::select_all:
      edit.selectAll();
      break;
    case EditCommand::copy_price_list:
      if (edit.field_store() != nullptr) copy_price_list(*edit.field_store());
      break;
    case EditCommand::paste_price_list:
      // Both price-list commands need an attached store; the paste is given the focused widget, or
      // this box when nothing has focus.
      if (edit.field_store() != nullptr) {
        QWidget* focused = QApplication::focusWidget();
        paste_price_list_from_clipboard(*edit.field_store(), focused != nullptr ? *focused : edit);
      }
      break;
  }
}

EditMenuContext context_of(const FieldEdit& edit) {
  const bool selected = edit.hasSelectedText();
  // With no selection, anchor and caret are both the caret, which describes an empty selection.
  return edit_menu_context({
      .read_only = edit.isReadOnly(),
      .can_undo = edit.isUndoAvailable(),
      .selection_anchor = selected ? edit.selectionStart() : edit.cursorPosition(),
      .selection_caret = selected ? edit.selectionEnd() : edit.cursorPosition(),
      .text_length = static_cast<int>(edit.text().size()),
      .clipboard_has_text = !QGuiApplication::clipboard()->text().isEmpty(),
  });
}

}  // namespace

QMenu* make_field_context_menu(FieldEdit& edit) {
  // Parented to the box, so it is deleted along with it at the latest.
  auto* menu = new QMenu(&edit);
  const EditMenuContext box = context_of(edit);
  for (const EditMenuLine& line : edit_menu_lines(box.read_only)) {
    if (line.is_separator()) {
      menu->addSeparator();
      continue;
    }
    const EditMenuEntry& entry = *line.entry;
    QAction* action = menu->addAction(
        QString::fromUtf8(entry.text.data(), static_cast<qsizetype>(entry.text.size())));
    action->setEnabled(enabled(entry.command, box));
    // Using the edit as the context object drops the connection if the box is destroyed first; the
    // command is copied into the lambda.
    QObject::connect(action, &QAction::triggered, &edit,
                     [command = entry.command, &edit] { run(command, edit); });
  }
  return menu;
}

}  // namespace abacus
