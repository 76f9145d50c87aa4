// The window as a whole: its place and size at start, the caret, the
// layout, maximising, Alt+D, the damaged descriptions it refuses, and the
// resources the program carries.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cwchar>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "win32_window/wide_text.h"
#include "window_driver.h"
#include "window_model/description_damage_cases.h"
#include "window_model/shared_edit_cases.h"
#include "window_model/tab_order.h"
#include "window_model/window_placement.h"

namespace abacus::test {
namespace {

std::string window_title(HWND window) {
  wchar_t title[128] = {};
  GetWindowTextW(window, title, 128);
  return to_utf8(title);
}

RECT client_rect_in(HWND control, HWND window) {
  RECT area;
  GetWindowRect(control, &area);
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&area), 2);
  return area;
}

bool same_rect(const RECT& first, const RECT& second) {
  return EqualRect(&first, &second) != 0;
}

TEST(Win32MainWindowTest, StartsCentredAtItsSizeWithTheInitialTexts) {
  WindowDriver driver;
  HWND window = driver.window().handle();
  RECT outer;
  GetWindowRect(window, &outer);
  EXPECT_EQ(outer.right - outer.left, kWindowOuterSize.width);
  EXPECT_EQ(outer.bottom - outer.top, kWindowOuterSize.height);
  const PixelPoint centred =
      centred_window_position({GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
  EXPECT_EQ(outer.left, centred.x);
  EXPECT_EQ(outer.top, centred.y);
  EXPECT_EQ(window_title(window), window_description().front().text);

  for (const ControlDescription& row : window_description()) {
    if (row.type == ControlType::field) {
      EXPECT_EQ(driver.text(row.name), row.text) << row.name;
    }
  }
  EXPECT_EQ(driver.text("编辑框_数量"), "1");
  EXPECT_EQ(driver.text("编辑框_总售价"), "");
  EXPECT_EQ(driver.focused_name(), kPearl.name());
}

TEST(Win32MainWindowTest, TheFixedFrameHasTheFourTitleBarButtons) {
  WindowDriver driver;
  const auto style = static_cast<DWORD>(GetWindowLongW(driver.window().handle(), GWL_STYLE));
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_TRUE(style & WS_MAXIMIZEBOX);
  EXPECT_FALSE(style & WS_THICKFRAME);
}

TEST(Win32MainWindowTest, SixTypedDigitsShowWholeInEveryFieldThatTakesSix) {
  WindowDriver driver;
  for (const ControlDescription& row : window_description()) {
    if (row.type != ControlType::field || row.max_length != 6) continue;
    HWND field = driver.control(row.name);
    // Earlier fields' ripples may have written a product here.
    driver.fields().write(row.name, "");
    driver.focus(row.name);
    driver.type("999999");
    ASSERT_EQ(driver.text(row.name), "999999");
    // Nothing scrolled out on the left, and the last digit ends inside.
    EXPECT_EQ(SendMessageW(field, EM_GETFIRSTVISIBLELINE, 0, 0), 0) << row.name;
    const auto last = static_cast<DWORD>(SendMessageW(field, EM_POSFROMCHAR, 5, 0));
    HDC dc = GetDC(field);
    const HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(field, WM_GETFONT, 0, 0)));
    SIZE digit{};
    GetTextExtentPoint32W(dc, L"9", 1, &digit);
    SelectObject(dc, old);
    ReleaseDC(field, dc);
    RECT client;
    GetClientRect(field, &client);
    EXPECT_LE(static_cast<short>(LOWORD(last)) + digit.cx, client.right) << row.name;
  }
}

// Across group boxes too: 上级元素结晶 (56) lies in 其他材料 but follows
// 魔力结晶 (55), which does not.
TEST(Win32MainWindowTest, TabVisitsEveryTabPositionInOrderBothWays) {
  WindowDriver driver;
  const auto description = window_description();
  std::vector<std::string> expected;
  for (const std::size_t index : tab_order(description)) {
    expected.emplace_back(description[index].name);
  }
  std::vector<std::string> forward{driver.focused_name()};
  for (std::size_t step = 1; step < expected.size(); ++step) {
    driver.press(VK_TAB);
    forward.push_back(driver.focused_name());
  }
  EXPECT_EQ(forward, expected);
  driver.press(VK_TAB);
  EXPECT_EQ(driver.focused_name(), expected.front());
  std::vector<std::string> backward;
  for (std::size_t step = 0; step < expected.size(); ++step) {
    driver.press(VK_TAB, {VK_SHIFT});
    backward.insert(backward.begin(), driver.focused_name());
  }
  EXPECT_EQ(backward, expected);
}

