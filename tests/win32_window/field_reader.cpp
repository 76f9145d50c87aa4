// Reads the running program's fields from outside its process, as a screen
// reader or a second program could: finds the main window by its title and
// asks each EDIT control for its text with WM_GETTEXT. Prints one line per
// field, in UTF-8: its control name, a tab, its screen rectangle as
// "left top right bottom", a tab, its text. Exit code 1 when no window.
// So that shell tests wait for what they need, not for a fixed time:
//     field_reader --visible CLASS   exit code 0 while a top-level window of
//                                    that class is shown (a menu is #32768,
//                                    a tooltip tooltips_class32)
//     field_reader --described-size  prints the window's width and height at
//                                    96 DPI, from the window's description
#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "win32_window/main_window.h"
#include "win32_window/wide_text.h"
#include "window_model/window_description.h"

namespace {

struct FoundField {
  HWND handle;
  int row;
};

BOOL CALLBACK collect_field(HWND control, LPARAM fields) {
  wchar_t class_name[16] = {};
  GetClassNameW(control, class_name, 16);
  if (lstrcmpiW(class_name, L"Edit") == 0) {
    reinterpret_cast<std::vector<FoundField>*>(fields)->push_back(
        {control, GetDlgCtrlID(control) - abacus::Win32MainWindow::kFirstControlId});
  }
  return TRUE;
}

struct ShownClass {
  std::wstring name;
  bool shown = false;
};

BOOL CALLBACK find_shown(HWND window, LPARAM wanted) {
  auto& shown_class = *reinterpret_cast<ShownClass*>(wanted);
  wchar_t class_name[64] = {};
  GetClassNameW(window, class_name, 64);
  if (shown_class.name == class_name && IsWindowVisible(window)) {
    shown_class.shown = true;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

int main(int argument_count, char** arguments) {
  const auto description = abacus::window_description();
  const std::string_view option = argument_count > 1 ? arguments[1] : "";
  if (option == "--visible" && argument_count == 3) {
    ShownClass wanted{abacus::to_wide(arguments[2])};
    EnumWindows(find_shown, reinterpret_cast<LPARAM>(&wanted));
    return wanted.shown ? 0 : 1;
  }
  if (option == "--described-size") {
    std::printf("%d %d\n", description.front().width, description.front().height);
    return 0;
  }
  HWND window = FindWindowW(nullptr, abacus::to_wide(description.front().text).c_str());
  if (window == nullptr) return 1;
  std::vector<FoundField> fields;
  EnumChildWindows(window, collect_field, reinterpret_cast<LPARAM>(&fields));
  for (const FoundField& field : fields) {
    if (field.row <= 0 || static_cast<std::size_t>(field.row) >= description.size()) continue;
    std::wstring text(1024, L'\0');
    const LRESULT length =
        SendMessageW(field.handle, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    RECT area;
    GetWindowRect(field.handle, &area);
    const std::string name(description[static_cast<std::size_t>(field.row)].name);
    std::printf("%s\t%ld %ld %ld %ld\t%s\n", name.c_str(), area.left, area.top, area.right,
                area.bottom, abacus::to_utf8(text).c_str());
  }
  return 0;
}
