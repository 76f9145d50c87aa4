// recipe-abacus-broken: the program's start-up with a window description that
// cannot be built. It shows the real error box, prints what the box shows,
// presses its OK button and ends as the program would. Only the tests run it.
#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <memory>

#include "qt_window/error_box.h"
#include "qt_window/startup.h"
#include "window_model/description_damage_cases.h"

namespace {

QString escaped(QString text) {
  return text.replace(QStringLiteral("\r"), QStringLiteral("\\r"))
      .replace(QStringLiteral("\n"), QStringLiteral("\\n"));
}

void print_line(const QString& line) {
  std::puts(line.toUtf8().constData());
}

void show_and_press_ok(const std::string& text) {
  const std::unique_ptr<QMessageBox> box = abacus::make_error_box(text);
  QTimer::singleShot(0, box.get(), [&box] {
    print_line(QStringLiteral("visible: %1").arg(box->isVisible() ? "yes" : "no"));
    print_line(QStringLiteral("owner: %1").arg(box->parentWidget() ? "window" : "none"));
    print_line(QStringLiteral("caption: ") + box->windowTitle());
    print_line(QStringLiteral("icon: %1")
                   .arg(box->icon() == QMessageBox::Critical ? "critical" : "other"));
    print_line(QStringLiteral("buttons: %1").arg(box->buttons().size()));
    print_line(QStringLiteral("window icon: %1")
                   .arg(QApplication::windowIcon().isNull() ? "none" : "set"));
    print_line(QStringLiteral("text: ") + escaped(box->text()));
    std::fflush(stdout);
    box->button(QMessageBox::Ok)->click();
  });
  box->exec();
  print_line(QStringLiteral("dismissed"));
}

}  // namespace

int main(int argc, char** argv) {
  const auto description = abacus::damaged_description(abacus::kUnknownParent);
  abacus::StartupBindings bindings;
  bindings.description = description;
  bindings.created = [](abacus::QtMainWindow&) { print_line(QStringLiteral("created ran")); };
  bindings.end_routine = [](abacus::QtMainWindow&) {
    print_line(QStringLiteral("end routine ran"));
  };
  bindings.show_error_box = show_and_press_ok;
  return abacus::run_program(argc, argv, bindings);
}
