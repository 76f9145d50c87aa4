#pragma once

#include <QWidget>

#include <memory>
#include <span>
#include <string_view>

#include "cost_model/calculator.h"
#include "main_window/window_description.h"

namespace abacus {

// The program's one window, built from its description by one loop: every
// group box, label, edit box and the quick-clear button, with the edit boxes
// as the cells that hold the field texts. Throws std::runtime_error when a
// control cannot be built (an unknown parent, say); start-up turns that into
// the error box.
class MainWindow : public QWidget {
  Q_OBJECT

 public:
  explicit MainWindow(std::span<const ControlDescription> description = window_description(),
                      QWidget* parent = nullptr);
  ~MainWindow() override;

  Calculator& calculator();

  // The control of that name, or nullptr.
  QWidget* control(std::string_view name) const;

 signals:
  // Raised once when the window and all its controls exist, before it shows.
  void created();

  // (private parts are the window's own business)
};

}  // namespace abacus
