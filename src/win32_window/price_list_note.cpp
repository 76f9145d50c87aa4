/*
 * Shows a paste's outcome as a tracking tooltip under a field and removes it when a timer fires.
 * Each show first hides any note already showing. The timer id is the object's own address, so the
 * static callback can find the note again.
 */
#include "win32_window/price_list_note.h"

#include <commctrl.h>

#include <optional>

#include "win32_window/tooltip_window.h"
#include "win32_window/wide_text.h"
#include "window_model/price_list.h"

namespace abacus {

PriceListNote::~PriceListNote() {
  hide();
}

void PriceListNote::show(HWND field, const std::string& text) {
  hide();
  // Both the tooltip and the timer hang on the field's top-level window, and hide() kills the
  // timer on that same owner.
  owner_ = GetAncestor(field, GA_ROOT);
  note_ = create_tooltip_window(owner_);
  if (note_ == nullptr) return;  // the fields are filled; only the note is missing
  std::wstring lines = tooltip_lines(to_wide(text));
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
  tool.hwnd = owner_;
  tool.lpszText = lines.data();
  SendMessageW(note_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  RECT area;
  GetWindowRect(field, &area);
  // Just below the field; the window model is given no bounds here.
  const PixelPoint at = price_list_note_place(
      {area.left, area.top, area.right - area.left, area.bottom - area.top}, {}, 0, std::nullopt);
  SendMessageW(note_, TTM_TRACKPOSITION, 0, MAKELPARAM(at.x, at.y));
  // A TTF_TRACK tip appears only when track-activated, at the position set just before.
  SendMessageW(note_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
  // Whether SetTimer succeeded is recorded, so hide() kills only a timer that exists.
  timer_set_ = SetTimer(owner_, reinterpret_cast<UINT_PTR>(this), kPriceListNoteMilliseconds,
                        &hide_when_due) != 0;
}

void PriceListNote::hide() {
  if (timer_set_) KillTimer(owner_, reinterpret_cast<UINT_PTR>(this));
  timer_set_ = false;
  if (note_ != nullptr && IsWindow(note_)) DestroyWindow(note_);
  note_ = nullptr;
}

HWND PriceListNote::window() const {
  return note_ != nullptr && IsWindow(note_) ? note_ : nullptr;
}

// The id is the note's address from show(). The destructor calls hide(), so the timer dies before
// the object it points to.
void CALLBACK PriceListNote::hide_when_due(HWND, UINT, UINT_PTR note, DWORD) {
  reinterpret_cast<PriceListNote*>(note)->hide();
}

}  // namespace abacus
