/*
 * Shows a paste's outcome in a window that looks like a tooltip and belongs to the main window.
 * show_price_list_note finds the window's note among its direct children, or makes one on first
 * use. show_text then sizes the note, places it through price_list_note_place and restarts its
 * single-shot timer, which alone hides it. An accessibility factory installed with the first note
 * makes it read as a tool tip named by its text.
 */
#include "qt_window/price_list_note.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QTimer>
#include <QToolTip>

#include <optional>

#include "window_model/price_list.h"

namespace abacus {

namespace {

// A window of its own that looks like a tooltip; one for each main window,
// shown again for every paste.
class PriceListNote final : public QLabel {
  Q_OBJECT

 public:
  explicit PriceListNote(QWidget& window)
      : QLabel(&window, Qt::ToolTip | Qt::FramelessWindowHint | Qt::BypassGraphicsProxyWidget) {
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    setTextFormat(Qt::PlainText);
    // The text's room is the contents rectangle, with no margin or indent of
    // the label's inside it.
    const int margin = 1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this);
    setContentsMargins(margin, margin, margin, margin);
    setIndent(0);
    hide_timer_.setSingleShot(true);
    connect(&hide_timer_, &QTimer::timeout, this, &QWidget::hide);
  }

  // `field` and `screen` in global coordinates; a null `screen` sets no
  // bounds.
  void show_text(const QString& text, const QRect& field, const QRect& screen) {
    setText(text);
    // Wrapping is off first so that sizeHint measures the longest line unbroken. Only a line wider
    // than the screen turns wrapping on, at the screen's width and the height that width needs.
    setWordWrap(false);
    QSize size = sizeHint();
    if (!screen.isNull() && size.width() > screen.width()) {
      setWordWrap(true);
      size = QSize(screen.width(), heightForWidth(screen.width()));
    }
    resize(size);
    const auto rectangle = [](const QRect& area) {
      return PixelRectangle{area.left(), area.top(), area.width(), area.height()};
    };
    const PixelPoint at =
        price_list_note_place(rectangle(field), {width(), height()}, 0,
                              screen.isNull() ? std::nullopt : std::optional(rectangle(screen)));
    move(at.x, at.y);
    show();
    raise();
    // Starting a running timer restarts it, so a paste while the note shows gives the new text the
    // full time.
    hide_timer_.start(kPriceListNoteMilliseconds);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QStylePainter painter(this);
    QStyleOptionFrame panel;
    panel.initFrom(this);
    painter.drawPrimitive(QStyle::PE_PanelTipLabel, panel);
    // The painter ends before QLabel draws the text over the panel with a painter of its own.
    painter.end();
    QLabel::paintEvent(event);
  }

 private:
  QTimer hide_timer_;
};

// A tool tip named by its text, as screen readers know the system's.
class NoteAccessible final : public QAccessibleWidget {
 public:
  explicit NoteAccessible(PriceListNote* note) : QAccessibleWidget(note, QAccessible::ToolTip) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return static_cast<const QLabel*>(widget())->text();
    return QAccessibleWidget::text(kind);
  }
};

QAccessibleInterface* make_note_accessible(const QString& class_name, QObject* object) {
  // Qt asks the factory about every class; it answers only for PriceListNote and returns null for
  // the rest.
  if (class_name != QLatin1StringView(PriceListNote::staticMetaObject.className())) return nullptr;
  auto* note = qobject_cast<PriceListNote*>(object);
  return note == nullptr ? nullptr : new NoteAccessible(note);
}

PriceListNote* note_of(const QWidget& widget) {
  // Only direct children of the top-level window are searched, which is where show_price_list_note
  // creates the note.
  return widget.window()->findChild<PriceListNote*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

void show_price_list_note(QWidget& field, const QString& text) {
  PriceListNote* note = note_of(field);
  if (note == nullptr) {
    QAccessible::installFactory(&make_note_accessible);
    note = new PriceListNote(*field.window());
  }
  const QScreen* screen = field.screen();
  note->show_text(text, QRect(field.mapToGlobal(QPoint(0, 0)), field.size()),
                  screen != nullptr ? screen->availableGeometry() : QRect());
}

bool price_list_note_shows(const QWidget& widget) {
  const PriceListNote* note = note_of(widget);
  return note != nullptr && note->isVisible();
}

}  // namespace abacus

#include "price_list_note.moc"
