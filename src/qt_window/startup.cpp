#include "qt_window/startup.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>

#include <memory>
#include <string_view>

#include "field_model/arithmetic_environment.h"
#include "qt_window/error_box.h"
#include "window_model/error_box_text.h"
#include "window_model/window_placement.h"

// Qt's resource macro must be used outside any namespace.
static void load_icon_resources() {
  Q_INIT_RESOURCE(recipe_abacus);
}

namespace abacus {
namespace {

// No field store exists while the box is up: a window whose build threw has
// already been destroyed with everything it held, so no handler can run.
int fatal_error(const StartupBindings& bindings, std::string_view message, int code) {
  const std::string text = error_box_text(message, code);
  if (bindings.show_error_box) {
    bindings.show_error_box(text);
  } else {
    show_error_box(text);
  }
  return -1;
}

void place_centred(QtMainWindow& window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect whole_screen = screen->geometry();
  // move() places a top-level window's outer frame, title bar included.
  const PixelPoint centred = centred_window_position({whole_screen.width(), whole_screen.height()});
  window.move(whole_screen.topLeft() + QPoint(centred.x, centred.y));
}

}  // namespace

QIcon program_icon() {
  load_icon_resources();
  QIcon icon;
  for (const int size : {16, 32}) {
    for (const int colours : {16, 256}) {
      icon.addFile(QStringLiteral(":/icons/recipe-abacus-%1x%1-%2.xpm").arg(size).arg(colours),
                   QSize(size, size));
    }
  }
  return icon;
}

int run_start_routine(const StartupBindings& bindings) {
  reset_arithmetic_environment();

  std::unique_ptr<QtMainWindow> window;
  try {
    window = std::make_unique<QtMainWindow>(bindings.description);
  } catch (...) {
    return fatal_error(bindings, kWindowLoadFailure, 0);
  }

  bindings.created(*window);
  place_centred(*window);
  window->show();

  const int exit_code = QApplication::exec();

  // The end: nothing runs a handler again, not even while the window and its
  // fields are destroyed.
  window->calculator().fields().hold();
  bindings.end_routine(*window);
  return exit_code;
}

int run_program(int argc, char** argv, const StartupBindings& bindings) {
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(true);
  QApplication::setWindowIcon(program_icon());
  return run_start_routine(bindings);
}

}  // namespace abacus
