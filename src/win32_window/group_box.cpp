/*
 * Draws a group box itself: a system BUTTON in group-box style is subclassed so that its paint
 * handler fills the face colour, etches the frame through the middle of the caption's line, and
 * centres the caption in the row's colour. The colour lives in a heap state passed as the subclass
 * reference. That state is freed when the window reaches WM_NCDESTROY, or at once if subclassing
 * fails.
 */
#include "win32_window/group_box.h"

#include <commctrl.h>

#include <string>

#include "win32_window/system_handles.h"
#include "win32_window/wide_text.h"

namespace abacus {

namespace {

// Removal at WM_NCDESTROY must pass this same id together with the procedure.
constexpr UINT_PTR kGroupBoxSubclassId = 2;

struct GroupBoxState {
  COLORREF caption_colour;
};

void paint_group_box(HWND box, const GroupBoxState& state) {
  const PaintDc paint(box);
  HDC dc = paint.get();
  RECT client;
  GetClientRect(box, &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_3DFACE));

  // A null font from WM_GETFONT means the system font, so the stock GUI font stands in.
  const auto font = reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0));
  const SelectedObject selected(dc, font != nullptr ? font : GetStockObject(DEFAULT_GUI_FONT));
  TEXTMETRICW metrics;
  GetTextMetricsW(dc, &metrics);

  // The frame runs through the middle of the caption's line.
  RECT frame = client;
  frame.top += metrics.tmHeight / 2;
  DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);

  std::wstring caption(static_cast<std::size_t>(GetWindowTextLengthW(box)), L'\0');
  // The count includes the terminator, which the string's buffer has room for past its size.
  GetWindowTextW(box, caption.data(), static_cast<int>(caption.size()) + 1);
  if (!caption.empty()) {
    SIZE extent;
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
    const int gap = metrics.tmAveCharWidth / 2;
    // Centred with half an average character's width on each side. For example, right 200, extent
    // 60 and gap 3 give 67 to 133, and filling that span blanks the frame behind the text.
    RECT text{(client.right - extent.cx) / 2 - gap, client.top,
              (client.right + extent.cx) / 2 + gap, client.top + metrics.tmHeight};
    FillRect(dc, &text, GetSysColorBrush(COLOR_3DFACE));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, state.caption_colour);
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
              DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_TOP);
  }
}

LRESULT CALLBACK group_box_subclass_procedure(HWND box, UINT message, WPARAM wparam, LPARAM lparam,
                                              UINT_PTR, DWORD_PTR reference) {
  auto* state = reinterpret_cast<GroupBoxState*>(reference);
  switch (message) {
    case WM_PAINT:
      paint_group_box(box, *state);
      return 0;
    case WM_ERASEBKGND:
      // Claiming the erase avoids flicker, since the paint handler fills the whole client area
      // anyway.
      return 1;
    case WM_NCDESTROY:
      RemoveWindowSubclass(box, group_box_subclass_procedure, kGroupBoxSubclassId);
      delete state;
      break;
    default:
      break;
  }
  return DefSubclassProc(box, message, wparam, lparam);
}

}  // namespace

HWND create_group_box(const ControlDescription& row, HWND parent, int control_id,
                      const RECT& area) {
  HWND box = CreateWindowExW(0, L"BUTTON", to_wide(row.text).c_str(),
                             WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_GROUPBOX, area.left,
                             area.top, area.right - area.left, area.bottom - area.top, parent,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(control_id)),
                             GetModuleHandleW(nullptr), nullptr);
  if (box == nullptr) return nullptr;
  const Colour colour = row.text_colour;
  auto* state = new GroupBoxState{RGB(colour.red, colour.green, colour.blue)};
  // On failure no window owns the state, so it and the box are undone here.
  if (!SetWindowSubclass(box, group_box_subclass_procedure, kGroupBoxSubclassId,
                         reinterpret_cast<DWORD_PTR>(state))) {
    delete state;
    DestroyWindow(box);
    return nullptr;
  }
  return box;
}

}  // namespace abacus
