#include "win32_window/main_window.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "cost_model/catalogue.h"
#include "cost_model/explanation.h"
#include "field_model/scoped_hold.h"
#include "win32_window/dpi_scaling.h"
#include "win32_window/field_accessibility.h"
#include "win32_window/group_box.h"
#include "win32_window/wide_text.h"
#include "window_model/description_checks.h"
#include "window_model/tab_order.h"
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
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kWindowExtendedStyle = WS_EX_CONTROLPARENT | WS_EX_APPWINDOW;
// The smallest font a field may take to show its longest typed number whole,
// in fifths of the window's font.
constexpr int kSmallestFieldFontFifths = 4;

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
  window_class.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_3DFACE + 1);
  window_class.lpszClassName = kWindowClass;
  RegisterClassExW(&window_class);
}

[[noreturn]] void fail(std::string_view what, std::string_view name) {
  throw std::runtime_error(std::string(what) + " " + std::string(name));
}

// Labels lie above the fields they touch, the fields and the button follow
// their tab positions, group boxes lie beneath everything drawn in them.
auto stacking_key(const ControlDescription& row) {
  const int layer = row.type == ControlType::label ? 0 : row.type == ControlType::group_box ? 2 : 1;
  return std::make_tuple(layer, row.tab_position);
}

// The longest number a player can type into a field: its limit in digits.
std::wstring longest_typed_number(const ControlDescription& row) {
  return std::wstring(static_cast<std::size_t>(std::max(row.max_length, 0)), L'9');
}

// The field's working as explain_field gives it, lines joined by "\n"; empty
// for a field no store holds.
std::wstring field_working(HWND edit) {
  const FieldControl* field = field_of(edit);
  if (field == nullptr || field->fields == nullptr) return {};
  return to_wide(explain_field(*field->fields, field->field));
}

// The button's caption as heard: its mnemonic's ampersand is no letter.
std::wstring spoken_caption(std::string_view caption) {
  std::wstring spoken = to_wide(caption);
  std::erase(spoken, L'&');
  return spoken;
}

}  // namespace

Win32MainWindow::Win32MainWindow(std::span<const ControlDescription> description)
    : description_(description) {
  check_window_description(description_);
  tab_order_ = tab_order(description_);
  try {
    create_window(description_.front());
    const UINT dpi = dpi_of(window_);
    choose_window_font(dpi);
    create_controls(dpi);
    bind_fields();
    add_tooltips();
    annotate_controls();
    size_window(dpi);
  } catch (...) {
    if (window_ != nullptr) DestroyWindow(window_);
    for (const auto& [height, font] : fonts_) DeleteObject(font);
    if (field_brush_ != nullptr) DeleteObject(field_brush_);
    throw;
  }
}

Win32MainWindow::~Win32MainWindow() {
  if (window_ != nullptr) DestroyWindow(window_);
  for (const auto& [height, font] : fonts_) DeleteObject(font);
  if (field_brush_ != nullptr) DeleteObject(field_brush_);
}

HWND Win32MainWindow::handle() const {
  return window_;
}

HWND Win32MainWindow::control(std::string_view name) const {
  const auto found = control_by_name_.find(name);
  return found == control_by_name_.end() ? nullptr : controls_[found->second].handle;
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

Win32MainWindow* Win32MainWindow::containing(HWND window) {
  HWND root = window == nullptr ? nullptr : GetAncestor(window, GA_ROOT);
  if (root == nullptr) return nullptr;
  wchar_t class_name[64] = {};
  GetClassNameW(root, class_name, static_cast<int>(std::size(class_name)));
  if (std::wstring_view(class_name) != kWindowClass) return nullptr;
  return reinterpret_cast<Win32MainWindow*>(GetWindowLongPtrW(root, GWLP_USERDATA));
}

void Win32MainWindow::create_window(const ControlDescription& row) {
  INITCOMMONCONTROLSEX common_controls{sizeof common_controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&common_controls);
  register_window_class(&procedure);
  window_ = CreateWindowExW(kWindowExtendedStyle, kWindowClass, to_wide(row.text).c_str(),
                            kWindowStyle, CW_USEDEFAULT, CW_USEDEFAULT, row.width, row.height,
                            nullptr, nullptr, GetModuleHandleW(nullptr), this);
  if (window_ == nullptr) fail("the system made no window for", row.name);
  controls_.push_back({&row, window_});
  control_by_name_.emplace(row.name, 0);

  field_brush_ = CreateSolidBrush(to_colorref(kFieldBackground));
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof base_font_, &base_font_);
  HDC screen = GetDC(nullptr);
  base_font_dpi_ = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
}

