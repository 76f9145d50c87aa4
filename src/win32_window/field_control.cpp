#include "win32_window/field_control.h"

#include <commctrl.h>

#include <optional>
#include <string_view>
#include <vector>

#include "win32_window/clipboard_text.h"
#include "win32_window/field_menu.h"
#include "win32_window/system_handles.h"
#include "win32_window/wide_text.h"
#include "window_model/shown_field_text.h"

namespace abacus {

namespace {

constexpr WPARAM kControlA = 1;
constexpr WPARAM kControlZ = 26;

std::wstring window_text(HWND control) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)), L'\0');
  if (!text.empty()) {
    const int copied = GetWindowTextW(control, text.data(), static_cast<int>(text.size()) + 1);
    text.resize(static_cast<std::size_t>(copied));
  }
  return text;
}

bool is_read_only(const FieldControl& field) {
  return (GetWindowLongW(field.edit, GWL_STYLE) & ES_READONLY) != 0;
}

// Alt alone; Ctrl+Alt is AltGr on many keyboards and types characters.
bool alt_chord_held() {
  return GetKeyState(VK_MENU) < 0 && GetKeyState(VK_CONTROL) >= 0;
}

// A typed character: the kind's filter and the limit decide whether the EDIT
// sees it. Control characters (Backspace, Ctrl+C/V/X/Z) always go on.
bool on_character(FieldControl& field, WPARAM character) {
  if (character < 32 || is_read_only(field)) return true;
  if (!key_types_into_field(alt_chord_held())) return false;
  const char16_t unit = static_cast<char16_t>(character);
  const std::u16string insertion =
      typed_insertion(field.kind, edit_state(field.edit), {&unit, 1}, field.max_length);
  return !insertion.empty();
}

// A paste goes in as one replacement of the selection, so the EDIT reports
// one change and one undo step for it.
void on_paste(FieldControl& field) {
  const std::optional<std::wstring> clipboard = clipboard_text(field.edit);
  if (!clipboard) return;
  const std::optional<std::u16string> insertion =
      pasted_insertion(edit_state(field.edit), as_utf16(*clipboard), field.max_length);
  if (!insertion) return;
  const std::wstring text(as_wide(*insertion));
  SendMessageW(field.edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

void notify_user_change(FieldControl& field) {
  if (field.fields != nullptr && field.edit != nullptr) {
    field.fields->user_change(field.field.index(), to_utf8(window_text(field.edit)));
  }
}

// The EDIT's own handling of a message.
LRESULT pass_on(const FieldControl& field, HWND edit, UINT message, WPARAM wparam, LPARAM lparam) {
  return CallWindowProcW(field.edit_procedure, edit, message, wparam, lparam);
}

FieldControl* attached_field(HWND edit) {
  return reinterpret_cast<FieldControl*>(GetWindowLongPtrW(edit, GWLP_USERDATA));
}

// The pointer's moves and clicks, as the tooltip would see them if it
// subclassed the field itself.
void relay_to_tooltip(const FieldControl& field, HWND edit, UINT message, WPARAM wparam,
                      LPARAM lparam) {
  if (field.tooltip == nullptr) return;
  MSG relayed{edit, message, wparam, lparam, static_cast<DWORD>(GetMessageTime()), {}};
  SendMessageW(field.tooltip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
}

// Undo is one change of the player's, however many times the EDIT reports it.
LRESULT undo(FieldControl& field, HWND edit, UINT message, WPARAM wparam, LPARAM lparam) {
  if (field.undo_depth++ == 0) field.changed_in_undo = false;
  const LRESULT result = pass_on(field, edit, message, wparam, lparam);
  if (--field.undo_depth == 0 && field.changed_in_undo) notify_user_change(field);
  return result;
}

// What the field draws of `text`, its own window text read once by the caller.
std::u16string shown_text_of(HWND edit, std::wstring_view text) {
  RECT area{};
  SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
  const WindowDc dc(edit);
  const SelectedObject font(dc.get(),
                            reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0)));
  return shown_field_text(
      as_utf16(text), GetFocus() == edit, area.right - area.left, [&dc](std::u16string_view part) {
        const std::wstring wide(as_wide(part));
        SIZE extent{};
        GetTextExtentPoint32W(dc.get(), wide.c_str(), static_cast<int>(wide.size()), &extent);
        return static_cast<int>(extent.cx);
      });
}

// How far apart the EDIT lays out the first `count` characters of its text,
// each from its start to the next one's; the text must be longer. GDI's own
// advances may put a digit a pixel off the EDIT's at some font sizes.
std::vector<INT> edit_advances(HWND edit, std::size_t count) {
  const auto x_of = [edit](std::size_t index) {
    return static_cast<short>(LOWORD(SendMessageW(edit, EM_POSFROMCHAR, index, 0)));
  };
  std::vector<INT> advances(count);
  int start = x_of(0);
  for (std::size_t index = 0; index < count; ++index) {
    const int next = x_of(index + 1);
    advances[index] = next - start;
    start = next;
  }
  return advances;
}

// Without the focus a text too wide for the field is drawn here, cut with an
// ellipsis: the EDIT would show as much as fits and hide that the rest is
// cut. It is drawn where and as the EDIT draws its own text: its font, its
// colours and its places for the characters kept. False when the EDIT draws
// the text itself.
bool paint_cut_text(HWND edit, bool read_only) {
  // A focused or empty field shows its whole text: nothing to measure.
  if (GetFocus() == edit) return false;
  const std::wstring text = window_text(edit);
  if (text.empty()) return false;
  const std::u16string shown = shown_text_of(edit, text);
  if (as_utf16(text) == shown) return false;
  RECT area{};
  SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
  const PaintDc paint(edit);
  HDC dc = paint.get();
  if (dc == nullptr) return false;
  // The parent gives the colours, as it does for the EDIT's own drawing.
  auto brush = reinterpret_cast<HBRUSH>(
      SendMessageW(GetParent(edit), read_only ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT,
                   reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(edit)));
  if (brush == nullptr) brush = GetSysColorBrush(COLOR_WINDOW);
  RECT client{};
  GetClientRect(edit, &client);
  FillRect(dc, &client, brush);
  const SelectedObject font(dc, reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0)));
  SetBkMode(dc, TRANSPARENT);
  const std::wstring wide(as_wide(shown));
  // The ellipsis ends the text: where its advance leads is never drawn.
  const std::size_t kept =
      shown.ends_with(kCutTextEnd) ? shown.size() - kCutTextEnd.size() : shown.size();
  std::vector<INT> advances = edit_advances(edit, kept);
  advances.resize(wide.size(), 0);
  ExtTextOutW(dc, area.left, area.top, ETO_CLIPPED, &area, wide.c_str(),
              static_cast<UINT>(wide.size()), advances.data());
  return true;
}

