#include "win32_window/main_window.h"

#include <commctrl.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "cost_model/explanation.h"
#include "field_model/scoped_hold.h"
#include "win32_window/dpi_scaling.h"
#include "win32_window/field_accessibility.h"
#include "win32_window/group_box.h"
#include "win32_window/price_list_clipboard.h"
#include "win32_window/tooltip_window.h"
#include "win32_window/wide_text.h"
#include "window_model/accessible_name.h"
#include "window_model/client_extent.h"
#include "window_model/description_checks.h"
#include "window_model/mnemonic.h"
#include "window_model/stacking_order.h"
#include "window_model/tab_order.h"
#include "window_model/window_description.h"
#include "window_model/window_keys.h"
#include "window_model/window_placement.h"
#include "window_model/working_tooltip.h"

namespace abacus {

namespace {

constexpr wchar_t kWindowClass[] = L"RecipeAbacusMainWindow";
// The program's icon in its resources: 16 x 16 and 32 x 32, in 16 and 256
// colours.
constexpr int kIconResource = 1;
// A fixed frame: no sizing border, but the system menu, minimise, maximise
// and close.
constexpr DWORD kWindowStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
// Taken on once the window has first been painted, so that no later repaint
// of the window flickers under its controls. The first paint covers every
// control anyway, and clipping 188 of them during it would take most of the
// ShowWindow call under wine.
constexpr DWORD kStyleAfterFirstPaint = WS_CLIPCHILDREN;
constexpr DWORD kWindowExtendedStyle = WS_EX_CONTROLPARENT | WS_EX_APPWINDOW;

COLORREF to_colorref(Colour colour) {
  return RGB(colour.red, colour.green, colour.blue);
}

HICON program_icon(int size) {
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kIconResource),
                                       IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

void register_window_class(WNDPROC procedure) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = procedure;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.hIcon = program_icon(GetSystemMetrics(SM_CXICON));
  window_class.hIconSm = program_icon(GetSystemMetrics(SM_CXSMICON));
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_3DFACE + 1);
  window_class.lpszClassName = kWindowClass;
  RegisterClassExW(&window_class);
}

[[noreturn]] void fail(std::string_view what, std::string_view name) {
  throw std::runtime_error(std::string(what) + " " + std::string(name));
}

// The field's working as explain_field gives it, lines joined by "\n"; empty
// for a field no store holds.
std::wstring field_working(HWND edit) {
  const FieldControl* field = field_of(edit);
  if (field == nullptr || field->fields == nullptr) return {};
  return to_wide(explain_field(*field->fields, field->field));
}

}  // namespace

// Whatever part of the window a throw leaves is destroyed with its members.
Win32MainWindow::Win32MainWindow(std::span<const ControlDescription> description)
    : description_(description) {
  check_window_description(description_);
  tab_order_ = tab_order(description_);
  parent_rows_ = parent_rows(description_);
  create_window(description_.front());
  const UINT dpi = dpi_of(window_.get());
  choose_window_font(dpi);
  create_controls(dpi);
  bind_fields();
  add_tooltips();
  annotate_controls();
  size_window(dpi);
}

Win32MainWindow::~Win32MainWindow() = default;

HWND Win32MainWindow::handle() const {
  return window_.get();
}

HWND Win32MainWindow::control(std::size_t row) const {
  return row < controls_.size() ? controls_[row].handle : nullptr;
}

std::string_view Win32MainWindow::name_of(HWND control) const {
  const Control* record = control_record(control);
  return record == nullptr ? std::string_view{} : record->row->name;
}

Calculator& Win32MainWindow::calculator() {
  return *calculator_;
}

HWND Win32MainWindow::tooltip() const {
  return tooltip_;
}

HWND Win32MainWindow::price_list_note() const {
  return price_list_note_.window();
}

