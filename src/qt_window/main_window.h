#pragma once

#include <QWidget>

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "cost_model/calculator.h"
#include "cost_model/catalogue.h"
#include "window_model/window_description.h"

class QPushButton;

namespace abacus {

class FieldEdit;

// The program's one window, built from its description by one loop: every
// group box, label, edit box and the quick-clear button, with the edit boxes
// as the cells that hold the field texts. Throws std::runtime_error when a
// control cannot be built (an unknown parent, say); start-up turns that into
// the error box.
//
// The window keeps its outer size, frame included, at the description's size
// (or grows so that the controls fit), cannot be resized by dragging, and
// may be maximised with every control staying in place.
class QtMainWindow : public QWidget {
  Q_OBJECT

 public:
  explicit QtMainWindow(std::span<const ControlDescription> description = window_description(),
                        QWidget* parent = nullptr);
  ~QtMainWindow() override;

  Calculator& calculator();

  // The control of the description's row at `row`, or nullptr past its end.
  QWidget* control(std::size_t row) const;

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void build(std::span<const ControlDescription> description);
  QWidget* build_control(const ControlDescription& row, QWidget* parent);
  void bind_fields();
  void set_tab_order(std::span<const ControlDescription> description);
  // Whether the window is maximised or full screen.
  bool grown() const;
  // Sizes the client area so that the outer frame comes to the described
  // size, but never smaller than the controls need.
  void fit_outer_size();

  std::vector<QWidget*> controls_;                      // by the row's index in the description
  std::array<FieldEdit*, kCatalogue.size()> fields_{};  // by the field's index
  QPushButton* clear_button_ = nullptr;
  char clear_mnemonic_ = 0;  // the letter Alt presses the button with
  QSize outer_size_;
  QSize controls_extent_;
  QSize fixed_client_size_;
  // The frame's size around the client area while the window is not
  // maximised.
  QSize normal_frame_;
  bool was_grown_ = false;
  bool restoring_ = false;
  bool fit_pending_ = false;
  std::unique_ptr<Calculator> calculator_;
};

}  // namespace abacus
