// Figures read as they are: a text wider than its field is drawn cut, with
// an ellipsis, while the field does not have the focus; with the focus the
// field shows and edits the whole text.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "win32_window/dpi_scaling.h"
#include "win32_window/field_control.h"
#include "win32_window/wide_text.h"
#include "window_driver.h"
#include "window_model/shared_edit_cases.h"
#include "window_model/shown_field_text.h"

namespace abacus::test {
namespace {

constexpr std::string_view kCheese = "编辑框_天然奶酪";

// The control's client area as the screen shows it once a paint has
// reached the screen.
std::vector<COLORREF> screen_pixels_of(HWND control) {
  RECT client;
  GetClientRect(control, &client);
  POINT origin{0, 0};
  ClientToScreen(control, &origin);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
  const HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, client.right, client.bottom, screen, origin.x, origin.y, SRCCOPY);
  std::vector<COLORREF> pixels;
  for (int y = 0; y < client.bottom; ++y) {
    for (int x = 0; x < client.right; ++x) pixels.push_back(GetPixel(memory, x, y));
  }
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

// The control's client area after any paint due. Wine copies a window's
// drawing to the X screen a little later, so the screen is read until two
// reads agree; the test fails when they never do within two seconds.
std::vector<COLORREF> pixels_of(HWND control) {
  RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  std::vector<COLORREF> pixels = screen_pixels_of(control);
  for (int read = 0; read < 40; ++read) {
    Sleep(50);
    std::vector<COLORREF> again = screen_pixels_of(control);
    if (again == pixels) return pixels;
    pixels = std::move(again);
  }
  ADD_FAILURE() << "the screen kept changing over the control for two seconds";
  return pixels;
}

struct CutCase {
  const char* name;
  std::vector<std::pair<std::string_view, std::string_view>> typed;
  std::string_view field;
  std::string_view whole;
};

void PrintTo(const CutCase& value, std::ostream* out) {
  *out << value.name;
}

// Results of six-digit prices, a digit longer than their fields, and a
// long figure the program writes.
const CutCase kCutCases[] = {
    {"SevenDigitsInACrystalField",
     {{kPearl, "999999"}, {kRose, "999999"}},
     "编辑框_魔力结晶",
     "3999996"},
    {"SevenDigitsInTheFieldThatTakesNine", {{kPearl, "999999"}}, "编辑框_上级元素结晶", "2999997"},
    {"AnExponentInAWiderField", {}, "编辑框_专家HP", "1.999999999998e+015"},
};

class CutFigureTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutFigureTest, WithoutTheFocusTheCutShowsAsAnEllipsis) {
  const CutCase& row = GetParam();
  WindowDriver driver;
  // The pointer rests off the window, so that no field's working opens as a
  // tooltip over the pixels compared below (an earlier test may have left
  // it on a field).
  SetCursorPos(0, 0);
  driver.pump();
  for (const auto& [field, keys] : row.typed) {
    driver.focus(field);
    driver.type(keys);
  }
  if (row.typed.empty()) driver.fields().write(row.field, row.whole);
  driver.focus(kCheese);
  ASSERT_EQ(driver.text(row.field), row.whole);
  HWND field = driver.control(row.field);

  const std::string shown = to_utf8(std::wstring(as_wide(shown_text(field))));
  ASSERT_TRUE(shown.ends_with("…")) << shown;
  const std::string kept = shown.substr(0, shown.size() - std::string_view("…").size());
  EXPECT_FALSE(kept.empty());
  EXPECT_TRUE(std::string_view(row.whole).starts_with(kept)) << shown;