Win32MainWindow* Win32MainWindow::containing(HWND window) {
  HWND root = window == nullptr ? nullptr : GetAncestor(window, GA_ROOT);
  // Only a window of this class keeps its object in the user data.
  if (root == nullptr ||
      GetWindowLongPtrW(root, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&procedure)) {
    return nullptr;
  }
  return reinterpret_cast<Win32MainWindow*>(GetWindowLongPtrW(root, GWLP_USERDATA));
}

void Win32MainWindow::create_window(const ControlDescription& row) {
  INITCOMMONCONTROLSEX common_controls{sizeof common_controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&common_controls);
  register_window_class(&procedure);
  window_.hold(CreateWindowExW(kWindowExtendedStyle, kWindowClass, to_wide(row.text).c_str(),
                               kWindowStyle, CW_USEDEFAULT, CW_USEDEFAULT, row.width, row.height,
                               nullptr, nullptr, GetModuleHandleW(nullptr), this));
  if (window_.get() == nullptr) fail("the system made no window for", row.name);
  controls_.push_back({&row, window_.get()});
  field_brush_.reset(CreateSolidBrush(to_colorref(kFieldBackground)));
}

// One tool per field, its text asked for (TTN_GETDISPINFOW) when it shows.
void Win32MainWindow::add_tooltips() {
  tooltip_ = create_tooltip_window(window_.get());
  if (tooltip_ == nullptr) return;  // a field without its working is still a field
  // Up long enough to be read.
  SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_AUTOPOP, MAKELPARAM(kWorkingShownMilliseconds, 0));
  for (const std::unique_ptr<FieldControl>& field : fields_) {
    if (field == nullptr) continue;
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    // The field relays the pointer to the tooltip itself (FieldControl).
    tool.uFlags = TTF_IDISHWND;
    tool.hwnd = window_.get();
    tool.uId = reinterpret_cast<UINT_PTR>(field->edit);
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    field->tooltip = tooltip_;
  }
}

// Screen readers hear a field by its label and the button by its caption;
// a field's description is its working, made when a reader asks for it.
void Win32MainWindow::annotate_controls() {
  for (const std::unique_ptr<FieldControl>& field : fields_) {
    if (field == nullptr) continue;
    field->accessible = {to_wide(accessible_name(*control_record(field->edit)->row)),
                         &field_working, &com_apartment_};
  }
  if (clear_button_ != nullptr) {
    annotate_accessible(
        clear_button_,
        {to_wide(accessible_name(*control_record(clear_button_)->row)), nullptr, &com_apartment_});
  }
}

void Win32MainWindow::create_controls(UINT dpi) {
  controls_.resize(description_.size(), Control{nullptr, nullptr});
  for (std::size_t index = 1; index < description_.size(); ++index) {
    controls_[index].row = &description_[index];
  }
  // Each control is made beneath those before it.
  for (const std::size_t index : stacking_order(description_)) {
    const ControlDescription& row = description_[index];
    const int control_id = kFirstControlId + static_cast<int>(index);
    HWND handle = create_control(row, control_id, control_area(row, dpi));
    if (handle == nullptr) fail("the system made no control for", row.name);
    controls_[index].handle = handle;
    style_control(controls_[index], dpi);
    // The window's one button: the quick clear.
    if (row.type == ControlType::button) {
      clear_button_ = handle;
      clear_mnemonic_ = mnemonic_letter(row.text);
    }
  }
}

