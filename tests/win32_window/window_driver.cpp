/*
 * Drives a real Win32MainWindow for tests by feeding synthetic keyboard and mouse input through
 * SendInput and then pumping the thread's queue, so the program's own dispatch_message handles
 * every message. Each input method builds a list of INPUT records with the helpers below, sends
 * the list in one call, and ends with pump(), which returns only once a 10 ms wait brings nothing
 * new. Menu inspection works through a thread timer and the file-level menu_inspection callback,
 * which press_then_inspect_menu sets before the press and clears afterwards. Free functions set,
 * read and empty the clipboard's CF_UNICODETEXT and list a menu's entries.
 */
#include "window_driver.h"

#include <gtest/gtest.h>

#include <vector>

#include "win32_window/clipboard_text.h"
#include "win32_window/message_loop.h"
#include "win32_window/wide_text.h"

namespace abacus::test {

namespace {

// Fills both the virtual key and its scan code from the current layout, so a handler that reads
// either one sees the same key.
INPUT key_input(WORD key, bool up, bool extended = false) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (extended ? KEYEVENTF_EXTENDEDKEY : 0);
  return input;
}

// Each key down and up, one after the other.
void append_presses(std::vector<INPUT>& inputs, std::initializer_list<WORD> keys) {
  for (const WORD key : keys) {
    inputs.push_back(key_input(key, false));
    inputs.push_back(key_input(key, true));
  }
}

// A KEYEVENTF_UNICODE event carries one UTF-16 unit in wScan with no virtual key, so a character
// outside the basic plane goes as two such units.
INPUT character_input(wchar_t unit, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wScan = unit;
  input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
  return input;
}

// What the menu's timer runs: the menu loop dispatches timers, so it runs
// while the menu is up.
std::function<void(HMENU)> menu_inspection;

// Runs once as a thread timer callback. It kills its own timer first, then looks for a visible
// window of the popup menu class and asks it for its HMENU. It hands that menu, or null when none
// is up, to menu_inspection, clears the callback and closes any menu with EndMenu.
void CALLBACK inspect_open_menu(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  constexpr UINT kGetMenuOfWindow = 0x01E1;  // MN_GETHMENU
  HWND menu_window = FindWindowW(L"#32768", nullptr);
  HMENU menu = nullptr;
  if (menu_window != nullptr && IsWindowVisible(menu_window)) {
    menu = reinterpret_cast<HMENU>(SendMessageW(menu_window, kGetMenuOfWindow, 0, 0));
  }
  if (menu_inspection) menu_inspection(menu);
  menu_inspection = nullptr;
  EndMenu();
}

// Fails the test when SendInput inserts fewer events than it was given; the ASSERT returns only
// from this helper, so the caller still goes on to pump.
void send(std::vector<INPUT> inputs) {
  ASSERT_EQ(SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)),
            inputs.size());
}

}  // namespace

// The window is shown and brought to the foreground before any input, because SendInput input goes
// to the foreground window; the pump lets activation and the first paint run.
WindowDriver::WindowDriver(std::span<const ControlDescription> description)
    : window_(std::make_unique<Win32MainWindow>(description)) {
  window_->show_centred();
  SetForegroundWindow(window_->handle());
  pump();
}

WindowDriver::~WindowDriver() {
  // Destroying the window first lets its teardown post its messages. The loop then removes
  // everything left, dispatching all but WM_QUIT, so nothing spills into the next driver on this
  // thread.
  window_.reset();
  // The quit message that the window's end posts is this test's only.
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message != WM_QUIT) dispatch_message(message);
  }
}

Win32MainWindow& WindowDriver::window() {
  return *window_;
}

FieldStore& WindowDriver::fields() {
  return window_->calculator().fields();
}

// The row index found by name is the index the window's controls use. A name with no row leaves
// row equal to the row count, and the EXPECT reports the name when that gives no handle.
HWND WindowDriver::control(std::string_view name) const {
  // The tests name controls as the description does.
  const auto rows = window_description();
  std::size_t row = 0;
  while (row < rows.size() && rows[row].name != name) ++row;
  HWND handle = window_->control(row);
  EXPECT_NE(handle, nullptr) << "no control " << name;
  return handle;
}