  // On the screen the field looks as the EDIT itself draws that cut text:
  // the same place, font and colours, only the ellipsis marks the cut.
  const std::vector<COLORREF> cut = pixels_of(field);
  driver.fields().write(row.field, shown);
  ASSERT_EQ(to_utf8(std::wstring(as_wide(shown_text(field)))), shown) << "the cut text fits";
  EXPECT_EQ(cut, pixels_of(field));
}

TEST_P(CutFigureTest, WithTheFocusTheWholeTextShowsAndEdits) {
  const CutCase& row = GetParam();
  WindowDriver driver;
  driver.fields().write(row.field, row.whole);
  driver.focus(kCheese);
  HWND field = driver.control(row.field);
  ASSERT_NE(std::u16string(shown_text(field)), std::u16string(as_utf16(to_wide(row.whole))));
  driver.click(row.field);
  ASSERT_EQ(driver.focused_name(), row.field);
  EXPECT_EQ(to_utf8(std::wstring(as_wide(shown_text(field)))), row.whole);
  // The EDIT draws and scrolls it: at the end, the last character is inside.
  driver.press(VK_END);
  const auto last = static_cast<DWORD>(
      SendMessageW(field, EM_POSFROMCHAR, static_cast<WPARAM>(row.whole.size() - 1), 0));
  RECT client;
  GetClientRect(field, &client);
  EXPECT_LT(static_cast<short>(LOWORD(last)), client.right);
  driver.press(VK_BACK);
  EXPECT_EQ(driver.text(row.field), row.whole.substr(0, row.whole.size() - 1));
}

struct LookCase {
  const char* name;
  std::vector<std::pair<std::string_view, std::string_view>> typed;
  std::string_view field;
};

void PrintTo(const LookCase& value, std::ostream* out) {
  *out << value.name;
}

// A figure in the fitted font that fits, one cut in it, and one cut in the
// window's font (nine digits fit no smaller font).
const LookCase kLookCases[] = {
    {"SixDigitsTyped", {{kPearl, "999999"}}, kPearl},
    {"SevenDigitsInACrystalField", {{kPearl, "999999"}, {kRose, "999999"}}, "编辑框_魔力结晶"},
    {"SevenDigitsInTheFieldThatTakesNine", {{kPearl, "999999"}}, "编辑框_上级元素结晶"},
};

// The window built as on a monitor of the parameter's DPI.
UINT g_window_dpi = 96;
UINT WINAPI window_dpi(HWND) {
  return g_window_dpi;
}

class FigureLookTest : public ::testing::TestWithParam<std::tuple<LookCase, UINT>> {
 protected:
  void SetUp() override {
    g_window_dpi = std::get<1>(GetParam());
    PerMonitorDpiFunctions functions = system_per_monitor_dpi_functions();
    functions.dpi_for_window = &window_dpi;
    kept_ = use_per_monitor_dpi_functions(functions);
  }
  void TearDown() override { use_per_monitor_dpi_functions(kept_); }

 private:
  PerMonitorDpiFunctions kept_;
};

// Moves the window so that the control lies in the middle of the screen,
// where its pixels can be read: at 200 % the window is larger than the
// test's screen.
void bring_into_view(WindowDriver& driver, HWND control) {
  RECT window;
  GetWindowRect(driver.window().handle(), &window);
  RECT area;
  GetWindowRect(control, &area);
  const int x = GetSystemMetrics(SM_CXSCREEN) / 2 - (area.left + area.right) / 2;
  const int y = GetSystemMetrics(SM_CYSCREEN) / 2 - (area.top + area.bottom) / 2;
  SetWindowPos(driver.window().handle(), nullptr, window.left + x, window.top + y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  driver.pump();
}

// With the caret at its start, the focused field shows the figure as the
// EDIT draws it; without the focus the same digits show in the same place,
// font and colour, and only a cut figure's ellipsis differs.
TEST_P(FigureLookTest, WithoutTheFocusTheDigitsLookAsWithIt) {
  const LookCase& row = std::get<0>(GetParam());
  WindowDriver driver;
  SetCursorPos(0, 0);
  HWND field = driver.control(row.field);
  bring_into_view(driver, field);
  for (const auto& [typed_into, keys] : row.typed) {
    driver.focus(typed_into);
    driver.type(keys);
  }
  driver.focus(kCheese);
  const std::u16string shown = shown_text(field);
  const std::vector<COLORREF> unfocused = pixels_of(field);

  driver.focus(row.field);
  driver.press(VK_HOME);
  // The caret is no part of the figure.
  ASSERT_TRUE(DestroyCaret());
  driver.pump();
  const std::vector<COLORREF> focused = pixels_of(field);

  // Up to where the focused field shows the first character that the cut
  // leaves out.
  RECT client;
  GetClientRect(field, &client);
  int compared_width = client.right;
  if (shown.ends_with(kCutTextEnd)) {
    const auto left_out = static_cast<WPARAM>(shown.size() - kCutTextEnd.size());
    compared_width = static_cast<short>(LOWORD(SendMessageW(field, EM_POSFROMCHAR, left_out, 0)));
  }
  ASSERT_EQ(unfocused.size(), focused.size());
  int differing = 0;
  std::string first_difference;
  for (int y = 0; y < client.bottom; ++y) {
    for (int x = 0; x < compared_width; ++x) {
      const auto at = static_cast<std::size_t>(y * client.right + x);
      if (unfocused[at] == focused[at]) continue;
      if (differing++ == 0) {
        first_difference = "at (" + std::to_string(x) + ", " + std::to_string(y) + ") " +
                           std::to_string(unfocused[at]) + " without the focus, " +
                           std::to_string(focused[at]) + " with it";
      }
    }
  }
  EXPECT_EQ(differing, 0) << "pixels differ left of x = " << compared_width << ", first "
                          << first_difference;
}

INSTANTIATE_TEST_SUITE_P(Fields, FigureLookTest,
                         ::testing::Combine(::testing::ValuesIn(kLookCases),
                                            ::testing::Values(96u, 144u, 192u)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "At" +
                                  std::to_string(std::get<1>(info.param)) + "Dpi";
                         });

INSTANTIATE_TEST_SUITE_P(Fields, CutFigureTest, ::testing::ValuesIn(kCutCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace abacus::test