// Every control is the window's own child, at its place in the window:
// its notifications come straight to the window.
HWND Win32MainWindow::create_control(const ControlDescription& row, int control_id,
                                     const RECT& area) {
  HWND parent = window_.get();
  const int left = area.left;
  const int top = area.top;
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  const auto id_menu = reinterpret_cast<HMENU>(static_cast<INT_PTR>(control_id));
  const DWORD enabled = row.enabled ? 0 : WS_DISABLED;
  switch (row.type) {
    case ControlType::group_box:
      return create_group_box(row, parent, control_id, area);
    case ControlType::label:
      // Drawn by the window, so that a disabled label looks like the others.
      return CreateWindowExW(0, L"STATIC", to_wide(row.text).c_str(),
                             WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SS_OWNERDRAW | enabled, left,
                             top, width, height, parent, id_menu, GetModuleHandleW(nullptr),
                             nullptr);
    case ControlType::field: {
      auto& field = *(fields_[row.field.index()] = std::make_unique<FieldControl>());
      field.kind = row.kind;
      field.max_length = row.max_length;
      field.field = row.field;
      HWND edit = create_field_control(field, parent, control_id, to_wide(row.text), area);
      if (edit != nullptr && !row.enabled) EnableWindow(edit, FALSE);
      return edit;
    }
    case ControlType::button:
      return CreateWindowExW(0, L"BUTTON", to_wide(row.text).c_str(),
                             WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | BS_PUSHBUTTON |
                                 BS_MULTILINE | BS_CENTER | BS_VCENTER | enabled,
                             left, top, width, height, parent, id_menu, GetModuleHandleW(nullptr),
                             nullptr);
    case ControlType::window:
      break;
  }
  fail("a second window is described:", row.name);
}

void Win32MainWindow::bind_fields() {
  // Styled first, then given their behaviour: see attach_field_control.
  for (const std::unique_ptr<FieldControl>& field : fields_) {
    if (!attach_field_control(*field)) fail("the system refused the field", name_of(field->edit));
  }
  calculator_ = std::make_unique<Calculator>([this](FieldIndex field, const FieldDefinition&) {
    return make_field_cell(*fields_[field]);
  });
  FieldStore& fields = calculator_->fields();
  const ScopedHold binding(fields);
  for (const std::unique_ptr<FieldControl>& field : fields_) {
    if (field == nullptr) continue;
    field->price_list_note = &price_list_note_;
    field->fields = &fields;
  }
}