// Controls are made in stacking order, each new one beneath those before
// it: group boxes first (they hold controls), then moved beneath everything.
// One tool per field, its text asked for (TTN_GETDISPINFOW) when it shows.
void Win32MainWindow::add_tooltips() {
  tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                             WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
  if (tooltip_ == nullptr) return;  // a field without its working is still a field
  // Several lines, each as wide as it needs, up long enough to be read.
  SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, scaled(480, dpi_of(window_)));
  SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_AUTOPOP, MAKELPARAM(kWorkingShownMilliseconds, 0));
  for (const std::unique_ptr<FieldControl>& field : fields_) {
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(field->edit);
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

// Screen readers hear a field by its label and the button by its caption;
// a field's description is its working, made when a reader asks for it.
void Win32MainWindow::annotate_controls() {
  for (const std::unique_ptr<FieldControl>& field : fields_) {
    const std::string_view name = name_of(field->edit);
    field->accessible = {to_wide(catalogue_entry(name).label), &field_working};
  }
  if (clear_button_ != nullptr) {
    annotate_accessible(clear_button_, {spoken_caption(control_record(clear_button_)->row->text)});
  }
}

void Win32MainWindow::create_controls(UINT dpi) {
  std::vector<std::size_t> order;
  for (std::size_t index = 1; index < description_.size(); ++index) {
    order.push_back(index);
    control_by_name_.emplace(description_[index].name, index);
  }
  std::ranges::stable_sort(order, {}, [this](std::size_t index) {
    const ControlDescription& row = description_[index];
    return std::make_tuple(row.type == ControlType::group_box ? 0 : 1, stacking_key(row));
  });
  controls_.resize(description_.size(), Control{nullptr, nullptr});
  for (std::size_t index = 1; index < description_.size(); ++index) {
    controls_[index].row = &description_[index];
  }
  for (const std::size_t index : order) {
    const ControlDescription& row = description_[index];
    HWND parent = controls_[control_by_name_.find(row.parent)->second].handle;
    const int control_id = kFirstControlId + static_cast<int>(index);
    const RECT area = control_area(row, dpi);
    HWND handle = parent == nullptr ? nullptr : create_control(row, parent, control_id, area);
    if (handle == nullptr) fail("the system made no control for", row.name);
    controls_[index].handle = handle;
    style_control(controls_[index], dpi);
    if (row.type == ControlType::button && row.name == kQuickClearButton) clear_button_ = handle;
  }
  for (const Control& control : controls_) {
    if (control.row->type == ControlType::group_box) {
      SetWindowPos(control.handle, HWND_BOTTOM, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
  }
}

HWND Win32MainWindow::create_control(const ControlDescription& row, HWND parent, int control_id,
                                     const RECT& area) {
  const int left = area.left;
  const int top = area.top;
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  const auto id_menu = reinterpret_cast<HMENU>(static_cast<INT_PTR>(control_id));
  const DWORD enabled = row.enabled ? 0 : WS_DISABLED;
  switch (row.type) {
    case ControlType::group_box:
      return create_group_box(row, parent, window_, control_id, area);
    case ControlType::label:
      // Drawn by the window, so that a disabled label looks like the others.
      return CreateWindowExW(0, L"STATIC", to_wide(row.text).c_str(),
                             WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SS_OWNERDRAW | enabled, left,
                             top, width, height, parent, id_menu, GetModuleHandleW(nullptr),
                             nullptr);
    case ControlType::field: {
      auto& field = *fields_.emplace_back(std::make_unique<FieldControl>());
      field.kind = row.kind;
      field.max_length = row.max_length;
      HWND edit = create_field_control(field, parent, control_id, to_wide(row.text), area);
      if (edit != nullptr && !row.enabled) EnableWindow(edit, FALSE);
      field_by_name_.emplace(row.name, &field);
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
  calculator_ = std::make_unique<Calculator>([this](const FieldDefinition& definition) {
    const auto found = field_by_name_.find(definition.name);
    if (found == field_by_name_.end()) {
      fail("the window has no edit box for the field", definition.name);
    }
    return make_field_cell(*found->second);
  });
  FieldStore& fields = calculator_->fields();
  const ScopedHold binding(fields);
  for (const std::unique_ptr<FieldControl>& field : fields_) {
    field->fields = &fields;
    field->field = fields.index_of(name_of(field->edit));
  }
}

HFONT Win32MainWindow::font_of_height(int height) {
  if (const auto found = fonts_.find(height); found != fonts_.end()) return found->second;
  LOGFONTW font = base_font_;
  font.lfHeight = height;
  font.lfWidth = 0;
  HFONT made = CreateFontIndirectW(&font);
  if (made == nullptr) return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  fonts_.emplace(height, made);
  return made;
}

// The window's font, unless the field's longest typed number would not show
// whole in it: then the largest smaller size that shows it, down to four
// fifths of the window's font. Where even that is too small the field keeps
// the window's font and scrolls, as any EDIT does.
HFONT Win32MainWindow::font_for_field(const Control& field, UINT dpi, int margin) {
  const std::wstring longest = longest_typed_number(*field.row);
  if (longest.empty()) return window_font_;
  RECT client;
  GetClientRect(field.handle, &client);
  // One pixel is left for the caret after the last digit.
  const int room = client.right - 2 * margin - 1;
  const auto fitted = fitted_fonts_.find({room, static_cast<int>(longest.size())});
  if (fitted != fitted_fonts_.end()) return fitted->second;
  const int window_height = MulDiv(base_font_.lfHeight, static_cast<int>(dpi), base_font_dpi_);
  const int sign = window_height < 0 ? -1 : 1;
  const int smallest = window_height * kSmallestFieldFontFifths / 5;
  HDC dc = GetDC(field.handle);
  const auto width_at = [&](int height) {
    const HGDIOBJ old = SelectObject(dc, font_of_height(height));
    SIZE extent{};
    GetTextExtentPoint32W(dc, longest.c_str(), static_cast<int>(longest.size()), &extent);
    SelectObject(dc, old);
    return static_cast<int>(extent.cx);
  };
  // Digits grow with the font's height, so the first guess below the
  // window's font is the proportional one; each size tried costs a font.
  HFONT chosen = window_font_;
  const int window_width = width_at(window_height);
  if (window_width > room && window_width > 0) {
    for (int height = window_height * room / window_width; height * sign >= smallest * sign;
         height -= sign) {
      if (width_at(height) <= room) {
        chosen = font_of_height(height);
        break;
      }
    }
  }
  ReleaseDC(field.handle, dc);
  fitted_fonts_.emplace(std::make_pair(room, static_cast<int>(longest.size())), chosen);
  return chosen;
}

void Win32MainWindow::choose_window_font(UINT dpi) {
  window_font_ = font_of_height(MulDiv(base_font_.lfHeight, static_cast<int>(dpi), base_font_dpi_));
  SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(window_font_), FALSE);
  // A field is never lower than a line of its font and its sunken border.
  HDC dc = GetDC(window_);
  const HGDIOBJ old_font = SelectObject(dc, window_font_);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old_font);
  ReleaseDC(window_, dc);
  minimum_field_height_ = metrics.tmHeight + 2 * system_metric(SM_CYEDGE, dpi);
  fitted_fonts_.clear();
}

RECT Win32MainWindow::control_area(const ControlDescription& row, UINT dpi) const {
  int height = scaled(row.height, dpi);
  if (row.type == ControlType::field) height = std::max(height, minimum_field_height_);
  const int left = scaled(row.left, dpi);
  const int top = scaled(row.top, dpi);
  return {left, top, left + scaled(row.width, dpi), top + height};
}

// One font and one setting of the margins per control: an EDIT lays its
// text out again for each.
void Win32MainWindow::style_control(const Control& control, UINT dpi) {
  if (control.row->type != ControlType::field) {
    SendMessageW(control.handle, WM_SETFONT, reinterpret_cast<WPARAM>(window_font_), FALSE);
    return;
  }
  // Narrow inner margins, so that a 40-pixel field shows six digits. A new
  // font resets them, so they come after it.
  const int margin = scaled(1, dpi);
  HFONT font = font_for_field(control, dpi, margin);
  SendMessageW(control.handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  SendMessageW(control.handle, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
               MAKELPARAM(margin, margin));
}

// The described outer size, or larger where the frame leaves too little room
// for the controls.
void Win32MainWindow::size_window(UINT dpi) {
  SIZE extent{0, 0};
  for (const Control& control : controls_) {
    if (control.handle == window_ || control.row->parent != description_.front().name) continue;
    const RECT area = control_area(*control.row, dpi);
    extent.cx = std::max(extent.cx, area.right);
    extent.cy = std::max(extent.cy, area.bottom);
  }
  const ControlDescription& window = description_.front();
  const SIZE needed = outer_size_for_client(extent, kWindowStyle, kWindowExtendedStyle, dpi);
  const int width = std::max(scaled(window.width, dpi), static_cast<int>(needed.cx));
  const int height = std::max(scaled(window.height, dpi), static_cast<int>(needed.cy));
  SetWindowPos(window_, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32MainWindow::show_centred() {
  const UINT dpi = dpi_of(window_);
  // The centring works in the description's pixels.
  const PixelSize screen{MulDiv(GetSystemMetrics(SM_CXSCREEN), 96, static_cast<int>(dpi)),
                         MulDiv(GetSystemMetrics(SM_CYSCREEN), 96, static_cast<int>(dpi))};
  const PixelPoint corner = centred_window_position(screen);
  SetWindowPos(window_, nullptr, scaled(corner.x, dpi), scaled(corner.y, dpi), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(window_, SW_SHOWNORMAL);
  UpdateWindow(window_);
}

const Win32MainWindow::Control* Win32MainWindow::control_record(HWND control) const {
  if (control == nullptr) return nullptr;
  if (control == window_) return &controls_.front();
  const int index = GetDlgCtrlID(control) - kFirstControlId;
  if (index <= 0 || static_cast<std::size_t>(index) >= controls_.size()) return nullptr;
  const Control& record = controls_[static_cast<std::size_t>(index)];
  return record.handle == control ? &record : nullptr;
}

bool Win32MainWindow::handle_window_key(const MSG& message) {
  if (window_ == nullptr || (message.hwnd != window_ && !IsChild(window_, message.hwnd))) {
    return false;
  }
  const bool control_held = GetKeyState(VK_CONTROL) < 0;
  const bool shift_held = GetKeyState(VK_SHIFT) < 0;
  switch (message.message) {
    case WM_KEYDOWN:
      switch (message.wParam) {
        case VK_TAB:
          if (control_held) return false;
          move_focus(shift_held ? -1 : 1);
          return true;
        case VK_RETURN:
        case VK_ESCAPE:
        case VK_F1:
          return true;
        default:
          return false;
      }
    case WM_SYSKEYDOWN: {
      const bool alt_held = (message.lParam & (1 << 29)) != 0;
      if (alt_held && !control_held && !shift_held && message.wParam == 'D') {
        click_quick_clear();
        return true;
      }
      return false;
    }
    default:
      return false;
  }
}

void Win32MainWindow::move_focus(int step) {
  const std::vector<std::size_t>& order = tab_order_;
  if (order.empty()) return;
  const auto count = static_cast<int>(order.size());
  const HWND focus = GetFocus();
  int position = step > 0 ? -1 : 0;
  for (int index = 0; index < count; ++index) {
    if (controls_[order[static_cast<std::size_t>(index)]].handle == focus) position = index;
  }
  for (int tried = 0; tried < count; ++tried) {
    position = ((position + step) % count + count) % count;
    HWND next = controls_[order[static_cast<std::size_t>(position)]].handle;
    if (IsWindowVisible(next) && IsWindowEnabled(next)) {
      SetFocus(next);
      return;
    }
  }
}

void Win32MainWindow::click_quick_clear() {
  if (clear_button_ == nullptr || !IsWindowVisible(clear_button_) ||
      !IsWindowEnabled(clear_button_)) {
    return;
  }
  SendMessageW(window_, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(clear_button_), BN_CLICKED),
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
      self->window_ = nullptr;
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
  if (menu_open_) {
    // An empty text shows no tooltip.
    request.lpszText = tooltip_text_.data();
    return;
  }
  for (const wchar_t character : field_working(reinterpret_cast<HWND>(header.idFrom))) {
    if (character == L'\n') tooltip_text_ += L'\r';
    tooltip_text_ += character;
  }
  request.lpszText = tooltip_text_.data();
}

LRESULT Win32MainWindow::on_draw_item(const DRAWITEMSTRUCT& item) {
  const Control* record = control_record(item.hwndItem);
  if (item.CtlType != ODT_STATIC || record == nullptr) return FALSE;
  RECT area = item.rcItem;
  FillRect(item.hDC, &area, GetSysColorBrush(COLOR_3DFACE));
  const std::wstring text = to_wide(record->row->text);
  const auto font = reinterpret_cast<HFONT>(SendMessageW(item.hwndItem, WM_GETFONT, 0, 0));
  const HGDIOBJ old_font = SelectObject(item.hDC, font != nullptr ? font : window_font_);
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, to_colorref(record->row->text_colour));
  DrawTextW(item.hDC, text.c_str(), static_cast<int>(text.size()), &area,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(item.hDC, old_font);
  return TRUE;
}

LRESULT Win32MainWindow::on_control_colour(HDC dc, HWND control) {
  const Control* record = control_record(control);
  if (record != nullptr && record->row->type == ControlType::field) {
    // Read-only fields too are white: black on white, like the others.
    SetTextColor(dc, to_colorref(record->row->text_colour));
    SetBkColor(dc, to_colorref(kFieldBackground));
    return reinterpret_cast<LRESULT>(field_brush_);
  }
  if (record != nullptr) SetTextColor(dc, to_colorref(record->row->text_colour));
  SetBkColor(dc, GetSysColor(COLOR_3DFACE));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_3DFACE));
}

void Win32MainWindow::on_activate(WPARAM wparam) {
  if (LOWORD(wparam) == WA_INACTIVE) {
    const HWND focus = GetFocus();
    if (focus != nullptr && IsChild(window_, focus)) remembered_focus_ = focus;
    return;
  }
  if (IsIconic(window_)) return;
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
    if (control.handle == window_) continue;
    const RECT area = control_area(*control.row, dpi);
    SetWindowPos(control.handle, nullptr, area.left, area.top, area.right - area.left,
                 area.bottom - area.top, SWP_NOZORDER | SWP_NOACTIVATE);
    style_control(control, dpi);
  }
  size_window(dpi);
  InvalidateRect(window_, nullptr, TRUE);
  SetWindowPos(window_, nullptr, suggested.left, suggested.top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The end: no handler runs again, not even for the tidying that the
// controls' destruction sets off.
void Win32MainWindow::on_destroy() {
  if (calculator_ != nullptr) calculator_->fields().hold();
  for (const std::unique_ptr<FieldControl>& field : fields_) field->fields = nullptr;
  PostQuitMessage(0);
}

}  // namespace abacus
