/*
 * Gives a control its own accessible name and description for screen readers, and leaves
 * everything else to the system's standard accessible object. annotate_accessible subclasses the
 * control and owns the annotation until WM_NCDESTROY. Each WM_GETOBJECT for the client area then
 * goes through answer_accessible_request, which enters COM through the annotation's apartment,
 * wraps the standard object in an AnnotatedAccessible and returns it with LresultFromObject. The
 * libraries are loaded only at the first such request. When a library function is missing, the
 * apartment cannot be entered or any step fails, the request gets the control's default answer.
 */
#include "win32_window/field_accessibility.h"

#include <commctrl.h>
#include <objbase.h>
#include <oleacc.h>

#include <atomic>
#include <memory>
#include <string>
#include <utility>

#include "win32_window/system_function.h"

namespace abacus {

namespace {

// COM and the accessibility functions, loaded at the first request from a
// screen reader instead of imported: most players run none, and loading
// these libraries with the program slowed its start-up.
struct AccessibilityLibrary {
  decltype(&CoInitializeEx) enter_apartment = nullptr;
  decltype(&CoUninitialize) leave_apartment = nullptr;
  decltype(&CreateStdAccessibleObject) standard_object = nullptr;
  decltype(&LresultFromObject) answer_with_object = nullptr;
  decltype(&SysAllocStringLen) allocate_string = nullptr;
};

// From the system folder by its full path: a library of the same name beside
// the .exe is never loaded in its place.
HMODULE load_system_library(const wchar_t* name) {
  wchar_t folder[MAX_PATH];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  // Zero means failure. A length of MAX_PATH or more is the size the folder would need, so the
  // path did not fit.
  if (length == 0 || length >= MAX_PATH) return nullptr;
  return LoadLibraryW((std::wstring(folder, length) + L"\\" + name).c_str());
}

// Null when the system lacks any of them; loaded once, kept for the process.
const AccessibilityLibrary* accessibility_library() {
  // The lambda runs once, on the first call. Its result stays even when incomplete, so a missing
  // function is never looked up again.
  static const AccessibilityLibrary library = [] {
    AccessibilityLibrary loaded;
    HMODULE ole = load_system_library(L"ole32.dll");
    look_up(ole, "CoInitializeEx", loaded.enter_apartment);
    look_up(ole, "CoUninitialize", loaded.leave_apartment);
    HMODULE accessibility = load_system_library(L"oleacc.dll");
    look_up(accessibility, "CreateStdAccessibleObject", loaded.standard_object);
    look_up(accessibility, "LresultFromObject", loaded.answer_with_object);
    look_up(load_system_library(L"oleaut32.dll"), "SysAllocStringLen", loaded.allocate_string);
    return loaded;
  }();
  // Checked on every call, so a caller gets either all five functions or null.
  const bool complete = library.enter_apartment != nullptr && library.leave_apartment != nullptr &&
                        library.standard_object != nullptr &&
                        library.answer_with_object != nullptr && library.allocate_string != nullptr;
  return complete ? &library : nullptr;
}

BSTR allocate_string(std::wstring_view text) {
  const AccessibilityLibrary* library = accessibility_library();
  // Reached only from an AnnotatedAccessible, which answer_accessible_request creates only after
  // finding the library complete. The library never changes after that, so the pointer is not null
  // here.
  return library->allocate_string(text.data(), static_cast<UINT>(text.size()));
}

// The system's accessible object for a control, with its name and
// description replaced; everything else passes through.
class AnnotatedAccessible final : public IAccessible {
 public:
  // Takes over the one reference on system that the caller obtained. The wrapper starts with one
  // reference of its own, which its creator gives up.
  AnnotatedAccessible(HWND control, IAccessible* system, AccessibleAnnotation annotation)
      : control_(control), system_(system), annotation_(std::move(annotation)) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (object == nullptr) return E_POINTER;
    // All three interfaces are this one object, since IAccessible derives from IDispatch and
    // IUnknown. Any other interface is refused rather than forwarded to the system object.
    if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  // The last Release gives back the wrapper's reference on the system object before deleting the
  // wrapper.
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) {
      system_->Release();
      delete this;
    }
    return left;
  }

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    // Requests for a child, or with a null out-pointer, go to the system object; only the control
    // itself gets the annotation's name.
    if (!is_self(child) || name == nullptr) return system_->get_accName(child, name);
    *name = allocate_string(annotation_.name);
    // A null BSTR here means the allocation failed.
    return *name == nullptr ? E_OUTOFMEMORY : S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    // The description is built from the control's present state at each request. A destroyed
    // control, a missing describe or an empty text leaves the system's description instead.
    if (!is_self(child) || description == nullptr || annotation_.describe == nullptr ||
        !IsWindow(control_)) {
      return system_->get_accDescription(child, description);
    }
    const std::wstring text = annotation_.describe(control_);
    if (text.empty()) return system_->get_accDescription(child, description);
    *description = allocate_string(text);
    return *description == nullptr ? E_OUTOFMEMORY : S_OK;
  }

  // Every remaining member, IDispatch's included, forwards unchanged. To a client the wrapper
  // differs from the system object only in its name and description.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    return system_->GetTypeInfoCount(count);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return system_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return system_->GetIDsOfNames(id, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                   DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                   UINT* argument_error) override {
    return system_->Invoke(member, id, locale, flags, parameters, result, exception,
                           argument_error);
  }
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return system_->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    return system_->get_accChildCount(count);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    return system_->get_accChild(child, object);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return system_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    return system_->get_accRole(child, role);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return system_->get_accState(child, state);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return system_->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
    return system_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return system_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
    return system_->get_accFocus(child);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    return system_->get_accSelection(children);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return system_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
    return system_->accSelect(flags, child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override {
    return system_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    return system_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
    return system_->accHitTest(x, y, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return system_->accDoDefaultAction(child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return system_->put_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return system_->put_accValue(child, value);
  }

 private:
  static bool is_self(const VARIANT& child) {
    // A VT_I4 holding CHILDID_SELF names the object itself; any other variant names a child
    // element.
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
  }

  HWND control_;
  IAccessible* system_;  // owned: one reference
  AccessibleAnnotation annotation_;
  // Starts at one, the reference held by whoever created the object.
  std::atomic<ULONG> references_{1};
};

// The procedure together with this id identifies the subclass, both when it is installed and when
// it is removed.
constexpr UINT_PTR kAccessibleSubclassId = 3;

LRESULT default_object_answer(HWND control, WPARAM wparam, LPARAM lparam) {
  // Passes WM_GETOBJECT down the subclass chain to the control's own handling.
  return DefSubclassProc(control, WM_GETOBJECT, wparam, lparam);
}

LRESULT CALLBACK accessible_subclass_procedure(HWND control, UINT message, WPARAM wparam,
                                               LPARAM lparam, UINT_PTR, DWORD_PTR reference) {
  // The reference data is the annotation that annotate_accessible handed over; the subclass owns
  // it until WM_NCDESTROY.
  auto* annotation = reinterpret_cast<AccessibleAnnotation*>(reference);
  if (message == WM_GETOBJECT) {
    return answer_accessible_request(control, wparam, lparam, *annotation, &default_object_answer);
  }
  // WM_NCDESTROY is the last message a window gets, so the subclass is removed and the annotation
  // freed here. The message itself still passes on.
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(control, accessible_subclass_procedure, kAccessibleSubclassId);
    delete annotation;
  }
  return DefSubclassProc(control, message, wparam, lparam);
}

}  // namespace

