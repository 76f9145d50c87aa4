// The baseline of the start-up benchmark: a bare Win32 window with the same
// 188 controls at the same places, in the default GUI font, and nothing
// else: no field store, no binding, no subclass, no drawing of its own.
#include <windows.h>

#include "win32_window/wide_text.h"
#include "window_model/window_description.h"

namespace {

// Posting the quit message on WM_DESTROY is what ends the GetMessageW loop in wWinMain, so the
// process exits once its window is destroyed, for instance after a WM_CLOSE that DefWindowProcW
// turns into DestroyWindow.
LRESULT CALLBACK bare_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

// Labels become STATIC and fields EDIT; every other type, group boxes included, becomes a BUTTON,
// and style_of then decides whether that button draws as a push button or as a group box.
const wchar_t* class_of(abacus::ControlType type) {
  switch (type) {
    case abacus::ControlType::label:
      return L"STATIC";
    case abacus::ControlType::field:
      return L"EDIT";
    default:
      return L"BUTTON";
  }
}

// Group boxes get no WS_TABSTOP, so Tab moves only between fields and push buttons.
DWORD style_of(abacus::ControlType type) {
  switch (type) {
    case abacus::ControlType::group_box:
      return BS_GROUPBOX;
    case abacus::ControlType::label:
      return SS_CENTER;
    case abacus::ControlType::field:
      return WS_TABSTOP | ES_AUTOHSCROLL;
    default:
      return WS_TABSTOP | BS_PUSHBUTTON;
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  WNDCLASSW window_class{};
  window_class.lpfnWndProc = bare_procedure;
  window_class.hInstance = instance;
  // A system colour passed as a class brush must be its index plus one, so the background is the
  // standard dialog face colour.
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_3DFACE + 1);
  window_class.lpszClassName = L"BareWindow";
  RegisterClassW(&window_class);

  // The description's first entry stands for the main window itself: its text is the caption and
  // its width and height the window's size; every later entry is a child control.
  const auto description = abacus::window_description();
  const abacus::ControlDescription& main = description.front();
  HWND window =
      CreateWindowExW(0, L"BareWindow", abacus::to_wide(main.text).c_str(),
                      WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, CW_USEDEFAULT,
                      CW_USEDEFAULT, main.width, main.height, nullptr, nullptr, instance, nullptr);
  // A stock object belongs to the system and needs no DeleteObject.
  const auto font = reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT));
  for (const abacus::ControlDescription& row : description.subspan(1)) {
    HWND control = CreateWindowExW(row.type == abacus::ControlType::field ? WS_EX_CLIENTEDGE : 0,
                                   class_of(row.type), abacus::to_wide(row.text).c_str(),
                                   WS_CHILD | WS_VISIBLE | style_of(row.type), row.left, row.top,
                                   row.width, row.height, window, nullptr, instance, nullptr);
    // FALSE asks for no redraw, since the window is not shown until ShowWindow below.
    SendMessageW(control, WM_SETFONT, font, FALSE);
  }
  ShowWindow(window, SW_SHOWNORMAL);
  UpdateWindow(window);
  MSG message;
  // GetMessageW gives 0 on WM_QUIT and -1 on error; testing for > 0 stops the loop in both cases.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
