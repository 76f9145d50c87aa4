#include "qt_window/main_window.h"

#include <QEvent>
#include <QFont>
#include <QKeySequence>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QShortcut>
#include <QStringList>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "field_model/scoped_hold.h"
#include "qt_window/field_edit.h"
#include "qt_window/group_frame.h"
#include "window_model/accessible_name.h"
#include "window_model/client_extent.h"
#include "window_model/description_checks.h"
#include "window_model/mnemonic.h"
#include "window_model/stacking_order.h"
#include "window_model/start_up_fault.h"
#include "window_model/tab_order.h"
#include "window_model/window_description.h"
#include "window_model/window_font.h"

namespace abacus {

namespace {

QString to_qstring(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor to_qcolor(Colour colour) {
  return {colour.red, colour.green, colour.blue};
}

// Sets a colour for the enabled, inactive and disabled looks alike, so that a
// disabled label is drawn exactly like an enabled one.
void set_colour(QWidget& widget, QPalette::ColorRole role, QColor colour) {
  QPalette palette = widget.palette();
  for (const QPalette::ColorGroup group :
       {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, role, colour);
  }
  widget.setPalette(palette);
}

QFont window_font() {
  QStringList families;
  for (const std::string_view family : kWindowFontFamilies) families.append(to_qstring(family));
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(kWindowFontPixels);
  return font;
}

// The fields' figures: the window's face two pixels smaller, so that six
// digits, the most a price takes, show whole in a 40-pixel field.
QFont figure_font() {
  QFont font;
  font.setPixelSize(10);
  return font;
}

QWidget* make_group_box(const ControlDescription& row, QWidget* parent) {
  auto* box = new GroupFrame(to_qstring(row.text), parent);
  // The caption is drawn in the window-text colour.
  set_colour(*box, QPalette::WindowText, to_qcolor(row.text_colour));
  return box;
}

QWidget* make_label(const ControlDescription& row, QWidget* parent) {
  auto* label = new QLabel(to_qstring(row.text), parent);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(false);
  label->setAutoFillBackground(true);
  set_colour(*label, QPalette::WindowText, to_qcolor(row.text_colour));
  label->setEnabled(row.enabled);
  return label;
}

QWidget* make_field(const ControlDescription& row, QWidget* parent) {
  auto* edit = new FieldEdit(row.kind, row.max_length, parent);
  edit->setFont(figure_font());
  edit->show_written_text(to_qstring(row.text));
  edit->setAccessibleName(to_qstring(accessible_name(row)));
  set_colour(*edit, QPalette::Text, to_qcolor(row.text_colour));
  set_colour(*edit, QPalette::Base, to_qcolor(kFieldBackground));
  edit->setEnabled(row.enabled);
  return edit;
}

QWidget* make_button(const ControlDescription& row, QWidget* parent) {
  auto* button = new QPushButton(to_qstring(row.text), parent);
  // Enter never presses it, only Space (or a click, or Alt+D).
  button->setAutoDefault(false);
  button->setDefault(false);
  // The window runs Alt+D itself, at once; QPushButton's own mnemonic would
  // press the button later, after an animation.
  button->setShortcut(QKeySequence());
  button->setAccessibleName(to_qstring(accessible_name(row)));
  set_colour(*button, QPalette::ButtonText, to_qcolor(row.text_colour));
  button->setEnabled(row.enabled);
  return button;
}

}  // namespace

QtMainWindow::QtMainWindow(std::span<const ControlDescription> description, QWidget* parent)
    : QWidget(parent) {
  try {
    build(description);
    // The calculator sets the initial texts under its own hold, through the
    // edit boxes, which are its cells.
    calculator_ = std::make_unique<Calculator>([this](FieldIndex field, const FieldDefinition&) {
      return make_field_edit_cell(*fields_[field]);
    });
    bind_fields();
  } catch (...) {
    rethrow_start_up_fault();
  }
}

QtMainWindow::~QtMainWindow() {
  // The fields outlive the calculator while QWidget deletes its children;
  // a focus change then must not reach the store.
  for (FieldEdit* edit : fields_) {
    if (edit != nullptr) edit->detach();
  }
}

Calculator& QtMainWindow::calculator() {
  return *calculator_;
}

QWidget* QtMainWindow::control(std::size_t row) const {
  return row < controls_.size() ? controls_[row] : nullptr;
}

void QtMainWindow::build(std::span<const ControlDescription> description) {
  check_window_description(description);
  const ControlDescription& window = description.front();
  setObjectName(to_qstring(window.name));
  setWindowTitle(to_qstring(window.text));
  setFont(window_font());
  // The fields' workings show in tooltips, in the window's font.
  QToolTip::setFont(font());
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  setPalette(palette);
  outer_size_ = QSize(window.width, window.height);
  controls_.assign(description.size(), nullptr);
  controls_.front() = this;

  const std::vector<std::size_t> parents = parent_rows(description);
  for (std::size_t index = 1; index < description.size(); ++index) {
    const ControlDescription& row = description[index];
    QWidget* control = build_control(row, controls_[parents[index]]);
    control->setObjectName(to_qstring(row.name));
    control->setGeometry(row.left, row.top, row.width, row.height);
    controls_[index] = control;
  }
  const PixelSize extent = client_extent(description);
  controls_extent_ = QSize(extent.width, extent.height);

  // Each control is made above those before it; only the layers move.
  for (std::size_t index = 1; index < description.size(); ++index) {
    if (stacking_layer(description[index].type) == StackingLayer::beneath) {
      controls_[index]->lower();
    }
  }
  for (std::size_t index = 1; index < description.size(); ++index) {
    if (stacking_layer(description[index].type) == StackingLayer::above) controls_[index]->raise();
  }

  set_tab_order(description);
  fit_outer_size();
}

QWidget* QtMainWindow::build_control(const ControlDescription& row, QWidget* parent) {
  switch (row.type) {
    case ControlType::group_box:
      return make_group_box(row, parent);
    case ControlType::label:
      return make_label(row, parent);
    case ControlType::field: {
      auto* edit = static_cast<FieldEdit*>(make_field(row, parent));
      fields_[row.field.index()] = edit;
      return edit;
    }
    case ControlType::button: {
      // The window's one button: the quick clear.
      QWidget* button = make_button(row, parent);
      clear_button_ = static_cast<QPushButton*>(button);
      clear_mnemonic_ = mnemonic_letter(row.text);
      return button;
    }
    case ControlType::window:
      break;
  }
  throw std::logic_error("the description check lets no second window through");
}

void QtMainWindow::bind_fields() {
  FieldStore& fields = calculator_->fields();
  const ScopedHold binding(fields);
  for (FieldIndex field = 0; field < fields_.size(); ++field) {
    fields_[field]->attach(fields, Field::at(field));
  }
  if (clear_button_ == nullptr) return;
  connect(clear_button_, &QPushButton::clicked, this, [this] { calculator_->quick_clear(); });
  // Alt and its mnemonic click the button wherever the focus is, and leave
  // it there. Qt's keys for the letters are the letters' codes.
  if (clear_mnemonic_ == 0) return;
  auto* alt_mnemonic =
      new QShortcut(QKeySequence(Qt::ALT | static_cast<Qt::Key>(clear_mnemonic_)), this);
  connect(alt_mnemonic, &QShortcut::activated, this, [this] {
    if (clear_button_->isVisible() && clear_button_->isEnabled()) clear_button_->click();
  });
}

void QtMainWindow::set_tab_order(std::span<const ControlDescription> description) {
  std::vector<QWidget*> order;
  for (const std::size_t row : tab_order(description)) order.push_back(controls_[row]);
  for (std::size_t next = 1; next < order.size(); ++next) {
    QWidget::setTabOrder(order[next - 1], order[next]);
  }
  // The chain holds nothing else that takes the focus, so it wraps from the
  // last back to the first.
  if (!order.empty()) order.front()->setFocus();
}

bool QtMainWindow::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  switch (event->type()) {
    // The frame's size is known only once the window shows, and a window
    // manager may report it later still. And the frame is fixed: a size that
    // the window manager sets while the window is not maximised is undone.
    // Not at once: a window manager may move and resize a window that it
    // maximises before it says so, in the same breath.
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
      if (!fit_pending_) {
        fit_pending_ = true;
        QTimer::singleShot(0, this, [this] {
          fit_pending_ = false;
          fit_outer_size();
        });
      }
      break;
    default:
      break;
  }
  return handled;
}

void QtMainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) {
    if (grown()) {
      was_grown_ = true;
    } else {
      // Back from maximised, the window takes its fixed size again.
      restoring_ = was_grown_;
      was_grown_ = false;
      fit_outer_size();
    }
  }
  QWidget::changeEvent(event);
}

bool QtMainWindow::grown() const {
  return (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0;
}

void QtMainWindow::fit_outer_size() {
  if (!isWindow() || grown()) return;
  const QSize measured = frameGeometry().size() - size();
  // Back from maximised, the frame may be reported as the maximised one for
  // a while; the frame from before holds until it is reported again.
  if (!restoring_ || measured == normal_frame_) {
    restoring_ = false;
    normal_frame_ = measured;
  }
  fixed_client_size_ = (outer_size_ - normal_frame_).expandedTo(controls_extent_);
  // A window manager offers maximising only to a window that may grow, so
  // the largest size stays open; the frame keeps its size by the resize.
  setMinimumSize(fixed_client_size_);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  if (size() != fixed_client_size_) resize(fixed_client_size_);
}

}  // namespace abacus