void Win32MainWindow::choose_window_font(UINT dpi) {
  HFONT font = fonts_.use_dpi(dpi);
  SendMessageW(window_.get(), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  // A field is never lower than a line of its font and its sunken border.
  minimum_field_height_ =
      fonts_.window_line_height(window_.get()) + 2 * system_metric(SM_CYEDGE, dpi);
}

// A control in a group box lies at the box's place plus its own place in the
// box, each scaled on its own.
RECT Win32MainWindow::control_area(const ControlDescription& row, UINT dpi) const {
  int height = scaled(row.height, dpi);
  if (row.type == ControlType::field) height = std::max(height, minimum_field_height_);
  int left = scaled(row.left, dpi);
  int top = scaled(row.top, dpi);
  for (const ControlDescription* parent = &parent_row(row); parent->type != ControlType::window;
       parent = &parent_row(*parent)) {
    left += scaled(parent->left, dpi);
    top += scaled(parent->top, dpi);
  }
  return {left, top, left + scaled(row.width, dpi), top + height};
}

const ControlDescription& Win32MainWindow::parent_row(const ControlDescription& row) const {
  return description_[parent_rows_[static_cast<std::size_t>(&row - description_.data())]];
}

// One font and one setting of the margins per control: an EDIT lays its
// text out again for each.
void Win32MainWindow::style_control(const Control& control, UINT dpi) {
  if (control.row->type != ControlType::field) {
    SendMessageW(control.handle, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.window_font()), FALSE);
    return;
  }
  // Narrow inner margins, so that a 40-pixel field shows six digits. A new
  // font resets them, so they come after it.
  const int margin = scaled(1, dpi);
  HFONT font = fonts_.figure_font(control.handle, *control.row, margin);
  SendMessageW(control.handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  SendMessageW(control.handle, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
               MAKELPARAM(margin, margin));
}

// The described outer size, or larger where the frame leaves too little room
// for the controls.
void Win32MainWindow::size_window(UINT dpi) {
  const PixelSize reach = client_extent(description_, [this, dpi](const ControlDescription& row) {
    const RECT area = control_area(row, dpi);
    return PixelEdges{area.left, area.top, area.right, area.bottom};
  });
  const SIZE extent{reach.width, reach.height};
  const ControlDescription& window = description_.front();
  const SIZE needed = outer_size_for_client(extent, kWindowStyle, kWindowExtendedStyle, dpi);
  const int width = std::max(scaled(window.width, dpi), static_cast<int>(needed.cx));
  const int height = std::max(scaled(window.height, dpi), static_cast<int>(needed.cy));
  SetWindowPos(window_.get(), nullptr, 0, 0, width, height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32MainWindow::show_centred() {
  const UINT dpi = dpi_of(window_.get());
  // The centring works in the description's pixels.
  const PixelSize screen{MulDiv(GetSystemMetrics(SM_CXSCREEN), 96, static_cast<int>(dpi)),
                         MulDiv(GetSystemMetrics(SM_CYSCREEN), 96, static_cast<int>(dpi))};
  const PixelPoint corner = centred_window_position(screen);
  SetWindowPos(window_.get(), nullptr, scaled(corner.x, dpi), scaled(corner.y, dpi), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(window_.get(), SW_SHOWNORMAL);
  UpdateWindow(window_.get());
  SetWindowLongPtrW(window_.get(), GWL_STYLE,
                    GetWindowLongPtrW(window_.get(), GWL_STYLE) | kStyleAfterFirstPaint);
}

const Win32MainWindow::Control* Win32MainWindow::control_record(HWND control) const {
  if (control == nullptr) return nullptr;
  if (control == window_.get()) return &controls_.front();
  const int index = GetDlgCtrlID(control) - kFirstControlId;
  if (index <= 0 || static_cast<std::size_t>(index) >= controls_.size()) return nullptr;
  const Control& record = controls_[static_cast<std::size_t>(index)];
  return record.handle == control ? &record : nullptr;
}

bool Win32MainWindow::handle_window_key(const MSG& message) {
  if (window_.get() == nullptr ||
      (message.hwnd != window_.get() && !IsChild(window_.get(), message.hwnd))) {
    return false;
  }
  KeyPress press{.shift = GetKeyState(VK_SHIFT) < 0,
                 .control = GetKeyState(VK_CONTROL) < 0,
                 .alt = (HIWORD(message.lParam) & KF_ALTDOWN) != 0};
  switch (message.wParam) {
    case VK_TAB:
      press.key = NamedKey::tab;
      break;
    case VK_RETURN:
      press.key = NamedKey::enter;
      break;
    case VK_ESCAPE:
      press.key = NamedKey::escape;
      break;
    case VK_F1:
      press.key = NamedKey::f1;
      break;
    case VK_F10:
      press.key = NamedKey::f10;
      break;
    case VK_APPS:
      press.key = NamedKey::context_menu;
      break;
    default:
      // The letters' virtual keys are their upper-case codes.
      if (message.wParam >= 'A' && message.wParam <= 'Z') {
        press.key_letter = static_cast<char>(message.wParam);
      }
  }
  const WindowKeyAction action = window_key_action(press, clear_mnemonic_);
  // Alt's keys come as system keys. The menu keys are left to the default
  // handling, which sends the field its context-menu message.
  if (message.message == WM_KEYDOWN) {
    switch (action) {
      case WindowKeyAction::focus_next:
        move_focus(TabDirection::forward);
        return true;
      case WindowKeyAction::focus_previous:
        move_focus(TabDirection::backward);
        return true;
      case WindowKeyAction::ignore:
        return true;
      default:
        return false;
    }
  }
  if (message.message == WM_SYSKEYDOWN && action == WindowKeyAction::press_mnemonic) {
    click_quick_clear();
    // The default handling still sees the key, untranslated: it takes
    // Alt let go with no other key seen since it went down for Alt
    // pressed alone, and puts the window into its menu mode, which then
    // holds every key. Quick fingers let go of Alt before D.
    DefWindowProcW(message.hwnd, message.message, message.wParam, message.lParam);
    return true;
  }
  return false;
}

void Win32MainWindow::move_focus(TabDirection direction) {
  const HWND focus = GetFocus();
  std::optional<std::size_t> focused;
  for (std::size_t position = 0; position < tab_order_.size(); ++position) {
    if (controls_[tab_order_[position]].handle == focus) focused = position;
  }
  const auto handle_at = [this](std::size_t position) {
    return controls_[tab_order_[position]].handle;
  };
  const std::optional<std::size_t> next =
      next_in_tab_order(tab_order_.size(), focused, direction, [&handle_at](std::size_t position) {
        return IsWindowVisible(handle_at(position)) && IsWindowEnabled(handle_at(position));
      });
  if (next) SetFocus(handle_at(*next));
}

void Win32MainWindow::click_quick_clear() {
  if (clear_button_ == nullptr || !IsWindowVisible(clear_button_) ||
      !IsWindowEnabled(clear_button_)) {
    return;
  }
  SendMessageW(window_.get(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(clear_button_), BN_CLICKED),
               reinterpret_cast<LPARAM>(clear_button_));
}

LRESULT CALLBACK Win32MainWindow::procedure(HWND window, UINT message, WPARAM wparam,
                                            LPARAM lparam) {
  if (message == WM_NCCREATE) {
    // From here on the object is reachable from its window.
    auto* created = reinterpret_cast<const CREATESTRUCTW*>(lparam)->lpCreateParams;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
  }
  auto* self = reinterpret_cast<Win32MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  switch (message) {
    case WM_COMMAND:
      self->on_command(wparam, lparam);
      return 0;
    case WM_NOTIFY:
      self->on_notify(*reinterpret_cast<NMHDR*>(lparam));
      return 0;
    case WM_DRAWITEM:
      return self->on_draw_item(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      return self->on_control_colour(reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam));
    case WM_ACTIVATE:
      self->on_activate(wparam);
      return 0;
    case WM_SETFOCUS:
      self->on_set_focus();
      return 0;
    case WM_ENTERMENULOOP:
    case WM_EXITMENULOOP:
      self->on_menu_loop(message == WM_ENTERMENULOOP);
      return 0;
    case WM_DPICHANGED:
      self->on_dpi_changed(HIWORD(wparam), *reinterpret_cast<const RECT*>(lparam));
      return 0;
    case WM_DESTROY:
      self->on_destroy();
      return 0;
    case WM_NCDESTROY:
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      self->window_.let_go();
      break;
    default:
      break;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

void Win32MainWindow::on_command(WPARAM wparam, LPARAM lparam) {
  // Enter and Esc never reach here as IDOK or IDCANCEL: the window eats them.
  const auto control = reinterpret_cast<HWND>(lparam);
  if (control == nullptr) return;
  const WORD notification = HIWORD(wparam);
  if (FieldControl* field = field_of(control); field != nullptr) {
    on_field_notification(*field, notification);
  } else if (control == clear_button_ && notification == BN_CLICKED && calculator_ != nullptr) {
    calculator_->quick_clear();
  }
}

// No working over an open menu, the window's or a field's: the pointer may
// rest on a field while the keyboard opens one. Deactivating the tooltip
// puts away one that is up; one whose delay is already running still asks
// for its text, and gets none.
void Win32MainWindow::on_menu_loop(bool entered) {
  menu_open_ = entered;
  if (tooltip_ != nullptr) SendMessageW(tooltip_, TTM_ACTIVATE, !entered, 0);
}

void Win32MainWindow::on_notify(NMHDR& header) {
  if (header.hwndFrom != tooltip_ || header.code != TTN_GETDISPINFOW) return;
  auto& request = reinterpret_cast<NMTTDISPINFOW&>(header);
  tooltip_text_.clear();
  // No working either while the price list's note shows: it lies beneath
  // the field that the pointer rests on after a right click, and the
  // working would open over it.
  if (menu_open_ || price_list_note_.window() != nullptr) {
    // An empty text shows no tooltip.
    request.lpszText = tooltip_text_.data();
    return;
  }
  tooltip_text_ = tooltip_lines(field_working(reinterpret_cast<HWND>(header.idFrom)));
  request.lpszText = tooltip_text_.data();
}

LRESULT Win32MainWindow::on_draw_item(const DRAWITEMSTRUCT& item) {
  const Control* record = control_record(item.hwndItem);
  if (item.CtlType != ODT_STATIC || record == nullptr) return FALSE;
  RECT area = item.rcItem;
  FillRect(item.hDC, &area, GetSysColorBrush(COLOR_3DFACE));
  const std::wstring text = to_wide(record->row->text);
  const auto font = reinterpret_cast<HFONT>(SendMessageW(item.hwndItem, WM_GETFONT, 0, 0));
  const SelectedObject selected(item.hDC, font != nullptr ? font : fonts_.window_font());
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, to_colorref(record->row->text_colour));
  DrawTextW(item.hDC, text.c_str(), static_cast<int>(text.size()), &area,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  return TRUE;
}

LRESULT Win32MainWindow::on_control_colour(HDC dc, HWND control) {
  const Control* record = control_record(control);
  if (record != nullptr && record->row->type == ControlType::field) {
    // Read-only fields too are white: black on white, like the others.
    SetTextColor(dc, to_colorref(record->row->text_colour));
    SetBkColor(dc, to_colorref(kFieldBackground));
    return reinterpret_cast<LRESULT>(field_brush_.get());
  }
  if (record != nullptr) SetTextColor(dc, to_colorref(record->row->text_colour));
  SetBkColor(dc, GetSysColor(COLOR_3DFACE));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_3DFACE));
}

void Win32MainWindow::on_activate(WPARAM wparam) {
  if (LOWORD(wparam) == WA_INACTIVE) {
    const HWND focus = GetFocus();
    if (focus != nullptr && IsChild(window_.get(), focus)) remembered_focus_ = focus;
    return;
  }
  if (IsIconic(window_.get())) return;
  on_set_focus();
}

// The focus goes back where it was when the window was left, or else to the
// first of the tab order.
void Win32MainWindow::on_set_focus() {
  HWND target = remembered_focus_;
  remembered_focus_ = nullptr;
  if (target == nullptr || !IsWindow(target) || !IsWindowEnabled(target)) {
    target = nullptr;
    for (const std::size_t index : tab_order_) {
      HWND candidate = controls_[index].handle;
      if (IsWindowEnabled(candidate)) {
        target = candidate;
        break;
      }
    }
  }
  if (target != nullptr) SetFocus(target);
}

void Win32MainWindow::on_dpi_changed(UINT dpi, const RECT& suggested) {
  choose_window_font(dpi);
  for (const Control& control : controls_) {
    if (control.handle == window_.get()) continue;
    const RECT area = control_area(*control.row, dpi);
    SetWindowPos(control.handle, nullptr, area.left, area.top, area.right - area.left,
                 area.bottom - area.top, SWP_NOZORDER | SWP_NOACTIVATE);
    style_control(control, dpi);
  }
  size_window(dpi);
  InvalidateRect(window_.get(), nullptr, TRUE);
  SetWindowPos(window_.get(), nullptr, suggested.left, suggested.top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The end: no handler runs again, not even for the tidying that the
// controls' destruction sets off.
void Win32MainWindow::on_destroy() {
  price_list_note_.hide();
  if (calculator_ != nullptr) calculator_->fields().hold();
  for (const std::unique_ptr<FieldControl>& field : fields_) {
    if (field != nullptr) field->fields = nullptr;
  }
  PostQuitMessage(0);
}

}  // namespace abacus