// How the field lost the focus to `taker` (null: to another program). A
// popup menu never takes it: TrackPopupMenu leaves the focus in the field.
FocusLoss focus_loss(HWND edit, HWND taker) {
  return taker != nullptr && GetAncestor(taker, GA_ROOT) == GetAncestor(edit, GA_ROOT)
             ? FocusLoss::to_another_control
             : FocusLoss::to_another_window;
}

LRESULT default_object_answer(HWND edit, WPARAM wparam, LPARAM lparam) {
  return pass_on(*attached_field(edit), edit, WM_GETOBJECT, wparam, lparam);
}

LRESULT CALLBACK field_procedure(HWND edit, UINT message, WPARAM wparam, LPARAM lparam) {
  FieldControl* attached = attached_field(edit);
  if (attached == nullptr) return DefWindowProcW(edit, message, wparam, lparam);
  FieldControl& field = *attached;
  switch (message) {
    case WM_CHAR:
    case WM_IME_CHAR:
      if (wparam == kControlA) {
        // Ctrl+A selects the whole text, as in every other edit box.
        SendMessageW(edit, EM_SETSEL, 0, -1);
        return 0;
      }
      if (wparam == kControlZ) return undo(field, edit, message, wparam, lparam);
      if (!on_character(field, wparam)) return 0;
      break;
    case WM_UNDO:
    case EM_UNDO:
      return undo(field, edit, message, wparam, lparam);
    case WM_SYSKEYDOWN:
      // Alt+Backspace, the EDIT's other undo, is an Alt chord: it does nothing.
      if (wparam == VK_BACK) return DefWindowProcW(edit, message, wparam, lparam);
      break;
    case WM_PASTE:
      if (is_read_only(field)) break;
      on_paste(field);
      return 0;
    case WM_IME_COMPOSITION:
      // The result comes back as WM_IME_CHAR, one character at a time,
      // through the filter; the EDIT's own handling would insert it whole.
      if (!is_read_only(field) && (lparam & GCS_RESULTSTR) != 0) {
        return DefWindowProcW(edit, message, wparam, lparam);
      }
      break;
    case WM_CONTEXTMENU:
      show_field_menu(edit, is_read_only(field), lparam);
      return 0;
    case WM_PAINT:
      if (paint_cut_text(edit, is_read_only(field))) return 0;
      break;
    case WM_KILLFOCUS:
      // For EN_KILLFOCUS, which the EDIT sends while it handles this.
      field.focus_taker = reinterpret_cast<HWND>(wparam);
      [[fallthrough]];
    case WM_SETFOCUS:
    case WM_SETTEXT: {
      // The text is drawn whole or cut anew: the EDIT repaints only what it
      // thinks changed.
      const LRESULT result = pass_on(field, edit, message, wparam, lparam);
      InvalidateRect(edit, nullptr, TRUE);
      return result;
    }
    case WM_GETOBJECT:
      return answer_accessible_request(edit, wparam, lparam, field.accessible,
                                       &default_object_answer);
    case WM_GETDLGCODE:
      // Tabbing in keeps the caret and the selection: no select-all.
      return pass_on(field, edit, message, wparam, lparam) & ~DLGC_HASSETSEL;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      relay_to_tooltip(field, edit, message, wparam, lparam);
      break;
    case WM_NCDESTROY: {
      const WNDPROC edit_procedure = field.edit_procedure;
      SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(edit_procedure));
      SetWindowLongPtrW(edit, GWLP_USERDATA, 0);
      field.edit = nullptr;
      return CallWindowProcW(edit_procedure, edit, message, wparam, lparam);
    }
    default:
      break;
  }
  return pass_on(field, edit, message, wparam, lparam);
}