TEST(Win32MainWindowTest, MaximisingGrowsTheWindowAndMovesNoControl) {
  WindowDriver driver;
  HWND window = driver.window().handle();
  std::vector<std::pair<std::string_view, RECT>> before;
  for (const ControlDescription& row : window_description().subspan(1)) {
    before.emplace_back(row.name, client_rect_in(driver.control(row.name), window));
  }
  RECT normal;
  GetWindowRect(window, &normal);
  ShowWindow(window, SW_MAXIMIZE);
  driver.pump();
  RECT maximised;
  GetWindowRect(window, &maximised);
  EXPECT_GT(maximised.right - maximised.left, normal.right - normal.left);
  // The client area's corner moves with the frame; the controls stay put in it.
  for (const auto& [name, area] : before) {
    EXPECT_TRUE(same_rect(client_rect_in(driver.control(name), window), area)) << name;
  }
}

TEST(Win32MainWindowTest, AltDClearsWithoutTidyingOrMovingTheFocus) {
  WindowDriver driver;
  std::vector<std::pair<std::string, std::string>> changes;
  driver.type("05");
  driver.fields().set_write_observer(
      [&](std::string_view name, std::string_view text) { changes.emplace_back(name, text); });
  driver.press('D', {VK_MENU});
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(changes.front().second, "");
  EXPECT_EQ(driver.focused_name(), kPearl.name());
}

struct QuickAltDCase {
  const char* name;
  std::vector<KeyEvent> alt_d;
};

void PrintTo(const QuickAltDCase& value, std::ostream* out) {
  *out << value.name;
}

// Fingers that roll off the keys lift Alt first as often as D.
const QuickAltDCase kQuickAltDCases[] = {
    {"DComesUpFirst", {{VK_MENU}, {'D'}, {'D', true}, {VK_MENU, true}}},
    {"AltComesUpFirst", {{VK_MENU}, {'D'}, {VK_MENU, true}, {'D', true}}},
};

// Whether the timer found the thread in a menu mode, which it then ended.
bool g_menu_mode_ended = false;

void CALLBACK end_menu_mode(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  GUITHREADINFO thread{};
  thread.cbSize = sizeof thread;
  GetGUIThreadInfo(GetCurrentThreadId(), &thread);
  g_menu_mode_ended = (thread.flags & (GUI_INMENUMODE | GUI_SYSTEMMENUMODE)) != 0;
  EndMenu();
}

class QuickAltDTest : public ::testing::TestWithParam<QuickAltDCase> {};

// Alt+D, then digits, Tab and a digit, all sent at once: every key after
// the clear reaches the fields, none the window's menu.
TEST_P(QuickAltDTest, TypingGoesOnInTheFieldAndTheNext) {
  WindowDriver driver;
  driver.type("5");
  ASSERT_EQ(driver.text("编辑框_魔力结晶"), "10");
  // A menu mode would hold the keys, and the test, until Esc: the timer
  // ends it once the keys have long been dispatched.
  g_menu_mode_ended = false;
  const UINT_PTR timer = SetTimer(nullptr, 0, 3000, &end_menu_mode);
  std::vector<KeyEvent> keys(GetParam().alt_d);
  for (const WORD key : {WORD{'7'}, WORD{VK_TAB}, WORD{'8'}}) {
    keys.push_back({key});
    keys.push_back({key, true});
  }
  driver.send_keys(keys);
  KillTimer(nullptr, timer);
  EXPECT_FALSE(g_menu_mode_ended) << "the keys left the window in its menu mode";
  EXPECT_EQ(driver.text(kPearl), "7");
  EXPECT_EQ(driver.focused_name(), "编辑框_璀璨玫瑰");
  EXPECT_EQ(driver.text("编辑框_璀璨玫瑰"), "8");
  EXPECT_EQ(driver.text("编辑框_魔力结晶"), "30");
}

