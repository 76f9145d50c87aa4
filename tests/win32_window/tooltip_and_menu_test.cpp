// The workings in tooltips and the fields' context menu, as a player meets
// them: a working that disagrees with nothing, stays up long enough to be
// read and never covers an open menu; a menu with no entry that can never be
// chosen.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <utility>
#include <vector>

#include "cost_model/catalogue.h"
#include "cost_model/explanation.h"
#include "shared_steps.h"
#include "win32_window/wide_text.h"
#include "window_driver.h"
#include "window_model/shared_edit_cases.h"
#include "window_model/shared_explanation_cases.h"
#include "window_model/working_tooltip.h"

namespace abacus::test {
namespace {

std::string tooltip_text(WindowDriver& driver, std::string_view name) {
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.hwnd = driver.window().handle();
  tool.uId = reinterpret_cast<UINT_PTR>(driver.control(name));
  std::wstring text(1024, L'\0');
  tool.lpszText = text.data();
  SendMessageW(driver.window().tooltip(), TTM_GETTEXTW, text.size(),
               reinterpret_cast<LPARAM>(&tool));
  text.resize(wcslen(text.c_str()));
  return to_utf8(text);
}

class SharedExplanationCaseTest : public ::testing::TestWithParam<SharedExplanationCase> {};

// The shared cases (window_model's shared_explanation_cases.h): the
// working's result line, the third, is the field's text or says that the
// field holds something the formula did not make.
TEST_P(SharedExplanationCaseTest, TheWorkingNeverShowsAResultTheFieldDoesNotHold) {
  const SharedExplanationCase& row = GetParam();
  WindowDriver driver;
  Win32Steps().play(driver, row.steps);
  if (HasFatalFailure()) return;
  std::string working = tooltip_text(driver, row.field.name());
  std::erase(working, '\r');
  EXPECT_EQ(working, explain_field(driver.fields(), row.field));
  std::vector<std::string> lines;
  for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
    end = working.find('\n', start);
    lines.push_back(working.substr(start, end - start));
  }
  ASSERT_GE(lines.size(), 3u) << working;
  EXPECT_EQ(lines[2], row.result_line) << working;
}

INSTANTIATE_TEST_SUITE_P(Cases, SharedExplanationCaseTest,
                         ::testing::ValuesIn(kSharedExplanationCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Win32TooltipTest, AWorkingStaysUpForHalfAMinute) {
  WindowDriver driver;
  EXPECT_EQ(SendMessageW(driver.window().tooltip(), TTM_GETDELAYTIME, TTDT_AUTOPOP, 0),
            kWorkingShownMilliseconds);
}

struct MenuCase {
  const char* name;
  WORD key;
  std::initializer_list<WORD> held;
  // The working is already up when the menu opens.
  bool working_up;
};

void PrintTo(const MenuCase& value, std::ostream* out) {
  *out << value.name;
}

const MenuCase kMenuCases[] = {
    {"TheFieldsMenuOpenedAsThePointerComesToRest", VK_F10, {VK_SHIFT}, false},
    {"TheFieldsMenuOpenedOverAWorking", VK_F10, {VK_SHIFT}, true},
    {"TheWindowMenuOpenedAsThePointerComesToRest", VK_SPACE, {VK_MENU}, false},
    {"TheWindowMenuOpenedOverAWorking", VK_SPACE, {VK_MENU}, true},
};

class NoWorkingOverAMenuTest : public ::testing::TestWithParam<MenuCase> {};

// The pointer rests on the field with the caret while the keyboard opens a
// menu; the tooltip's own delay passes several times over with the menu up.
TEST_P(NoWorkingOverAMenuTest, NoWorkingShowsWhileTheMenuIsUp) {
  const MenuCase& row = GetParam();
  WindowDriver driver;
  HWND tooltip = driver.window().tooltip();
  const auto delay = static_cast<UINT>(SendMessageW(tooltip, TTM_GETDELAYTIME, TTDT_INITIAL, 0));
  driver.rest_pointer_on("编辑框_天然奶酪");
  driver.rest_pointer_on(kPearl);
  if (row.working_up) {
    ASSERT_TRUE(driver.pump_until([&] { return IsWindowVisible(tooltip) != 0; }, 10000))
        << "the working never showed";
  }
  bool menu_up = false;
  bool working_shown = true;
  driver.press_then_inspect_menu(row.key, row.held, 4 * delay + 200, [&](HMENU menu) {
    menu_up = menu != nullptr;
    working_shown = IsWindowVisible(tooltip) != 0;
  });
  ASSERT_TRUE(menu_up);
  EXPECT_FALSE(working_shown);

  // With the menu gone the working shows again.
  driver.rest_pointer_on("编辑框_天然奶酪");
  driver.rest_pointer_on(kPearl);
  EXPECT_TRUE(driver.pump_until([&] { return IsWindowVisible(tooltip) != 0; }, 10000));
}

INSTANTIATE_TEST_SUITE_P(Menus, NoWorkingOverAMenuTest, ::testing::ValuesIn(kMenuCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The system's edit control has one undo step and no redo: no entry for it.
TEST(Win32FieldMenuTest, EveryEntryCanBeChosenInSomeState) {
  WindowDriver driver;
  empty_clipboard();
  driver.type("5");
  std::vector<std::string> editable;
  driver.press_then_inspect_menu(VK_F10, {VK_SHIFT}, 100,
                                 [&](HMENU menu) { editable = menu_entries(menu); });
  EXPECT_EQ(editable, (std::vector<std::string>{"撤销(&U)", "|", "-剪切(&T)", "-复制(&C)",
                                                "-粘贴(&P)", "-删除(&D)", "|", "全选(&A)", "|",
                                                "复制全表(&B)", "粘贴价格表(&J)"}));

  driver.click("编辑框_总售价");
  std::vector<std::string> read_only;
  driver.press_then_inspect_menu(VK_F10, {VK_SHIFT}, 100,
                                 [&](HMENU menu) { read_only = menu_entries(menu); });
  EXPECT_EQ(read_only, (std::vector<std::string>{"-复制(&C)", "|", "-全选(&A)", "|", "复制全表(&B)",
                                                 "粘贴价格表(&J)"}));
}

}  // namespace
}  // namespace abacus::test