std::string WindowDriver::text(std::string_view name) const {
  HWND handle = control(name);
  // Allocates the length plus one for the terminator that GetWindowTextW writes, then shrinks to
  // the count it copied: for "12" the buffer holds 3 units and ends with 2.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(handle)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(handle, text.data(), static_cast<int>(text.size()))));
  return to_utf8(text);
}

std::string WindowDriver::focused_name() const {
  return std::string(window_->name_of(GetFocus()));
}

void WindowDriver::focus(std::string_view name) {
  HWND handle = control(name);
  SetFocus(handle);
  const auto length = static_cast<WPARAM>(GetWindowTextLengthW(handle));
  // Setting both ends to the text length puts the caret after the last unit with nothing selected:
  // for "123" the selection becomes 3 to 3.
  SendMessageW(handle, EM_SETSEL, length, static_cast<LPARAM>(length));
  pump();
}

void WindowDriver::type(std::string_view text) {
  // Each UTF-16 unit goes as its own down and up pair, with a pump after it, so every character is
  // handled before the next one arrives.
  for (const wchar_t unit : to_wide(text)) {
    send({character_input(unit, false), character_input(unit, true)});
    pump();
  }
}

void WindowDriver::send_keys(const std::vector<KeyEvent>& events) {
  std::vector<INPUT> inputs;
  for (const KeyEvent& event : events) {
    inputs.push_back(key_input(event.key, event.up, event.extended));
  }
  send(inputs);
  pump();
}

void WindowDriver::press(WORD key, std::initializer_list<WORD> held) {
  press_then_press(key, held, {});
}

void WindowDriver::press_then_press(WORD key, std::initializer_list<WORD> held,
                                    std::initializer_list<WORD> keys) {
  // Queues the modifiers down in the given order, the key down and up, the modifiers up in reverse
  // order, then each extra key down and up. For example, press('V', {VK_CONTROL}) gives Ctrl down,
  // V down, V up, Ctrl up. All of these go in one SendInput call, so no other input falls between
  // them.
  std::vector<INPUT> inputs;
  for (const WORD modifier : held) inputs.push_back(key_input(modifier, false));
  inputs.push_back(key_input(key, false));
  inputs.push_back(key_input(key, true));
  for (auto modifier = std::rbegin(held); modifier != std::rend(held); ++modifier) {
    inputs.push_back(key_input(*modifier, true));
  }
  append_presses(inputs, keys);
  send(inputs);
  pump();
}

void WindowDriver::paste(std::string_view text) {
  set_clipboard_text(text);
  press('V', {VK_CONTROL});
}

void WindowDriver::click(std::string_view name, int right_of_centre) {
  RECT area;
  GetWindowRect(control(name), &area);
  // The centre is the average of the screen rectangle's edges: for left 100 and right 200 with
  // right_of_centre 10, the pointer goes to x 160.
  SetCursorPos((area.left + area.right) / 2 + right_of_centre, (area.top + area.bottom) / 2);
  pump();
  // The button events carry no MOUSEEVENTF_MOVE, so they act at the position SetCursorPos just
  // set.
  INPUT down{};
  down.type = INPUT_MOUSE;
  down.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  INPUT up = down;
  up.mi.dwFlags = MOUSEEVENTF_LEFTUP;
  send({down, up});
  pump();
}

void WindowDriver::right_click_then_press(std::string_view name, std::initializer_list<WORD> keys) {
  RECT area;
  GetWindowRect(control(name), &area);
  SetCursorPos((area.left + area.right) / 2, (area.top + area.bottom) / 2);
  pump();
  // The right-button events and the keys share one SendInput call, so the keys wait in the queue
  // behind the click and reach the context menu once its loop reads input.
  std::vector<INPUT> inputs(2);
  inputs[0].type = INPUT_MOUSE;
  inputs[0].mi.dwFlags = MOUSEEVENTF_RIGHTDOWN;
  inputs[1] = inputs[0];
  inputs[1].mi.dwFlags = MOUSEEVENTF_RIGHTUP;
  append_presses(inputs, keys);
  send(inputs);
  pump();
}

