// The Win32 window for the session tests that every front end runs
// (tests/window_model/session/front_end_session_test.cpp), through the Win32
// window's interpreter of the steps (shared_steps.h).

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "shared_steps.h"
#include "win32_window/field_control.h"
#include "win32_window/wide_text.h"
#include "window_driver.h"
#include "window_model/price_list.h"
#include "window_model/session/front_end.h"

namespace abacus::session {
namespace {

using test::WindowDriver;

// One message for a text that fits the buffer, as nearly all do: under wine
// each message to a field costs look-ups in the server, and the 88 texts are
// read after every step.
std::string text_of(HWND edit) {
  std::wstring text(256, L'\0');
  int copied = GetWindowTextW(edit, text.data(), static_cast<int>(text.size()));
  if (copied + 1 >= static_cast<int>(text.size())) {
    text.resize(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1);
    copied = GetWindowTextW(edit, text.data(), static_cast<int>(text.size()));
  }
  text.resize(static_cast<std::size_t>(copied));
  return abacus::to_utf8(text);
}

// The EDIT's selection with its caret: EM_GETSEL tells the ends in order,
// the caret's place tells which end it is at, where the selected text shows
// a width. Whether it could tell.
std::pair<Selection, bool> selection_of(HWND edit) {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const auto first = static_cast<int>(start);
  const auto last = static_cast<int>(end);
  if (first == last) return {{first, first}, true};
  POINT caret{};
  GetCaretPos(&caret);
  // -1 past the last character.
  const auto x_of = [edit](DWORD index) {
    const auto place = SendMessageW(edit, EM_POSFROMCHAR, index, 0);
    return place == -1 ? std::optional<int>() : static_cast<short>(LOWORD(place));
  };
  const std::optional<int> x_start = x_of(start);
  const std::optional<int> x_end = x_of(end);
  const bool caret_at_start = x_start == caret.x;
  const bool told =
      !caret_at_start || (x_end && x_end != caret.x) || (!x_end && x_of(end - 1) != caret.x);
  // Untold, the caret is taken at the end, where the EDIT puts it after an
  // undo or a program's selection.
  return {caret_at_start && told ? Selection{last, first} : Selection{first, last}, told};
}

class Win32SessionWindow final : public SessionWindow {
 public:
  void restart() override {
    driver_.reset();
    driver_ = std::make_unique<WindowDriver>();
    test::set_clipboard_text(kStartingClipboard);
    fields_.clear();
    for (FieldIndex field = 0; field < driver_->fields().size(); ++field) {
      fields_.push_back(driver_->control(driver_->fields().definition(field).name));
    }
  }

  void play(const Step& step) override { steps_.play(*driver_, step); }

  Snapshot snapshot() override {
    Snapshot shown;
    shown.texts.reserve(fields_.size());
    for (HWND field : fields_) shown.texts.push_back(text_of(field));
    HWND focused = GetFocus();
    shown.focused = std::string(driver_->window().name_of(focused));
    if (field_of(focused) != nullptr) {
      std::tie(shown.selection, shown.caret_end_shown) = selection_of(focused);
    }
    return shown;
  }

 private:
  std::unique_ptr<WindowDriver> driver_;
  test::Win32Steps steps_;
  std::vector<HWND> fields_;  // in the calculator's order
};

class Win32FrontEnd final : public FrontEnd {
 public:
  std::unique_ptr<SessionWindow> make_window() const override {
    return std::make_unique<Win32SessionWindow>();
  }

  // The Win32 EDIT's ways where they differ from Qt's: the price list's
  // lines end in CRLF, an arrow key on the button does nothing, and Left or
  // Right over a selection steps from the caret.
  Toolkit toolkit() const override {
    Toolkit toolkit;
    toolkit.price_list_line_end = "\r\n";
    toolkit.arrows_leave_the_button = false;
    toolkit.arrows_stop_at_the_selection = false;
    return toolkit;
  }

  // About a minute under wine on a shared two-core machine: each step waits
  // for its input to be dispatched, and the 88 texts are read through
  // messages.
  long random_steps() const override { return 2400; }

  // The driver dispatches every message after each input.
  void between_steps(std::size_t) const override {}
};

}  // namespace

const FrontEnd& front_end() {
  static const Win32FrontEnd win32;
  return win32;
}

}  // namespace abacus::session
