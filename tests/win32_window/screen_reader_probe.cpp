// A screen reader's view of the running program from another process: finds
// the main window by its title and asks every field and the button for its
// accessible object with AccessibleObjectFromWindow, which COM marshals
// across the processes, then for its name and description. Prints one line
// per control, in UTF-8: its control name, a tab, the name heard, a tab, the
// description heard ("\n" for a line break; "-" when there is none). Then
// "names N/89 right, descriptions M/89". Exit code 1 when no window, 2 when
// a control gives no accessible object. "--loads" only checks that the probe
// starts.
#include <windows.h>

#include <objbase.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "accessible_reading.h"
#include "cost_model/catalogue.h"
#include "win32_window/main_window.h"
#include "win32_window/wide_text.h"
#include "window_model/window_description.h"

namespace {

std::string one_line(const std::optional<std::string>& text) {
  if (!text) return "-";
  std::string line;
  for (const char byte : *text) {
    if (byte == '\n') {
      line += "\\n";
    } else if (byte != '\r') {
      line += byte;
    }
  }
  return line;
}

// What a screen reader must say for the control: a field's label, the
// button's caption without the "&" of its mnemonic.
std::string expected_name(const abacus::ControlDescription& row) {
  if (row.type == abacus::ControlType::field) {
    return std::string(abacus::catalogue_entry(row.name).label);
  }
  std::string caption(row.text);
  std::erase(caption, '&');
  return caption;
}

BOOL CALLBACK collect_control(HWND control, LPARAM controls) {
  reinterpret_cast<std::vector<HWND>*>(controls)->push_back(control);
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--loads") return 0;
  const auto description = abacus::window_description();
  HWND window = FindWindowW(nullptr, abacus::to_wide(description.front().text).c_str());
  if (window == nullptr) return 1;
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  std::vector<HWND> controls;
  EnumChildWindows(window, collect_control, reinterpret_cast<LPARAM>(&controls));
  int asked = 0;
  int names_right = 0;
  int descriptions = 0;
  int status = 0;
  for (HWND control : controls) {
    const int row = GetDlgCtrlID(control) - abacus::Win32MainWindow::kFirstControlId;
    if (row <= 0 || static_cast<std::size_t>(row) >= description.size()) continue;
    const abacus::ControlDescription& entry = description[static_cast<std::size_t>(row)];
    if (entry.type != abacus::ControlType::field && entry.type != abacus::ControlType::button) {
      continue;
    }
    ++asked;
    const std::optional<abacus::test::HeardControl> heard = abacus::test::hear(control);
    if (!heard) {
      std::printf("%s\tno accessible object\n", std::string(entry.name).c_str());
      status = 2;
      continue;
    }
    if (heard->name == expected_name(entry)) ++names_right;
    if (heard->description && !heard->description->empty()) ++descriptions;
    std::printf("%s\t%s\t%s\n", std::string(entry.name).c_str(), one_line(heard->name).c_str(),
                one_line(heard->description).c_str());
  }
  std::printf("names %d/%d right, descriptions %d/%d\n", names_right, asked, descriptions, asked);
  CoUninitialize();
  return status;
}