INSTANTIATE_TEST_SUITE_P(KeyOrders, QuickAltDTest, ::testing::ValuesIn(kQuickAltDCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Win32MainWindowTest, AReadOnlyFieldTakesTheFocusByMouseAndShowsItsCaret) {
  WindowDriver driver;
  driver.click("编辑框_总售价");
  EXPECT_EQ(driver.focused_name(), "编辑框_总售价");
  GUITHREADINFO thread{};
  thread.cbSize = sizeof thread;
  ASSERT_TRUE(GetGUIThreadInfo(GetCurrentThreadId(), &thread));
  EXPECT_EQ(thread.hwndCaret, driver.control("编辑框_总售价"));
}

TEST(Win32MainWindowTest, LabelsLieAboveFieldsAndGroupBoxesBeneathEverything) {
  WindowDriver driver;
  HWND window = driver.window().handle();
  std::vector<std::string> stacking;  // the window's children, topmost first
  for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    stacking.emplace_back(driver.window().name_of(child));
  }
  const auto depth = [&](std::string_view name) {
    return std::ranges::find(stacking, name) - stacking.begin();
  };
  for (const ControlDescription& row : window_description().subspan(1)) {
    if (row.parent_group) continue;
    if (row.type == ControlType::label) {
      EXPECT_LT(depth(row.name), depth(kPearl)) << row.name;
    }
    if (row.type == ControlType::group_box) {
      EXPECT_GT(depth(row.name), depth(kQuickClearButton)) << row.name;
    }
  }
}

TEST(Win32MainWindowTest, AFieldsTooltipShowsItsWorkingWithTheNumbersOfNow) {
  WindowDriver driver;
  driver.type("5");
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.hwnd = driver.window().handle();
  tool.uId = reinterpret_cast<UINT_PTR>(driver.control("编辑框_魔力结晶"));
  std::wstring text(1024, L'\0');
  tool.lpszText = text.data();
  SendMessageW(driver.window().tooltip(), TTM_GETTEXTW, text.size(),
               reinterpret_cast<LPARAM>(&tool));
  text.resize(wcslen(text.c_str()));
  // Its recipe with the numbers read now, one line each; what it goes into
  // may follow.
  EXPECT_TRUE(to_utf8(text).starts_with(
      "魔力结晶 = 2 × 魔法珍珠 + 2 × 璀璨玫瑰\r\n= 2 × 5 + 2 × 0\r\n= 10"))
      << to_utf8(text);
}

TEST(Win32MainWindowTest, TheContextMenusPasteKeepsToTheLimit) {
  WindowDriver driver;
  driver.type("12345");
  set_clipboard_text("678");
  driver.right_click_then_press(kPearl, {'P'});  // 粘贴(&P)
  EXPECT_EQ(driver.text(kPearl), "123456");
}

TEST(Win32MainWindowTest, TheContextMenuSelectsAllAndErases) {
  WindowDriver driver;
  driver.type("123");
  driver.right_click_then_press(kPearl, {'A'});  // 全选(&A)
  driver.right_click_then_press(kPearl, {'D'});  // 删除(&D)
  EXPECT_EQ(driver.text(kPearl), "");
}

TEST(Win32MainWindowTest, TheProgramCarriesItsFourIconImages) {
  HMODULE program = GetModuleHandleW(nullptr);
  HRSRC group = FindResourceW(program, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
  ASSERT_NE(group, nullptr);
  const auto* directory = static_cast<const BYTE*>(LockResource(LoadResource(program, group)));
  ASSERT_NE(directory, nullptr);
  // The group: a 6-byte header with the count, then 14 bytes per image:
  // width, height, colour count (0 for 256), ..., bit count at offset 6.
  const int count = directory[4] | (directory[5] << 8);
  ASSERT_EQ(count, 4);
  std::vector<std::pair<int, int>> images;  // (size, bits per pixel)
  for (int image = 0; image < count; ++image) {
    const BYTE* entry = directory + 6 + 14 * image;
    images.emplace_back(entry[0], entry[6] | (entry[7] << 8));
  }
  std::ranges::sort(images);
  EXPECT_EQ(images, (std::vector<std::pair<int, int>>{{16, 4}, {16, 8}, {32, 4}, {32, 8}}));
  for (const int size : {16, 32}) {
    EXPECT_NE(LoadImageW(program, MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, 0), nullptr);
  }
}

}  // namespace
}  // namespace abacus::test

namespace abacus {

// The damaged descriptions (window_model's description_damage_test.cpp) meet
// the window's build.
void build_from_description(std::span<const ControlDescription> rows) {
  const Win32MainWindow window(rows);
}

}  // namespace abacus
