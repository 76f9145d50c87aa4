// A start-up that fails ends in the error box and exit code -1: the real
// box of a real process, found by its caption and read from outside.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "win32_window/wide_text.h"
#include "window_model/error_box_text.h"

namespace abacus::test {
namespace {

std::wstring beside_this_program(const wchar_t* name) {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring directory(path);
  directory.resize(directory.find_last_of(L"\\/") + 1);
  return directory + name;
}

BOOL CALLBACK collect_static_text(HWND control, LPARAM texts) {
  wchar_t class_name[16] = {};
  GetClassNameW(control, class_name, 16);
  if (lstrcmpiW(class_name, L"Static") == 0) {
    wchar_t text[512] = {};
    GetWindowTextW(control, text, 512);
    *reinterpret_cast<std::wstring*>(texts) += text;
  }
  return TRUE;
}

TEST(Win32StartupTest, AWindowThatCannotBeBuiltEndsInTheErrorBoxAndMinusOne) {
  std::wstring program = beside_this_program(L"recipe-abacus-broken.exe");
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  ASSERT_TRUE(CreateProcessW(program.c_str(), program.data(), nullptr, nullptr, FALSE, 0, nullptr,
                             nullptr, &startup, &process));
  HWND box = nullptr;
  const std::wstring caption = to_wide(kErrorBoxCaption);
  for (int tries = 0; box == nullptr && tries < 600; ++tries) {
    box = FindWindowW(L"#32770", caption.c_str());
    if (box == nullptr) Sleep(50);
  }
  ASSERT_NE(box, nullptr) << "no box captioned 错误";
  // The box may be found before its text is in it.
  std::wstring text;
  for (int tries = 0; text.empty() && tries < 200; ++tries) {
    EnumChildWindows(box, collect_static_text, reinterpret_cast<LPARAM>(&text));
    if (text.empty()) Sleep(50);
  }
  EXPECT_EQ(to_utf8(text), error_box_text(kWindowLoadFailure, 0));

  PostMessageW(box, WM_COMMAND, IDOK, 0);
  ASSERT_EQ(WaitForSingleObject(process.hProcess, 30000), WAIT_OBJECT_0);
  DWORD exit_code = 0;
  GetExitCodeProcess(process.hProcess, &exit_code);
  EXPECT_EQ(static_cast<int>(exit_code), -1);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
}

}  // namespace
}  // namespace abacus::test