LRESULT answer_accessible_request(HWND control, WPARAM wparam, LPARAM lparam,
                                  const AccessibleAnnotation& annotation,
                                  LRESULT (*default_answer)(HWND, WPARAM, LPARAM)) {
  // Only requests for the client object are annotated; the object id is compared as its 32-bit
  // value.
  if (static_cast<LONG>(lparam) != OBJID_CLIENT) return default_answer(control, wparam, lparam);
  const AccessibilityLibrary* library = accessibility_library();
  // COM objects can be made on this thread only after the apartment is entered; without it the
  // default answer stands.
  if (library == nullptr || annotation.apartment == nullptr || !annotation.apartment->enter()) {
    return default_answer(control, wparam, lparam);
  }
  IAccessible* system = nullptr;
  if (FAILED(library->standard_object(control, OBJID_CLIENT, __uuidof(IAccessible),
                                      reinterpret_cast<void**>(&system)))) {
    return default_answer(control, wparam, lparam);
  }
  // The wrapper takes over system's reference, so that reference is not released separately on
  // this path.
  auto* annotated = new AnnotatedAccessible(control, system, annotation);
  const LRESULT answer = library->answer_with_object(__uuidof(IAccessible), wparam, annotated);
  // The answer holds its own reference until the client takes the object.
  annotated->Release();
  // A failed answer falls back to the control's default answer.
  if (FAILED(answer)) return default_answer(control, wparam, lparam);
  return answer;
}

bool annotate_accessible(HWND control, AccessibleAnnotation annotation) {
  // Kept on the heap for the subclass. Ownership passes to the subclass only when
  // SetWindowSubclass succeeds; otherwise unique_ptr frees the annotation.
  auto kept = std::make_unique<AccessibleAnnotation>(std::move(annotation));
  if (!SetWindowSubclass(control, accessible_subclass_procedure, kAccessibleSubclassId,
                         reinterpret_cast<DWORD_PTR>(kept.get()))) {
    return false;
  }
  kept.release();
  return true;
}

bool ComApartment::enter() {
  const AccessibilityLibrary* library = accessibility_library();
  // Entered at most once per object. A failed attempt leaves entered_ false, so the next call
  // tries again.
  if (!entered_ && library != nullptr) {
    // S_FALSE, for a thread already in an apartment of this kind, counts as success and still
    // calls for the CoUninitialize in the destructor.
    entered_ = SUCCEEDED(library->enter_apartment(nullptr, COINIT_APARTMENTTHREADED));
  }
  return entered_;
}

ComApartment::~ComApartment() {
  // entered_ becomes true only after the library was found complete, so the pointer is not null
  // here.
  if (entered_) accessibility_library()->leave_apartment();
}

}  // namespace abacus
