#pragma once

class QString;
class QWidget;

namespace abacus {

// Shows `text` in a tooltip-style note at the lower left corner of `field`,
// in place of any note of its window, for kPriceListNoteMilliseconds. Only
// that time hides it. (QToolTip would not do: it hides its tip at any focus
// change, click or key in the program, and the window system hands the
// focus back to the window a moment after the menu that pasted has closed.)
// The lines stay as the text breaks them unless one is wider than the
// screen, and the note is kept whole on the screen. Assistive technology
// sees a tool tip named by the text.
void show_price_list_note(QWidget& field, const QString& text);

// Whether a note shows over `widget`'s window.
bool price_list_note_shows(const QWidget& widget);

}  // namespace abacus
