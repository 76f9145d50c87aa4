// The one reader of the clipboard's text, which the field's paste and the
// price list's paste share: the text ends at its first NUL. (Text without
// any NUL cannot be put there under wine, which writes a NUL over its last
// character.)
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "win32_window/clipboard_text.h"

namespace abacus::test {
namespace {

using namespace std::string_view_literals;

// `units` on the clipboard as Unicode text in memory of their size.
void put_on_clipboard(std::wstring_view units) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, units.size() * sizeof(wchar_t));
  ASSERT_NE(memory, nullptr);
  auto* buffer = static_cast<wchar_t*>(GlobalLock(memory));
  std::copy(units.begin(), units.end(), buffer);
  GlobalUnlock(memory);
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
}

struct ClipboardCase {
  std::string_view name;
  std::wstring_view units;
  std::wstring_view text;
};

TEST(Win32ClipboardTextTest, EndsAtItsFirstNul) {
  const ClipboardCase cases[] = {
      {"text_and_its_nul", L"12.5\0"sv, L"12.5"},
      {"a_nul_inside",
       L"12\0"
       L"34\0"sv,
       L"12"},
      {"only_a_nul", L"\0"sv, L""},
  };
  for (const ClipboardCase& test_case : cases) {
    SCOPED_TRACE(test_case.name);
    put_on_clipboard(test_case.units);
    EXPECT_EQ(clipboard_text(nullptr), std::optional<std::wstring>(test_case.text));
  }
}

TEST(Win32ClipboardTextTest, AClipboardWithoutTextGivesNoValue) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  CloseClipboard();
  EXPECT_EQ(clipboard_text(nullptr), std::nullopt);
}

}  // namespace
}  // namespace abacus::test
