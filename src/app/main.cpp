#include <QApplication>

#include <string_view>

#include "qt_window/startup.h"
#include "window_model/program_version.h"

int main(int argc, char** argv) {
  QApplication::setApplicationName(QStringLiteral("recipe-abacus"));
  const std::string_view version = abacus::program_version();
  QApplication::setApplicationVersion(
      QString::fromUtf8(version.data(), static_cast<qsizetype>(version.size())));
  // Lets the desktop match the window to its desktop entry
  // (<AppStream id>.desktop) and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(ABACUS_APPSTREAM_ID));
  return abacus::run_program(argc, argv);
}
