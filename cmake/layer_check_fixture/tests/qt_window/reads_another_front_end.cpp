#include "qt_window/main_window.h"

#include "win32_window/main_window.h"
