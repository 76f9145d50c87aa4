#pragma once

#include <windows.h>

#include <string>

namespace abacus {

// What a screen reader hears for a control: its name, fixed, and its
// description, made by `describe` from the control's window each time a
// client asks (empty: the system's own). Looked up through the window, so a
// client that keeps the object after the window is gone finds nothing stale.
struct AccessibleAnnotation {
  std::wstring name;
  std::wstring (*describe)(HWND control) = nullptr;
};

// Gives the control's client area, as WM_GETOBJECT hands it to clients,
// the annotation's name and description over the system's accessible object
// for it; the control keeps the annotation until it is destroyed. Any other
// object, or a system that cannot give one, stays the control's default.
// False when the system refuses the subclass.
bool annotate_accessible(HWND control, AccessibleAnnotation annotation);

// The answer to WM_GETOBJECT for a control that keeps its annotation in a
// subclass of its own, as the fields do (one subclass fewer for each of
// their messages); `default_answer` is the control's answer without one.
LRESULT answer_accessible_request(HWND control, WPARAM wparam, LPARAM lparam,
                                  const AccessibleAnnotation& annotation,
                                  LRESULT (*default_answer)(HWND, WPARAM, LPARAM));

// COM on the window's thread, entered at the first accessibility request
// and left when the last window that holds an apartment ends: the accessible
// objects pass to their clients through it. The windows of a program share
// one thread, and so the one apartment.
class ComApartment {
 public:
  ComApartment();
  ~ComApartment();
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;
};

}  // namespace abacus