void WindowDriver::press_then_inspect_menu(WORD key, std::initializer_list<WORD> held, UINT wait,
                                           const std::function<void(HMENU)>& inspect) {
  bool inspected = false;
  // The lambda captures the local `inspected` and `inspect` by reference, so the global callback
  // must be cleared before this method returns.
  menu_inspection = [&](HMENU menu) {
    inspected = true;
    inspect(menu);
  };
  // The timer starts before the press because the press's pump may stay inside the menu's modal
  // loop, and that loop still dispatches the timer.
  const UINT_PTR timer = SetTimer(nullptr, 0, wait, &inspect_open_menu);
  press(key, held);
  // Where no menu opened, the timer still runs, outside any menu.
  const bool in_time = pump_until([&] { return inspected; }, wait + 5000);
  // Covers the case where the timer never ran; when it did run, the callback has already killed
  // it.
  KillTimer(nullptr, timer);
  menu_inspection = nullptr;
  EXPECT_TRUE(in_time) << "the menu was not looked at within " << wait + 5000 << " ms";
}

void WindowDriver::rest_pointer_on(std::string_view name) {
  RECT area;
  GetWindowRect(control(name), &area);
  SetCursorPos((area.left + area.right) / 2, (area.top + area.bottom) / 2);
  pump();
}

// done is checked before each round and again after dispatching, so a condition that the
// dispatched messages meet skips the 10 ms wait. The unsigned tick difference stays correct across
// GetTickCount's wraparound.
bool WindowDriver::pump_until(const std::function<bool()>& done, DWORD milliseconds) {
  const DWORD start = GetTickCount();
  while (!done()) {
    if (GetTickCount() - start > milliseconds) return false;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message != WM_QUIT) dispatch_message(message);
    }
    if (done()) break;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
  return true;
}

std::vector<std::string> menu_entries(HMENU menu) {
  std::vector<std::string> entries;
  const int count = GetMenuItemCount(menu);
  for (int index = 0; index < count; ++index) {
    const UINT state = GetMenuState(menu, static_cast<UINT>(index), MF_BYPOSITION);
    if ((state & MF_SEPARATOR) != 0) {
      entries.emplace_back("|");
      continue;
    }
    // Entry texts are read into a 128-unit buffer, so longer texts come back cut short.
    wchar_t text[128] = {};
    GetMenuStringW(menu, static_cast<UINT>(index), text, 128, MF_BYPOSITION);
    // Adds one "-" when the entry is grayed or disabled: a grayed "粘贴(&P)" gives "-粘贴(&P)".
    std::string entry((state & (MF_GRAYED | MF_DISABLED)) != 0 ? 1 : 0, '-');
    entry += to_utf8(text);
    entries.push_back(std::move(entry));
  }
  return entries;
}

void WindowDriver::pump() {
  // Input that SendInput queued may show up a moment later; the queue is
  // done with once a short wait brings nothing more.
  for (int quiet_waits = 0; quiet_waits < 1;) {
    MSG message;
    bool dispatched = false;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message != WM_QUIT) dispatch_message(message);
      dispatched = true;
    }
    if (dispatched) {
      quiet_waits = 0;
    } else if (MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT) == WAIT_TIMEOUT) {
      ++quiet_waits;
    }
  }
}

void set_clipboard_text(std::string_view text) {
  const std::wstring wide = to_wide(text);
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  // Allocates the text plus a terminating null as movable memory, as CF_UNICODETEXT requires.
  // After SetClipboardData the system owns that memory, so it is not freed here.
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t));
  auto* buffer = static_cast<wchar_t*>(GlobalLock(memory));
  std::copy(wide.begin(), wide.end(), buffer);
  buffer[wide.size()] = L'\0';
  GlobalUnlock(memory);
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
}

std::string clipboard_utf8_text() {
  // An absent clipboard text reads as an empty string.
  return to_utf8(clipboard_text(nullptr).value_or(std::wstring()));
}

void empty_clipboard() {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  CloseClipboard();
}

}  // namespace abacus::test