class FieldCell final : public TextCell {
 public:
  explicit FieldCell(FieldControl& field) : field_(field) {}

  std::string text() const override {
    if (field_.edit == nullptr) return {};
    return to_utf8(window_text(field_.edit));
  }

  // Shows the whole text (the EDIT's limit binds only the player), the caret
  // where the old selection began.
  void set_text(std::string_view text) override {
    if (field_.edit == nullptr) return;
    const std::wstring wide = to_wide(text);
    if (field_.as_created && wide == field_.created_text) {
      // A new EDIT's caret is already at the start.
      field_.as_created = false;
      field_.created_text.clear();
      return;
    }
    const EditState before = edit_state(field_.edit);
    if (!field_.as_created || as_utf16(wide) != before.text) {
      field_.writing = true;
      SetWindowTextW(field_.edit, wide.c_str());
      field_.writing = false;
      // Undo never reaches back past a program write. Wine's EDIT keeps its
      // undo step when an empty text replaces an empty text.
      SendMessageW(field_.edit, EM_EMPTYUNDOBUFFER, 0, 0);
    }
    field_.as_created = false;
    field_.created_text.clear();
    const int caret = caret_after_write(before.selection, as_utf16(wide));
    SendMessageW(field_.edit, EM_SETSEL, static_cast<WPARAM>(caret), caret);
  }

 private:
  FieldControl& field_;
};

}  // namespace

HWND create_field_control(FieldControl& field, HWND parent, int control_id,
                          const std::wstring& initial_text, const RECT& area) {
  DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
  if (field.kind == InputKind::read_only) style |= ES_READONLY;
  HWND edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", initial_text.c_str(), style, area.left,
                              area.top, area.right - area.left, area.bottom - area.top, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(control_id)),
                              GetModuleHandleW(nullptr), nullptr);
  if (edit == nullptr) return nullptr;
  field.edit = edit;
  field.created_text = initial_text;
  // The limit counts GBK bytes and is kept by the subclass; the EDIT's own
  // counts characters, so it is set out of the way.
  SendMessageW(edit, EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
  return edit;
}

bool attach_field_control(FieldControl& field) {
  SetWindowLongPtrW(field.edit, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&field));
  field.edit_procedure = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(field.edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&field_procedure)));
  return field.edit_procedure != nullptr;
}

void on_field_notification(FieldControl& field, WORD notification) {
  if (field.fields == nullptr || field.edit == nullptr) return;
  switch (notification) {
    case EN_CHANGE:
      if (field.writing) break;
      field.as_created = false;
      if (field.undo_depth > 0) {
        field.changed_in_undo = true;
      } else {
        notify_user_change(field);
      }
      break;
    case EN_KILLFOCUS:
      if (focus_loss_tidies(focus_loss(field.edit, field.focus_taker))) {
        field.fields->focus_lost(field.field.index());
      }
      break;
    default:
      break;
  }
}

FieldControl* field_of(HWND control) {
  // Only a field's own procedure keeps its state in the user data.
  if (control == nullptr ||
      GetWindowLongPtrW(control, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&field_procedure)) {
    return nullptr;
  }
  return attached_field(control);
}

std::unique_ptr<TextCell> make_field_cell(FieldControl& field) {
  return std::make_unique<FieldCell>(field);
}

std::u16string shown_text(HWND edit) {
  const std::wstring text = window_text(edit);
  if (text.empty()) return {};
  return shown_text_of(edit, text);
}

EditState edit_state(HWND edit) {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const std::wstring text = window_text(edit);
  return {std::u16string(as_utf16(text)), {static_cast<int>(start), static_cast<int>(end)}};
}

}  // namespace abacus
