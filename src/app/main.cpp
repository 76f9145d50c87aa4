#include <QApplication>

#include "main_window/startup.h"

int main(int argc, char** argv) {
  QApplication::setApplicationName(QStringLiteral("recipe-abacus"));
  QApplication::setApplicationVersion(QStringLiteral(ABACUS_VERSION));
  // Lets the desktop match the window to recipe-abacus.desktop and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("recipe-abacus"));
  return abacus::run_program(argc, argv);
}
