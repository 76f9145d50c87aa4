// On a Windows without the per-monitor DPI functions (Windows 7 and 8) the
// window takes the system's DPI: it builds, every control lies where it lies
// with the functions, and the frame comes from AdjustWindowRectEx.
#include <windows.h>

#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

#include "win32_window/dpi_scaling.h"
#include "window_driver.h"
#include "window_model/window_placement.h"

namespace abacus::test {
namespace {

// The window's outer size and each control's rectangle in its client area.
struct Layout {
  SIZE outer;
  std::vector<std::pair<std::string_view, RECT>> controls;
};

Layout layout_of(WindowDriver& driver) {
  HWND window = driver.window().handle();
  RECT outer;
  GetWindowRect(window, &outer);
  Layout layout{{outer.right - outer.left, outer.bottom - outer.top}, {}};
  for (const ControlDescription& row : window_description().subspan(1)) {
    RECT area;
    GetWindowRect(driver.control(row.name), &area);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&area), 2);
    layout.controls.emplace_back(row.name, area);
  }
  return layout;
}

class WithoutPerMonitorDpiFunctions : public ::testing::Test {
 protected:
  void SetUp() override { kept_ = use_per_monitor_dpi_functions({}); }
  void TearDown() override { use_per_monitor_dpi_functions(kept_); }

 private:
  PerMonitorDpiFunctions kept_;
};

TEST_F(WithoutPerMonitorDpiFunctions, TheWindowBuildsAtTheSystemDpiAsWithThem) {
  // The test screen is at 96 DPI, where both ways give the described pixels.
  HDC screen = GetDC(nullptr);
  ASSERT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 96);
  ReleaseDC(nullptr, screen);

  Layout fallback;
  {
    WindowDriver driver;
    EXPECT_EQ(dpi_of(driver.window().handle()), 96u);
    fallback = layout_of(driver);
    driver.type("5");
    EXPECT_EQ(driver.text("编辑框_魔力结晶"), "10");
  }
  EXPECT_EQ(fallback.outer.cx, kWindowOuterSize.width);
  EXPECT_EQ(fallback.outer.cy, kWindowOuterSize.height);

  // The same window with the functions that wine has, as Windows 10 has them.
  const PerMonitorDpiFunctions system = system_per_monitor_dpi_functions();
  ASSERT_NE(system.dpi_for_window, nullptr);
  use_per_monitor_dpi_functions(system);
  WindowDriver driver;
  const Layout with_functions = layout_of(driver);
  EXPECT_EQ(fallback.outer.cx, with_functions.outer.cx);
  EXPECT_EQ(fallback.outer.cy, with_functions.outer.cy);
  ASSERT_EQ(fallback.controls.size(), with_functions.controls.size());
  for (std::size_t index = 0; index < fallback.controls.size(); ++index) {
    const auto& [name, area] = fallback.controls[index];
    EXPECT_TRUE(EqualRect(&area, &with_functions.controls[index].second)) << name;
  }
}

}  // namespace
}  // namespace abacus::test
