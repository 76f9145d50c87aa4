// The price list's two context-menu entries, chosen with a right click and
// the entry's accelerator, as the player chooses them.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <vector>

#include "shared_steps.h"
#include "win32_window/price_list_clipboard.h"
#include "win32_window/wide_text.h"
#include "window_driver.h"
#include "window_model/price_list.h"
#include "window_model/price_list_round_trips.h"
#include "window_model/shared_edit_cases.h"

namespace abacus::test {
namespace {

using Texts = std::vector<std::string>;

// Name of the field that the paste and note tests type into, right-click and rest the pointer on.
constexpr std::string_view kHoney = "编辑框_蜂蜜";

// The note's text, or "" when none shows.
std::string note_text(WindowDriver& driver) {
  HWND note = driver.window().price_list_note();
  // A missing or hidden note reads as "", so callers can test emptiness to mean that no note
  // shows.
  if (note == nullptr || !IsWindowVisible(note)) return {};
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.hwnd = driver.window().handle();
  // TTM_GETTEXTW gets the buffer's size in wParam and copies the tool's text into lpszText, so
  // this buffer needs room for the whole note.
  std::wstring text(256, L'\0');
  tool.lpszText = text.data();
  SendMessageW(note, TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&tool));
  // Cuts the string at the first null, leaving only the copied text.
  text.resize(wcslen(text.c_str()));
  return to_utf8(text);
}

TEST(Win32PriceListMenuTest, CopyPutsTheWholeTableOnTheClipboardInCrlfLines) {
  WindowDriver driver;
  driver.type("5");
  // Right-click on the pearl field, then the entry's accelerator B.
  driver.right_click_then_press(kPearl, {'B'});  // 复制全表(&B)
  const std::string copied = clipboard_utf8_text();
  EXPECT_EQ(copied, price_list_text(driver.fields(), "\r\n"));
  // Each line is a field's name, a tab and its text, so the empty field after the pearl field ends
  // in a bare tab.
  EXPECT_TRUE(copied.starts_with("魔法珍珠\t5\r\n璀璨玫瑰\t\r\n")) << copied;
}

TEST(Win32PriceListMenuTest, PasteFillsTheFieldsAndKeepsTheCaretAndSelection) {
  WindowDriver driver;
  driver.click(kHoney);
  driver.type("123");
  // With the caret after "123", Shift+Left selects from 2 to 3 and leaves the caret at 2.
  driver.press(VK_LEFT, {VK_SHIFT});
  // One header line, a full-width colon, a blank line and " = " as a separator: two prices are
  // read, only the header counts as skipped, and the blank line is not reported.
  set_clipboard_text("今日价格\r\n魔法珍珠：5\r\n\r\n璀璨玫瑰 = 3\r\n");
  std::vector<std::string> pearl_writes;
  // Records every write to the pearl field, so that a paste which wrote it more than once would
  // show up below.
  driver.fields().set_write_observer([&](std::string_view name, std::string_view text) {
    if (name == kPearl) pearl_writes.emplace_back(text);
  });
  driver.right_click_then_press(kHoney, {'J'});  // 粘贴价格表(&J)
  EXPECT_EQ(driver.text(kPearl), "5");
  EXPECT_EQ(driver.text("编辑框_璀璨玫瑰"), "3");
  // A field with no line on the clipboard reads 16 after the paste.
  EXPECT_EQ(driver.text("编辑框_魔力结晶"), "16");
  EXPECT_EQ(pearl_writes, Texts{"5"});
  EXPECT_EQ(driver.focused_name(), kHoney);
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(driver.control(kHoney), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  // The menu's paste leaves the honey field's focus and its 2..3 selection as they were.
  EXPECT_EQ(start, 2u);
  EXPECT_EQ(end, 3u);
  EXPECT_EQ(note_text(driver), "已填入 2 项\r\n跳过 1 行：今日价格");
}

// The pointer stays on the field after the right click, where the working
// would open as its delay passes, over the note beneath the field.
TEST(Win32PriceListMenuTest, NoWorkingOpensOverTheNote) {
  WindowDriver driver;
  HWND tooltip = driver.window().tooltip();
  // The tooltip's initial delay, in milliseconds, sets how long the test waits.
  const auto delay = static_cast<UINT>(SendMessageW(tooltip, TTM_GETDELAYTIME, TTDT_INITIAL, 0));
  // One line that is read and one that is skipped, so a note appears.
  set_clipboard_text("魔法珍珠 5\r\n今日价格\r\n");
  driver.right_click_then_press(kHoney, {'J'});
  ASSERT_FALSE(note_text(driver).empty());
  // The delay passes several times over, well inside the note's time.
  ASSERT_LT(4 * delay + 200, kPriceListNoteMilliseconds);
  // Becomes true only if the working's tooltip shows while the note is still up.
  const bool covered = driver.pump_until(
      [&] { return IsWindowVisible(tooltip) && !note_text(driver).empty(); }, 4 * delay + 200);
  EXPECT_FALSE(covered) << "a working opened over the note";
  EXPECT_FALSE(note_text(driver).empty());

  // With the note gone the working shows again.
  ASSERT_TRUE(driver.pump_until([&] { return note_text(driver).empty(); },
                                kPriceListNoteMilliseconds + 5000));
  // Moving onto another field and back makes the pointer come to rest again on the honey field, so
  // the working's delay starts anew.
  driver.rest_pointer_on("编辑框_天然奶酪");
  driver.rest_pointer_on(kHoney);
  EXPECT_TRUE(driver.pump_until([&] { return IsWindowVisible(tooltip) != 0; }, 10000));
}

TEST(Win32PriceListMenuTest, NoTextChangesNothingAndSaysSo) {
  WindowDriver driver;
  driver.type("5");
  empty_clipboard();
  // Snapshot of every field, to show that the failed paste wrote nothing.
  const Texts before = all_texts(driver);
  driver.right_click_then_press(kPearl, {'J'});
  EXPECT_EQ(all_texts(driver), before);
  EXPECT_EQ(note_text(driver), "剪贴板中没有价格表");
}

TEST(Win32PriceListMenuTest, AnUnpairedSurrogateIsNoPriceList) {
  WindowDriver driver;
  // Ends in a lone high surrogate, so the text as a whole cannot become UTF-8, even though its
  // first line is valid.
  const std::wstring broken = L"魔法珍珠 6\r\n\xD800";
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  // The +1 makes room for the terminating null that wcscpy writes.
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (broken.size() + 1) * sizeof(wchar_t));
  std::wcscpy(static_cast<wchar_t*>(GlobalLock(memory)), broken.c_str());
  GlobalUnlock(memory);
  // Once SetClipboardData succeeds the system owns the memory, so the test does not free it.
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
  driver.right_click_then_press(kPearl, {'J'});
  EXPECT_EQ(driver.text(kPearl), "");
  EXPECT_EQ(note_text(driver), "剪贴板中没有价格表");
}

TEST(Win32PriceListMenuTest, AReadOnlyFieldOffersBothEntries) {
  WindowDriver driver;
  set_clipboard_text("单个出售价格 7\r\n总售价 100");
  driver.right_click_then_press("编辑框_总售价", {'J'});
  // The line's label belongs to the field named 编辑框_售价.
  EXPECT_EQ(driver.text("编辑框_售价"), "7");
  // The read-only total follows the pasted 7 and ignores the 100 on its own line, which the note
  // lists as skipped.
  EXPECT_EQ(driver.text("编辑框_总售价"), "7");
  EXPECT_EQ(note_text(driver), "已填入 1 项\r\n跳过 1 行：总售价");
  driver.right_click_then_press("编辑框_总售价", {'B'});
  EXPECT_EQ(clipboard_utf8_text(), price_list_text(driver.fields(), "\r\n"));
}

class PriceListRoundTripTest : public ::testing::TestWithParam<PriceListRoundTrip> {};

// The shared round trips (window_model's price_list_round_trips.h).
TEST_P(PriceListRoundTripTest, CopyQuickClearPasteGivesBackEveryText) {
  WindowDriver driver;
  // Builds a reproducible random state from the case's seed and step count.
  const auto state = test_support::random_player_steps(GetParam().seed, GetParam().steps);
  Win32Steps steps;
  steps.play(driver, price_list_player_steps(state));
  const Texts before = all_texts(driver);
  steps.play(driver, session::menu(EditCommand::copy_price_list));
  // Alt+D must change the texts, checked next; otherwise the paste would have nothing to restore.
  steps.play(driver, session::alt("d"));
  ASSERT_NE(all_texts(driver), before);
  steps.play(driver, session::menu(EditCommand::paste_price_list));
  EXPECT_EQ(all_texts(driver), before);
}

// Each instance is named after its round trip's name.
INSTANTIATE_TEST_SUITE_P(Win32Window, PriceListRoundTripTest,
                         ::testing::ValuesIn(kPriceListRoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace abacus::test
